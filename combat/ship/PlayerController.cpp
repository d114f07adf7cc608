/*
 * Runs the player's ship frame by frame and turns each pulse column into a volley. Update steers
 * by joystick, wraps the ship at the screen edges, burns nearby enemies and turns towards the
 * auto-aim target, in that order. Shot takes a separate path: it plans the volley from the rage
 * damage, stores the resulting values, then fires the ship and the drones. Skills change the three
 * damage values through their own methods, while timed effects run as coroutines. The allowRotate
 * flag ties these together, since a wave change clears it to keep the per-frame steering off the
 * ship.
 */
#include "combat/ship/PlayerController.h"

#include <cmath>

#include "combat/GameController.h"
#include "combat/controls/PlayerAbilities.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/controls/ThrustModel.h"
#include "combat/drones/SupportShipController.h"
#include "combat/life/Unit.h"
#include "combat/shots/PlayerBaseShot.h"
#include "combat/shots/PlayerBulletController.h"
#include "combat/ship/ScreenWrap.h"
#include "combat/tutorial/TutorialPlay.h"
#include "combat/ship/VolleyTable.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "foundation/core/RylUtil.h"
#include "foundation/save/GameData.h"

namespace {
constexpr float kWarmongerStep = 0.05f;
constexpr float kWarmongerMax = 0.4f;
constexpr float kPlacementHide = 0.2f;
constexpr float kPlacementThrust = 1.0f;
constexpr float kBurnTick = 0.25f;
constexpr float kBurnShare = 0.35f;

PlayerMovement* Movement() { return PlayerMovement::Instance.Get(); }

// The ability holder's visuals that follow the ship.
PlayerAbilities* Abilities() {
    // Looked up on every call, so callers get null whenever no game controller exists and must
    // test for it.
    GameController* game = GameController::Instance.Get();
    return game ? game->playerAbilities.Get() : nullptr;
}

// Reads as not paused when there is no game controller, so the coroutines waiting on it go ahead
// instead of waiting forever.
bool RunPaused() {
    GameController* game = GameController::Instance.Get();
    return game && game->isPausing;
}
}  // namespace

void PlayerController::Awake() {
    // The first ship awake keeps the slot; a later one leaves it alone.
    if (!Instance) Instance = this;
}

void PlayerController::OnDestroy() {
    // Only the registered ship clears the slot, so destroying another one does not unregister it.
    if (Instance == this) Instance = nullptr;
}

void PlayerController::Start() {
    gameController = GameController::Instance.Get();
    gameUiController = GameUIController::Instance.Get();
    if (gameUiController) {
        // Without the UI both halves stay 0, which ThroughScreen takes as a sign not to wrap.
        halfHeight = gameUiController->GetHalfScreenHeight();
        halfWidth = gameUiController->GetHalfScreenWidth();
    }
    player = gameObject();
    allowCollision = true;
    // Rage and bullet damage restart from the base here, so a SetBaseDamage made earlier survives,
    // while an earlier rage bonus would not.
    playerDamage_ = rageDamage_ = baseDamage_;
    if (!playerCollider) playerCollider = GetComponent<eng::Collider2D>();
    burnTime = 1;
    if (gameController)
        gameController->OnInvicibilityCoreChanged.AddListener(this, [this] { ExcuteInvicibilityCore(); });
}

void PlayerController::Update() {
    Rotate();
    allowSetProjectile = false;
    // Taken before the wrap, so on a frame that wraps it still holds the position the ship left
    // from.
    currentPosition = transform().position();
    ThroughScreen();
    if (gameController && gameController->burningCircuit) BurningCircuit();
    LookClosetTarget();
}

void PlayerController::Shot(const std::string& key) { GetProjectile(key); }

void PlayerController::GetProjectile(const std::string& key) {
    GameController* game = gameController.Get();
    // With no game controller the volley is planned without overload and with zero critical
    // values, so the ship can still fire.
    const volley::ColumnShot s =
        game ? volley::PlanColumn(key, game->pulseOverload, rageDamage_, game->baseCriticalChance,
                                  game->baseCriticalDamage)
             : volley::PlanColumn(key, false, rageDamage_, 0, 0);
    // The damage and critical values must be stored before FireShot, because new bullets take
    // them.
    playerDamage_ = s.playerDamage;
    if (game) {
        game->criticalChance = s.criticalChance;
        game->criticalDamage = s.criticalDamage;
    }
    lastShotId_ = s.shotId;
    if (s.shotId >= 0) FireShot(s.shotId);
    if (eng::Log::Level() <= eng::LogLevel::Debug)
        eng::Log::Debug("ship: volley key=" + key + " shot=" + std::to_string(s.shotId));
    // Outside the shotId test on purpose of order: an empty column skips the ship's shot but still
    // fires the drones.
    SpShipShot();
}

