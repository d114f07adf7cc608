#include "combat/ship/PlayerController.h"

#include <cmath>

#include "combat/GameController.h"
#include "combat/ship/ScreenWrap.h"
#include "combat/ship/VolleyTable.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/RylUtil.h"
#include "foundation/save/GameData.h"

namespace {
constexpr float kWarmongerStep = 0.05f;
constexpr float kWarmongerMax = 0.4f;
constexpr float kPlacementHide = 0.2f;
constexpr float kPlacementThrust = 1.0f;
}  // namespace

void PlayerController::Awake() {
    if (!Instance) Instance = this;
}

void PlayerController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PlayerController::Start() {
    gameController = GameController::Instance.Get();
    gameUiController = GameUIController::Instance.Get();
    if (gameUiController) {
        halfHeight = gameUiController->GetHalfScreenHeight();
        halfWidth = gameUiController->GetHalfScreenWidth();
    }
    player = gameObject();
    allowCollision = true;
    playerDamage = rageDamage = baseDamage;
    if (!playerCollider) playerCollider = GetComponent<eng::Collider2D>();
}

void PlayerController::Update() {
    Rotate();
    allowSetProjectile = false;
    currentPosition = transform().position();
    ThroughScreen();
    LookClosetTarget();
}

void PlayerController::Shot(const std::string& key) { GetProjectile(key); }

void PlayerController::GetProjectile(const std::string& key) {
    GameController* game = gameController.Get();
    const volley::ColumnShot s =
        game ? volley::PlanColumn(key, game->pulseOverload, rageDamage, game->baseCriticalChance,
                                  game->baseCriticalDamage)
             : volley::PlanColumn(key, false, rageDamage, 0, 0);
    playerDamage = s.playerDamage;
    if (game) {
        game->criticalChance = s.criticalChance;
        game->criticalDamage = s.criticalDamage;
    }
    lastShotId_ = s.shotId;
    if (s.shotId >= 0) FireShot(s.shotId);
    eng::Log::Debug("ship: volley key=" + key + " shot=" + std::to_string(s.shotId));
    SpShipShot();
}

void PlayerController::FireShot(int /*shotId*/) {
    // The shot patterns' controller plays slot shotId.
}

void PlayerController::SpShipShot() {
    // The drones fire one of their four patterns, the same for both.
    (void)eng::Random::Range(0, 4);
}

void PlayerController::DamageUp(float percent) {
    baseDamage += baseDamage * percent;
    playerDamage += playerDamage * percent;
    rageDamage += rageDamage * percent;
}

void PlayerController::Rage(float ragePercent) {
    playerDamage += playerDamage * ragePercent;
    rageDamage = baseDamage * (1 + ragePercent);
}

void PlayerController::ResetRageDamage() { rageDamage = baseDamage; }

void PlayerController::Warmonger() {
    warmongerPercent = std::min(warmongerPercent + kWarmongerStep, kWarmongerMax);
    playerDamage = rageDamage * (1 + warmongerPercent);
    if (warmongerRoutine_) StopCoroutine(warmongerRoutine_);
    warmongerRoutine_ = StartCoroutine(DegreaseWarmonger());
}

eng::Routine PlayerController::DegreaseWarmonger() {
    while (warmongerPercent > 0) {
        co_await eng::WaitForSeconds(1.0f);
        warmongerPercent = std::max(0.0f, warmongerPercent - kWarmongerStep);
        if (warmongerPercent < 1e-4f) warmongerPercent = 0;
    }
}

void PlayerController::ExcuteInvicibilityCore() { StartCoroutine(InvicibilityCore()); }

eng::Routine PlayerController::InvicibilityCore() { co_return; }

void PlayerController::MineDeploy(int mineCount) { StartCoroutine(MineCycle(mineCount)); }

eng::Routine PlayerController::MineCycle(int /*mineCount*/) { co_return; }

void PlayerController::LevelUp() {}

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

void PlayerController::ResetAbility() {}

void PlayerController::ChangeWaveCoroutine() { StartCoroutine(Placement()); }

eng::Routine PlayerController::Placement() {
    allowRotate = false;
    if (body) body->SetActive(false);
    transform().SetRotation(0);
    transform().SetPosition(eng::Vector3{0, -halfHeight, transform().position().z});
    co_await eng::WaitForSeconds(kPlacementHide);
    if (body) body->SetActive(true);
    co_await eng::WaitForSeconds(kPlacementThrust);
    allowRotate = true;
}

void PlayerController::TurnTowards(float angle) {
    transform().SetRotation(
        eng::Mathf::LerpAngle(transform().rotation(), angle, rotateSpeed * eng::Time::deltaTime()));
}

void PlayerController::Rotate() {}

eng::GameObject* PlayerController::ClosestEnemy() const { return nullptr; }

void PlayerController::LookClosetTarget() {
    if (!autoFindTarget) return;
    if (!target) {
        target = ClosestEnemy();
        return;
    }
    const eng::Vector2 d = eng::Vector2(target->transform().position()) - eng::Vector2(transform().position());
    TurnTowards(eng::Mathf::HeadingOf(d));
}

void PlayerController::ThroughScreen() {
    if (halfWidth <= 0 || halfHeight <= 0) return;
    if (RylUtil::IsObjectVisible(gameObject())) return;
    const eng::Vector3 p = transform().position();
    const shipwrap::Wrap w = shipwrap::ThroughScreen(p, halfWidth, halfHeight);
    if (!w.moved) return;
    for (auto& s : smokeFx)
        if (s) s->SetActive(false);
    transform().SetPosition(eng::Vector3{w.position.x, w.position.y, p.z});
    for (auto& s : smokeFx)
        if (s) s->SetActive(true);
}

void PlayerController::RemapReferences(const eng::CloneMap& map) {
    playerCollider.Remap(map);
    player.Remap(map);
    powerEffect.Remap(map);
    for (auto& s : smokeFx) s.Remap(map);
    body.Remap(map);
    fx.Remap(map);
    dashFx.Remap(map);
}
