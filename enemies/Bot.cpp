/*
 * Carries a hostile unit from its start to its exit. Start scales the statistics and subscribes to
 * wave changes, Update refreshes what the unit knows of ship and screen, and trigger contacts
 * become damage or a change of speed. Losses pass through LoseHp and CheckDie, which at 0 hit
 * points lead to the death, its drops and LeaveField. The destroyed flag guards this path: it is
 * set before the unit leaves, and the damage methods return at once when they find it set.
 * RunState may be null and is tested before each use.
 */
#include "enemies/Bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "run/RunState.h"
#include "enemies/EnemyController.h"
#include "enemies/ElementHook.h"
#include "enemies/EnemyHooks.h"
#include "enemies/HalfScreen.h"
#include "enemies/WaveRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "foundation/core/RylObjectPool.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/Masteries.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"

namespace {

eng::Vector2 Pos(const eng::Component& c) { return c.transform().position(); }

// A unit's Bot from a collider hit (the collider may sit on a child).
Bot* BotOf(eng::Collider2D* col) {
    if (!col || !col->gameObject()) return nullptr;
    return col->gameObject()->GetComponentInParent<Bot>();
}

// The Bots whose colliders meet the circle, each once however many colliders it has.
std::vector<Bot*> BotsInCircle(eng::Vector2 at, float radius, uint32_t mask) {
    std::vector<Bot*> out;
    for (eng::Collider2D* col : eng::Physics2D::OverlapCircleAll(at, radius, mask)) {
        Bot* b = BotOf(col);
        // A unit with several colliders appears several times in the overlap result; without this
        // search it would take an area loss once per collider.
        if (b && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    }
    return out;
}

void SpawnEffect(const eng::Handle<eng::GameObject>& tmpl, eng::Vector3 at, float rotation, float life) {
    if (const eng::GameObject* t = tmpl.Get()) eng::InstantiateFor(t, at, rotation, life);
}

}  // namespace

void Bot::OnEnable() {
    enemyController = EnemyController::Find();
    if (eng::GameObject* p = eng::FindWithTag("Player")) player = p;
}

// The player found by tag in OnEnable is kept unless the current run names its own. slowSpeed is
// taken from basicMoveSpeed here, so a later change of basicMoveSpeed does not reach it.
void Bot::Start() {
    eng::Vector2 half = enemies::HalfScreen();
    halfWidth = half.x;
    halfHeight = half.y;
    if (RunState* gc = RunState::Current())
        if (eng::GameObject* p = gc->player.Get()) player = p;
    slowSpeed = basicMoveSpeed * 0.5f;
    if (moveSpeed == 0.0f) moveSpeed = basicMoveSpeed;
    LoadStats();
    // Keeps a repeated Start from adding a second listener, which would scale the unit twice at
    // one wave change.
    if (!own_.listening) {
        own_.waveListener = GameData::OnGameWaveChanged.AddListener(this, [this] { LoadStats(); });
        own_.listening = true;
    }
    own_.collider = GetComponent<eng::Collider2D>();
    if (!own_.collider) own_.collider = GetComponentInChildren<eng::Collider2D>();
    botOnMainShipDamage = GetComponent<ElementHook>();
}

void Bot::OnDestroy() { Unlist(); }

// Clearing the flag keeps a second call from removing the same listener id again, and lets a later
// Start subscribe anew.
void Bot::Unlist() {
    if (own_.listening) GameData::OnGameWaveChanged.RemoveListener(own_.waveListener);
    own_.listening = false;
    if (EnemyController* reg = enemyController.Get()) reg->Remove(this);
}

void Bot::LeaveField() {
    eng::GameObject* go = gameObject();
    // These are destroyed without a call to Unlist here, because OnDestroy makes it.
    if (boss || tutorial || !eng::Pool::Owns(go)) {
        eng::Destroy(go);
        return;
    }
    // The calls a destruction would make, then back to the pool as one.
    Unlist();
    if (!eng::Pool::Retire(go)) eng::Destroy(go);
}

// The two factors compound on the values the unit holds now: with a chapter factor of 2 and a wave
// factor of 1.5, maxHp goes from 100 to 200 to 300, and exp from 10 to 30.
void Bot::LoadStats() {
    const int ch = waves::ClampChapter(GameData::Chapter);
    const int w = waves::ClampWave(GameData::GameWave);
    waveCurrent = w;
    chapterCurrent = ch;
    chapterPercent = waves::ChapterFactor(ch);
    // In place: a unit alive at a wave change is scaled again and healed.
    maxHp *= chapterPercent;
    currentHp = maxHp;
    exp *= chapterPercent;
    wavePercent = waves::WaveFactor(w);
    maxHp *= wavePercent;
    currentHp = maxHp;
    exp *= wavePercent;
}

void Bot::Update() {
    const eng::Vector2 here = Pos(*this);
    zoneOrigin = here;
    zoneDirection = {};
    // Without a player the distance keeps its last value.
    if (eng::GameObject* p = player.Get())
        distanceBetweenBotAndPlayer = eng::Vector2::Distance(here, p->transform().position());
    if (const eng::Collider2D* col = own_.collider.Get()) {
        const eng::Camera* cam = eng::Camera::main();
        isVisible = cam && cam->IsVisible(col->bounds());
    } else {
        isVisible = false;
    }
    if (hitPlayerLaser) {
        hitTime += eng::Time::deltaTime();
        // The timer goes back to 0 and drops the surplus, so a frame deals at most one laser tick.
        // With frames of 0.25 s the first brings 0.25 and no damage, the second 0.5 and one tick.
        if (hitTime >= 0.3f) {
            hitTime = 0.0f;
            TakeDamageOnly({CallHook(EnemyHooks::Get().playerDamage) * PlayerData::ShipButtonSkillDamagePercent});
        }
    }
}

void Bot::OnTriggerEnter2D(eng::Collider2D* other) {
    if (destroyed || !other || !other->gameObject()) return;
    const eng::GameObject& o = *other->gameObject();
    RunState* gc = RunState::Current();
    EnemyHooks& run = EnemyHooks::Get();
    if (o.CompareTag("SkillRelativityField")) {
        if (gc && gc->relativityField && !special) moveSpeed = slowSpeed;
    } else if (o.CompareTag("Player")) {
        if (!CallHook(run.allowCollision)) return;
        const float base = CallHook(run.baseDamage);
        // The doubling comes first and the front share is taken from the doubled value: base 10
        // with thrusterHead and a front of 0.5 gives 20, then 30.
        float d = base;
        if (gc && gc->thrusterHead) d *= 2.0f;
        const float front = CallHook(run.frontLineUpCrashDmgPercent);
        if (front > 0) d += d * front;
        TakeDamageOnly({d});
        // Gets the plain base, without the doubling or the front share. It is called even when the
        // crash has just killed the unit, so it uses the local value and nothing of the unit.
        CallHook(run.takeCrashDamage, base);
    } else if (o.CompareTag("PlayerLaser")) {
        hitPlayerLaser = true;
    }
}

void Bot::OnTriggerExit2D(eng::Collider2D* other) {
    if (!other || !other->gameObject()) return;
    const eng::GameObject& o = *other->gameObject();
    if (o.CompareTag("SkillRelativityField")) {
        // Does not ask for gc->relativityField, so a unit slowed on entry gets its speed back even
        // if that flag was cleared in between.
        if (!special) moveSpeed = basicMoveSpeed;
    } else if (o.CompareTag("PlayerLaser")) {
        hitPlayerLaser = false;
    }
}

// Takes no hit points itself; that is left to the element and to overrides. isReceivedDamage stays
// true until CheckDie finds the unit still alive.
void Bot::TakeDamage(Damage hit) {
    if (destroyed) return;
    lastHit = hit;
    isReceivedDamage = true;
    // The element acts before the hit's loss (water reads whether it kills).
    if (ElementHook* element = botOnMainShipDamage.Get()) element->OnMainShipDamage(hit);
    // The element may have killed the unit through LoseHp, and a unit that has left play shows no
    // number.
    if (destroyed) return;
    CallHook(EnemyHooks::Get().showDamage, hit, transform().position());
}

void Bot::TakeDamageOnly(Damage hit) {
    if (destroyed) return;
    // Shown before the loss, while the unit is still in play: LoseHp may end in LeaveField.
    CallHook(EnemyHooks::Get().showDamage, hit, transform().position());
    LoseHp(hit);
}

void Bot::LoseHp(Damage hit) {
    if (destroyed) return;
    currentHp -= hit.amount;
    CheckDie();
}

// Exactly 0 counts as dead. BossDeath is called again on each later loss until something sets
// destroyed, so an override that takes time has to cope with repeated calls.
void Bot::CheckDie() {
    if (destroyed) return;
    if (currentHp <= 0.0f) {
        if (boss)
            BossDeath();
        else
            DestroyIt();
    } else {
        isReceivedDamage = false;
    }
}

void Bot::DestroyIt() {
    if (destroyed) return;
    // Set before anything else runs, because the death can come back to this unit: its FrostBite
    // may kill a slowed neighbour whose own FrostBite finds this unit in its circle. LoseHp then
    // returns at once instead of starting a second death.
    destroyed = true;
    const eng::Vector3 at = transform().position();
    const float rot = transform().rotation();
    Sound::PlaySound(Sound::SoundData::Explode);
    SpawnEffect(dieEffectPrefab, at, rot, 1.0f);
    if (boss)
        if (EnemyController* reg = enemyController.Get()) reg->DestroyBotChild();
    if (!child) Drops();
    CallHook(EnemyHooks::Get().flashScreen);
    // Leaves the registry (and signals it) on its way out.
    LeaveField();
}

void Bot::Drops() {
    EnemyHooks& run = EnemyHooks::Get();
    EnemyController* reg = enemyController.Get();
    const eng::Vector3 at = transform().position();
    if (!tutorial) {
        if (reg) reg->expCount += 1;
        // The bonus must be added before dropStar, which is handed the raised exp.
        exp += Masteries::GetMasteriesCoin(exp);
        CallHook(run.dropStar, at, transform().rotation(), exp);
    }
    // SpawnPulse raises NodeFromBot, so a counter starting at 0 allows ten of these drops, at 0
    // through 9.
    if (tutorial || GameData::NodeFromBot <= 9) SpawnPulse();
    RunState* gc = RunState::Current();
    if (gc && gc->vamparism > 0) CallHook(run.vamparism, gc->vamparism);
    if (gc && gc->warmonger) CallHook(run.warmonger);
    if (gc && inSlow && gc->mainShipId == 4 && gc->mainShipRank >= 3) FrostBite();
    DailyQuestData::DestroyBotInOneRun += 1;
    DailyQuestData::TotalEnemyDestroyed += 1;
    AchievementData::BotDestroyed += 1;
}

void Bot::SpawnPulse() {
    RunState* gc = RunState::Current();
    if (tutorial) {
        if (!allowSpawnPulse) return;
    } else {
        // The division is between integers, so the wave term rises in steps: 1 below wave 8, 2
        // from wave 8, 3 from wave 16. With pulseSpawnPercent 0.2, baseExp 0.5 and a clamped wave
        // of 17 the chance is 0.2 x 0.5 x 3 = 0.3. Without a RunState it is 0.
        const float chance = (gc ? gc->pulseSpawnPercent : 0.0f) * baseExp *
                             static_cast<float>(waves::ClampWave(GameData::GameWave) / 8 + 1);
        if (eng::Random::Value() > chance) return;
    }
    if (const eng::GameObject* t = pulsePrefab.Get())
        RylObjectPool::Instance()->GetObjectPoolGo(t, transform().position(), 0.0f);
    // Each pulse halves the chance of the next for the whole run: 0.2, then 0.1, then 0.05.
    if (gc) gc->pulseSpawnPercent *= 0.5f;
    GameData::NodeFromBot += 1;
    DailyQuestData::ScanNodeCollected += 1;
    DailyQuestData::CollectScanNodeInOneRun += 1;
}

void Bot::FrostBite() {
    RunState* gc = RunState::Current();
    const int rank = gc ? gc->mainShipRank : 0;
    // The share of base damage each neighbour loses: with a base of 20, rank 3 takes 10, rank 4
    // takes 20, and rank 5 or higher takes 30.
    const float p = rank == 3 ? 0.5f : rank == 4 ? 1.0f : rank >= 5 ? 1.5f : 0.0f;
    const eng::Vector3 at = transform().position();
    SpawnEffect(frostBiteFxPrefab, at, 0.0f, 0.5f);
    const Damage loss{CallHook(EnemyHooks::Get().baseDamage) * p};
    for (Bot* b : BotsInCircle(at, 5.0f, botLayerMask)) {
        if (b == this) continue;
        CallHook(EnemyHooks::Get().showDamage, loss, at);
        // Calls LoseHp directly because the number has just been shown; TakeDamageOnly would show
        // a second one.
        b->LoseHp(loss);
    }
}

void Bot::OnFreezing() { StartCoroutine(FreezeRoutine()); }

// Clears isFreezing at the end but does not set it. The standstill it brings about itself is the
// moveSpeed of 0, on which ChaseShip returns early.
eng::Routine Bot::FreezeRoutine() {
    moveSpeed = 0.0f;
    co_await eng::WaitForSeconds(1.0f);
    moveSpeed = basicMoveSpeed;
    isFreezing = false;
}

void Bot::IceSlowCoroutine(float time) { StartCoroutine(SlowRoutine(time)); }

eng::Routine Bot::SlowRoutine(float time) {
    inSlow = true;
    // Halves basicMoveSpeed and not the current speed, so a second slow does not stack to a
    // quarter.
    moveSpeed = basicMoveSpeed * 0.5f;
    co_await eng::WaitForSeconds(time);
    moveSpeed = basicMoveSpeed;
    inSlow = false;
}

// Keeps the target 5 units inside the left and right edges and 3 inside the top and bottom: half
// sizes of 20 and 12 give x from -15 to 15 and y from -9 to 9. The fixed range serves while the
// half sizes are still 0, as they are before Start.
eng::Vector2 Bot::GetNewMovePosition() const {
    if (halfWidth <= 0 || halfHeight <= 0)
        return {eng::Random::Range(-18.0f, 18.0f), eng::Random::Range(-9.0f, 9.0f)};
    return {eng::Random::Range(5 - halfWidth, halfWidth - 5), eng::Random::Range(3 - halfHeight, halfHeight - 3)};
}

bool Bot::IsObjVisibleByMainCam(const eng::GameObject* obj) { return enemies::InMainCameraView(obj); }

// Read every frame by the movers: looked up again only when a component was
// removed somewhere (or none was found), not searched for each time.
eng::Rigidbody2D* Bot::botRb() const {
    eng::Rigidbody2D* rb = own_.body.Get();
    if (!rb || own_.bodyEpoch != eng::Component::removalEpoch()) {
        rb = GetComponent<eng::Rigidbody2D>();
        own_.body = rb;
        own_.bodyEpoch = eng::Component::removalEpoch();
    }
    return rb;
}

bool Bot::Halted() const {
    const RunState* gc = RunState::Current();
    return isFreezing || (gc && gc->isPausing);
}

void Bot::ChaseShip() {
    if (Halted() || moveSpeed <= 0.0f) return;
    const eng::GameObject* p = player.Get();
    if (!p) return;
    const eng::Vector2 to = eng::Vector2(p->transform().position()) - Pos(*this);
    const float want = eng::Mathf::HeadingOf(to);
    const float dt = eng::Time::deltaTime();
    float heading = transform().rotation();
    // Limits the turn per frame: a rotateSpeed of 90 at 0.02 s allows 1.8. A rotateSpeed of 0 or
    // less faces the ship at once.
    heading = rotateSpeed > 0 ? eng::Mathf::MoveTowardsAngle(heading, want, rotateSpeed * dt) : want;
    transform().SetRotation(heading);
    // Moved by its transform; the body only carries the flocking pushes.
    if (to.Magnitude() > stopDistance)
        transform().SetPosition(transform().position() + eng::Vector3(transform().up() * (moveSpeed * dt)));
}

void Bot::CullIfLost() {
    const eng::Vector2 here = Pos(*this);
    // A unit at exactly the limit stays: with halfWidth 20 and cullMargin 16, x = 36 is kept and x
    // = 37 is culled.
    if (std::fabs(here.x) <= halfWidth + cullMargin && std::fabs(here.y) <= halfHeight + cullMargin) return;
    if (eng::Log::Level() <= eng::LogLevel::Debug) eng::Log::Debug(std::string("cull: ") + KindName());
    // Leaves the registry, with no death of its own.
    destroyed = true;
    LeaveField();
}