void PlayerController::FireShot(int shotId) {
    if (PlayerBulletController* shots = bulletController.Get()) shots->Fire(shotId);
}

void PlayerController::SpShipShot() {
    // The drones fire one of their four patterns, the same for both.
    const int pattern = eng::Random::Range(0, 4);
    if (SupportShipController* drones = SupportShipController::Instance.Get()) drones->Shot(pattern);
}

void PlayerController::DamageUp(float percent) {
    // All three values grow by the same share, so a running rage bonus keeps its ratio. With 0.2,
    // a base of 100 becomes 120 and maxDamage rises from 200 to 240.
    baseDamage_ += baseDamage_ * percent;
    playerDamage_ += playerDamage_ * percent;
    rageDamage_ += rageDamage_ * percent;
}

void PlayerController::Rage(float ragePercent) {
    playerDamage_ += playerDamage_ * ragePercent;
    // Computed from the base, so repeated calls replace the bonus instead of stacking it: base 100
    // at 0.5 gives 150 however often it is called.
    rageDamage_ = baseDamage_ * (1 + ragePercent);
}

void PlayerController::ResetRageDamage() { rageDamage_ = baseDamage_; }

void PlayerController::SetBaseDamage(float damage) { baseDamage_ = playerDamage_ = rageDamage_ = damage; }

void PlayerController::ScaleDamage(float factor) {
    baseDamage_ *= factor;
    playerDamage_ *= factor;
    rageDamage_ *= factor;
}

void PlayerController::ThrustDamage(float moveSpeed, float basicMoveSpeed, float dt, bool up) {
    // Only playerDamage_ moves. The next GetProjectile plans again from rageDamage_, so the thrust
    // bonus does not build up in the stored base or rage values.
    playerDamage_ = SpeedDamage(playerDamage_, baseDamage_, maxDamage(), moveSpeed, basicMoveSpeed, dt, up);
}

void PlayerController::Warmonger() {
    // Each call adds 5 points up to 40 percent. The third call in quick succession gives 0.15, so
    // a rage damage of 100 makes playerDamage_ 115.
    warmongerPercent = std::min(warmongerPercent + kWarmongerStep, kWarmongerMax);
    playerDamage_ = rageDamage_ * (1 + warmongerPercent);
    // The old decay is stopped first, so one countdown runs at a time and each new call gives a
    // full second before the first step down.
    if (warmongerRoutine_) StopCoroutine(warmongerRoutine_);
    warmongerRoutine_ = StartCoroutine(DegreaseWarmonger());
}

eng::Routine PlayerController::DegreaseWarmonger() {
    while (warmongerPercent > 0) {
        co_await eng::WaitForSeconds(1.0f);
        warmongerPercent = std::max(0.0f, warmongerPercent - kWarmongerStep);
        // Repeated float subtraction can leave a tiny remainder; snapping it to 0 ends the loop
        // without another second's wait.
        if (warmongerPercent < 1e-4f) warmongerPercent = 0;
    }
}

void PlayerController::ExcuteInvicibilityCore() { StartCoroutine(InvicibilityCore()); }

eng::Routine PlayerController::InvicibilityCore() {
    for (;;) {
        co_await eng::WaitWhile(&RunPaused);
        // A full cycle lasts 12 to 22 seconds with the default timeLife: the drawn 10 to 20, then
        // 2 of protection.
        timeToExcute = eng::Random::Range(10.0f, 20.0f);
        co_await eng::WaitForSeconds(timeToExcute);
        // The ship's life keeps one protection window for every source, so
        // the core never reopens damage another window still covers.
        if (Unit* unit = Unit::Instance.Get()) unit->Protect(timeLife, true);
        co_await eng::WaitForSeconds(timeLife);
    }
}

// Each call starts its own endless cycle beside those already running, so mine counts from
// separate calls add up.
void PlayerController::MineDeploy(int mineCount) { StartCoroutine(MineCycle(mineCount)); }

