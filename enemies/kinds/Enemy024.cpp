/*
 * Launches walkers on a timer and keeps a handle to each in a fixed array whose size is the cap.
 * Tick looks for a free slot before it asks the controller for an enemy, so nothing is spawned
 * when the array is full.
 */
#include "enemies/kinds/Enemy024.h"

#include <algorithm>

#include "enemies/EnemyController.h"
#include "enemies/kinds/Enemy009.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void Enemy024::Start() {
    EnemySteps::Start();
    // Drawn once, so a carrier keeps the same interval from launch to launch.
    timeToSpawnChild = eng::Random::Range(minTime, maxTime);
}

// A handle can still resolve after its walker is destroyed, so the flag is tested as well.
int Enemy024::LiveChildren() const {
    int n = 0;
    for (const auto& h : children_)
        if (const Bot* b = h.Get(); b && !b->destroyed) ++n;
    return n;
}

void Enemy024::Tick(float dt) {
    StrayStep();
    timeCount += dt;
    if (timeCount < timeToSpawnChild) return;
    // Reset before the checks below, so a skipped launch waits a whole interval instead of trying
    // again on the next tick.
    timeCount = 0;
    EnemyController* reg = enemyController.Get();
    if (!reg) reg = EnemyController::Find();
    if (!reg || !childPrefab) return;
    auto slot = std::find_if(children_.begin(), children_.end(),
                             [](const eng::Handle<Bot>& h) { return !h.Get() || h->destroyed; });
    if (slot == children_.end()) return;  // enough of its walkers in play
    eng::GameObject* g = reg->GetEnemy(childPrefab.Get(), transform().position(), transform().rotation());
    if (!g) return;
    auto* walker = g->GetComponent<Enemy009>();
    if (!walker) {
        eng::Log::Warning("Enemy024: child template carries no Enemy009");
        return;
    }
    walker->allowMove = true;
    walker->child = true;
    walker->moveSpeed = 5.0f;
    *slot = walker;
}
