/*
 * Tracks the enemies in play through handles and decides from them when a wave is over. GetEnemy
 * lists a unit, Remove drops it and raises isAllEnemyDead, and Update prunes dead handles before
 * it runs Check. Check needs a count of 0 and the raised signal; it then either arms the spawner's
 * nextNow or closes the wave through endWave.
 */
#include "enemies/EnemyController.h"

#include <algorithm>

#include "run/RunState.h"
#include "enemies/Bot.h"
#include "enemies/EnemySpawner.h"
#include "enemies/HalfScreen.h"
#include "enemies/LoadWave.h"
#include "enemies/EnemyHooks.h"
#include "enemies/WaveRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/core/RylObjectPool.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/CameraShake.h"

EnemyController* EnemyController::Find() {
    if (EnemyController* live = StoredInstance()) return live;
    // Found once per world, then kept, so the callers that ask every frame do
    // not walk every object each time.
    static eng::World* world = nullptr;
    static eng::Handle<EnemyController> kept;
    // A dead handle or a changed world leads to a new search, and a search that found nothing is
    // repeated on the next call.
    if (EnemyController* k = kept.Get(); k && world == eng::World::Current()) return k;
    world = eng::World::Current();
    kept = eng::FindObjectOfType<EnemyController>();
    return kept.Get();
}

eng::GameObject* EnemyController::GetEnemy(const eng::GameObject* tmpl, eng::Vector3 position, float rotation) {
    if (!tmpl) {
        eng::Log::Warning("enemies: GetEnemy without a template");
        return nullptr;
    }
    eng::GameObject* go = RylObjectPool::Instance()->GetObjectPoolGo(tmpl, position, rotation);
    if (!go) return nullptr;
    // Only the object itself is asked, so a carrier whose Bots sit on its children is returned
    // unlisted.
    if (Bot* bot = go->GetComponent<Bot>()) {
        bot->enemyController = this;
        listEnemies.emplace_back(bot);
    }
    return go;
}

void EnemyController::Remove(Bot* bot) {
    if (!bot) return;
    auto it = std::find_if(listEnemies.begin(), listEnemies.end(),
                           [bot](const eng::Handle<Bot>& h) { return h.Refers(bot); });
    // A second call for the same unit stops here, before it could raise the signal again.
    if (it == listEnemies.end()) return;
    listEnemies.erase(it);
    // The signal stays up while others live: with 3 listed, the first removal raises it and Check
    // waits for the count to reach 0.
    if (!bot->child) isAllEnemyDead = true;
}

void EnemyController::Update() {
    // Taken before the prune: if the prune empties a list of 1, Check still sees 1 in this frame
    // and acts in the next.
    listEnemyCount = static_cast<int>(listEnemies.size());
    // Entries whose object went without telling us (a scene error) still leave,
    // and still let the wave end.
    const size_t before = listEnemies.size();
    std::erase_if(listEnemies, [](const eng::Handle<Bot>& h) { return !h; });
    if (listEnemies.size() != before) isAllEnemyDead = true;
    Check();
}

void EnemyController::Check() {
    if (listEnemyCount > 0 || !isAllEnemyDead) return;
    isAllEnemyDead = false;
    if (tutorial) {
        if (tutorialSpawnCount < 2)
            OnTutorialPlay.Raise();
        else if (LoadWave* lw = LoadWave::Instance.Get())
            lw->SpawnLoad({0, 0, 0});
        return;
    }
    const int w = waves::ClampWave(GameData::GameWave);
    if (w % 10 == 0 && w != 40) CallHook(EnemyHooks::Get().specialGift);
    EnemySpawner* spawner = enemySpawner.Get();
    // Budget left means more formations to buy, so the next one is called early instead of ending
    // the wave. Wave 10 also stops here; its nextNow stays armed, since the spawner's Update
    // returns on multiples of 5, until CheckWaveCoroutine drops it.
    if ((spawner && spawner->deploymentCost > 0) || w % 10 == 0) {
        if (spawner) spawner->nextNow = true;
        return;
    }
    if (waves::IsPortalWave(w))
        if (LoadWave* lw = LoadWave::Instance.Get()) lw->SpawnLoad({0, 0, 0});
    if (spawner) {
        spawner->nextNow = false;
        spawner->ReportWaveEnd();
    }
    endWave = true;
    // Counted only when the ship can tell whether it was hit.
    const auto& hit = EnemyHooks::Get().shipReceivedDamage;
    // The hook is tested first because CallHook would return false for an unset one, which reads
    // as a wave without damage.
    if (hit && !hit()) DailyQuestData::ClearWaveWithoutTakingDamage += 1;
}

eng::Transform* EnemyController::GetClosestEnemy() {
    RunState* gc = RunState::Current();
    eng::GameObject* ship = gc ? gc->player.Get() : nullptr;
    if (!ship) ship = eng::FindWithTag("Player");
    if (!ship) return nullptr;
    const eng::Vector2 from = ship->transform().position();
    const eng::Vector2 half = enemies::HalfScreen();
    eng::Transform* best = nullptr;
    float bestSq = 0.0f;
    for (const auto& h : listEnemies) {
        Bot* b = h.Get();
        if (!b || b->destroyed) continue;
        const eng::Vector2 p = b->transform().position();
        // Inside the screen with a margin of 1 unit.
        if (std::fabs(p.x) >= half.x - 1.0f || std::fabs(p.y) >= half.y - 1.0f) continue;
        // Squared distances keep the same order without a root; on a tie the earlier entry stays.
        const float d = (p - from).SqrMagnitude();
        if (!best || d < bestSq) {
            best = &b->transform();
            bestSq = d;
        }
    }
    return best;
}

eng::Routine EnemyController::SuperNova(float time) {
    co_await eng::WaitForSeconds(time);
    if (RunState* gc = RunState::Current())
        if (CameraShake* shake = gc->cameraShake.Get()) shake->StartShake();
    // Read after the wait, so the blast uses the weapon damage of that moment.
    const Damage dmg{CallHook(EnemyHooks::Get().playerDamage) * PlayerData::ShipButtonSkillDamagePercent};
    // A hit may take units out of listEnemies, and erasing from a vector breaks a loop running
    // over it.
    std::vector<eng::Handle<Bot>> walk = listEnemies;
    for (auto& h : walk)
        if (Bot* b = h.Get()) b->TakeDamageOnly(dmg);
}

void EnemyController::Reflector(float damage) {
    if (RunState* gc = RunState::Current())
        if (CameraShake* shake = gc->cameraShake.Get()) shake->StartShake();
    std::vector<eng::Handle<Bot>> walk = listEnemies;
    for (auto& h : walk)
        if (Bot* b = h.Get()) b->TakeDamageOnly({damage});
}

void EnemyController::DestroyBotChild() {
    // Destroying a unit may also change the list, hence the copy; entries flagged boss are left
    // standing.
    std::vector<eng::Handle<Bot>> walk = listEnemies;
    for (auto& h : walk)
        if (Bot* b = h.Get())
            if (!b->boss) eng::Destroy(b->gameObject());
}