eng::Routine PlayerController::MineCycle(int mineCount) {
    for (;;) {
        co_await eng::WaitWhile(&RunPaused);
        for (int i = 0; i < mineCount; ++i) FireMine();
        timeToSpawnMine = eng::Random::Range(2.0f, 3.0f);
        co_await eng::WaitForSeconds(timeToSpawnMine);
    }
}

void PlayerController::FireMine() {
    // Mines use their own shot object and bypass Fire, so they leave lastShotId_ as it was.
    if (PlayerBulletController* shots = bulletController.Get())
        if (PlayerBaseShot* mine = shots->minDeploy.Get()) mine->Shot();
}

void PlayerController::BurningCircuit() {
    const eng::Vector2 at = transform().position();
    // The member buffer is emptied and refilled each frame, which reuses its storage.
    burning_.clear();
    if (eng::Physics2D* physics = eng::Physics2D::Current())
        physics->OverlapCircleAll(at, burningCircuitRadius, botLayerMask, burning_);
    for (eng::Collider2D* c : burning_) {
        if (!c || !(c->CompareTag(EnemyTag) || c->CompareTag(BossTag))) continue;
        burnTime += eng::Time::deltaTime();
        // burnTime starts at 1, already past the 0.25 tick, so the first enemy ever in reach is
        // hit at once. The timer advances only while a tagged enemy is in reach.
        if (burnTime < kBurnTick) continue;
        burnTime = 0;
        // The collider may sit on a child of the enemy, hence the search through its parents. A
        // playerDamage_ of 100 deals 35 per tick.
        if (Bot* bot = c->gameObject()->GetComponentInParent<Bot>()) bot->TakeDamageOnly({playerDamage_ * kBurnShare});
    }
}

void PlayerController::LevelUp() {
    PlayerAbilities* holder = Abilities();
    if (!levelUpprefab || !holder) return;
    eng::GameObject* fxObj = eng::Instantiate(levelUpprefab.Get(), holder->gameObject());
    fxObj->SetActive(true);
    eng::Destroy(fxObj, 1.0f);
}

void PlayerController::Vortex() {
    GameController* game = gameController.Get();
    if (!game || !game->vortexPrefab) return;
    // Placed in the world at the ship's current position with no parent, unlike the reflector,
    // which is attached to the ability holder.
    eng::Instantiate(game->vortexPrefab.Get(), transform().position(), 0)->SetActive(true);
}

void PlayerController::Reflector() {
    GameController* game = gameController.Get();
    PlayerAbilities* holder = Abilities();
    if (!game || !game->reflectorPrefab || !holder) return;
    eng::Instantiate(game->reflectorPrefab.Get(), holder->gameObject())->SetActive(true);
}

void PlayerController::ActiveDash() {
    if (dashFx) dashFx->SetActive(true);
    Invoke("HideDashFx", 0.5f, &PlayerController::HideDashFx);
}

void PlayerController::HideDashFx() {
    if (dashFx) dashFx->SetActive(false);
}

void PlayerController::ActivePowerEffect(bool active) {
    if (powerEffect) powerEffect->SetActive(active);
}

void PlayerController::ResetAbility() {
    if (PlayerAbilities* holder = Abilities())
        if (holder->abilityList) holder->abilityList->SetActive(true);
}

void PlayerController::ChangeWaveCoroutine() { StartCoroutine(Placement()); }

eng::Routine PlayerController::Placement() {
    // Must stay off for the whole placement: Rotate clears allowMove on each frame without a touch
    // and would cancel the upward thrust.
    allowRotate = false;
    if (body) body->SetActive(false);
    transform().SetRotation(0);
    if (PlayerMovement* m = Movement()) m->allowMove = false;
    transform().SetPosition(eng::Vector3{0, -halfHeight, transform().position().z});
    co_await eng::WaitForSeconds(kPlacementHide);
    if (body) body->SetActive(true);
    // Movement is looked up again after each wait, because it may have gone in the meantime.
    if (PlayerMovement* m = Movement()) m->allowMove = true;  // thrust up into the wave
    co_await eng::WaitForSeconds(kPlacementThrust);
    if (PlayerMovement* m = Movement()) m->allowMove = false;
    allowRotate = true;
}

void PlayerController::TurnTowards(float angle) {
    // Eases by a share of the remaining angle. At speed 7 and a 0.02 s frame the share is 0.14, so
    // a ship 90 degrees off turns about 12.6 degrees, then less each frame.
    transform().SetRotation(
        eng::Mathf::LerpAngle(transform().rotation(), angle, rotateSpeed * eng::Time::deltaTime()));
}

