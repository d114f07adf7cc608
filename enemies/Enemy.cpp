#include "enemies/Enemy.h"

#include <algorithm>
#include <vector>

#include "run/RunState.h"
#include "enemies/EnemyHooks.h"
#include "enemies/shots/EnemyBulletController.h"
#include "engine/core/Random.h"
#include "engine/core/ScratchList.h"
#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

void Enemy::Start() {
    Bot::Start();
    enemyBulletController = GetComponentInChildren<EnemyBulletController>();
    // Units of one wave start at different points of their interval.
    shotClock_ = eng::Random::Range(-maxTime, timeToNextTurn);
    if (!player)
        if (eng::GameObject* p = eng::FindWithTag("Player")) player = p;
}

void Enemy::Update() {
    Bot::Update();
    if (destroyed) return;
    // A formation's member is carried by its group.
    const bool carried = transform().parentObject() != nullptr;
    if (!carried) ChaseShip();
    ShootWhenDue();
    if (!carried) CullIfLost();
}

void Enemy::ShootWhenDue() {
    EnemyBulletController* guns = enemyBulletController.Get();
    if (!guns || !isVisible || isFreezing || !(timeToNextTurn > 0)) return;
    if (RunState* gc = RunState::Current(); gc && gc->isPausing) return;
    shotClock_ += eng::Time::deltaTime();
    if (shotClock_ < timeToNextTurn) return;
    // The next volley comes timeToNextTurn to timeToNextTurn + maxTime later.
    shotClock_ = -eng::Random::Range(0.0f, maxTime);
    guns->Shot();
}

void Enemy::TakeDamage(Damage hit) {
    if (destroyed) return;
    Bot::TakeDamage(hit);
    LoseHp(hit);
}

void Enemy::DestroyIt() {
    const bool first = !destroyed;
    Bot::DestroyIt();
    if (!first) return;
    if (RunState* gc = RunState::Current(); gc && gc->enemyExplodeAfterDie) ExplodeAfterDie();
}

void Enemy::ExplodeAfterDie() {
    const eng::Vector3 at = transform().position();
    if (const eng::GameObject* t = explodeFxPrefab.Get()) eng::InstantiateFor(t, at, 0.0f, 1.0f);
    const Damage loss{CallHook(EnemyHooks::Get().baseDamage) * 0.5f};
    // Lent lists: a neighbour this blast empties may blast in turn.
    eng::ScratchList<Bot*> hitList;
    eng::ScratchList<eng::Collider2D*> inReach;
    std::vector<Bot*>& hit = *hitList;
    if (eng::Physics2D* physics = eng::Physics2D::Current())
        physics->OverlapCircleAll(zoneOrigin, explodeRadius, botLayerMask, *inReach);
    for (eng::Collider2D* col : *inReach) {
        if (!col->gameObject() || !col->gameObject()->CompareTag("Enemy")) continue;
        Bot* b = col->gameObject()->GetComponentInParent<Bot>();
        if (!b || b == this || std::find(hit.begin(), hit.end(), b) != hit.end()) continue;
        hit.push_back(b);
    }
    // Each neighbour loses through the one loss step, so one the blast empties dies now.
    for (Bot* b : hit) {
        // One the chain already took out: destroyed, or back in its pool.
        if (!b->IsAlive() || !b->gameObject()->activeInHierarchy()) continue;
        CallHook(EnemyHooks::Get().showDamage, loss, b->transform().position());
        b->LoseHp(loss);
    }
}