void PlayerController::Rotate() {
    if (!allowRotate) return;
    PlayerMovement* movement = Movement();
    TestJoy* joy = movement ? movement->ActiveJoystick() : nullptr;
    if (!joy || !joy->isTouching) {
        if (movement) movement->allowMove = false;
        // Set while the stick is held, so letting go picks a fresh nearest enemy once instead of
        // on every idle frame.
        if (releaseJoystick) {
            releaseJoystick = false;
            target = ClosestEnemy();
        }
        ActivePowerEffect(false);
        return;
    }
    joystickDir = joy->GetInputDirection();
    // A joystick can only come from a movement object, so movement is not null here.
    movement->allowMove = true;
    ActivePowerEffect(true);
    // A stick held at its centre gives no heading; the ship then keeps its angle but still
    // thrusts.
    if (joystickDir.SqrMagnitude() > 0) TurnTowards(eng::Mathf::HeadingOf(joystickDir));
    releaseJoystick = true;
    ShowTargetMarker(false);
}

eng::GameObject* PlayerController::ClosestEnemy() const {
    EnemyController* registry = EnemyController::Find();
    eng::Transform* t = registry ? registry->GetClosestEnemy() : nullptr;
    return t ? t->gameObject() : nullptr;
}

void PlayerController::ShowTargetMarker(bool on) {
    GameUIController* ui = gameUiController.Get();
    eng::GameObject* marker = ui ? ui->targetPoint.Get() : nullptr;
    if (!marker) return;
    // Switches the marker only on a change, while its position is refreshed on every call that
    // shows it.
    if (marker->activeSelf() != on) marker->SetActive(on);
    if (on && target) marker->transform().SetPosition(target->transform().position());
}

void PlayerController::LookClosetTarget() {
    if (!autoFindTarget || !allowRotate) return;
    // A dead target reads empty through its handle; a pooled one that went
    // back to the pool is inactive.
    if (!target || !target->activeInHierarchy()) {
        // The new target is only stored here; turning starts on the next frame. With no enemy left
        // it stays empty and the search repeats.
        target = ClosestEnemy();
        ShowTargetMarker(false);
        return;
    }
    const eng::Vector2 d = eng::Vector2(target->transform().position()) - eng::Vector2(transform().position());
    TurnTowards(eng::Mathf::HeadingOf(d));
    ShowTargetMarker(true);
}

void PlayerController::ThroughScreen() {
    if (halfWidth <= 0 || halfHeight <= 0) return;
    if (RylUtil::IsObjectVisible(gameObject())) return;
    const eng::Vector3 p = transform().position();
    const shipwrap::Wrap w = shipwrap::ThroughScreen(p, halfWidth, halfHeight);
    if (!w.moved) return;
    const bool tutorialRun = GameData::TutorialPlay == 1;
    // The trails go off before the jump and on after it, so they do not streak across the screen.
    for (auto& s : smokeFx)
        if (s) s->SetActive(false);
    if (!tutorialRun)
        if (PlayerAbilities* holder = Abilities())
            if (holder->abilityList) holder->abilityList->SetActive(false);
    // The wrap works in two dimensions, so the ship's own depth is put back.
    transform().SetPosition(eng::Vector3{w.position.x, w.position.y, p.z});
    for (auto& s : smokeFx)
        if (s) s->SetActive(true);
    // Abilities return a tenth of a second after the jump. Tutorial runs never hid them, so they
    // need no reset.
    if (!tutorialRun) Invoke("ResetAbility", 0.1f, &PlayerController::ResetAbility);
    // The second tutorial's wrap lesson waits for a pass through the right edge.
    if (TutorialPlay* lesson = TutorialPlay::Instance.Get(); lesson && w.throughRight && lesson->allowCheckThroughScreen) {
        // Cleared first, so the lesson completes once and later passes do nothing.
        lesson->allowCheckThroughScreen = false;
        lesson->ActiveYouHereText();
        lesson->HideThroughScreenTutorial();
    }
}

void PlayerController::RemapReferences(const eng::CloneMap& map) {
    // Points a cloned ship's handles at its own parts. The level-up template is left out because
    // it is not part of the ship, and Start looks up the two controllers.
    playerCollider.Remap(map);
    player.Remap(map);
    powerEffect.Remap(map);
    for (auto& s : smokeFx) s.Remap(map);
    body.Remap(map);
    fx.Remap(map);
    dashFx.Remap(map);
    bulletController.Remap(map);
}
