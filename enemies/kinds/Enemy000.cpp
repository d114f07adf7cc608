#include "enemies/kinds/Enemy000.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

void Enemy000::Start() {
    EnemySteps::Start();
    // Drawn after the base start, so the relativity field's slow speed stays
    // half the template's speed.
    stopDistance = eng::Random::Range(12.0f, 18.0f);
    moveSpeed = basicMoveSpeed = eng::Random::Range(7.0f, 10.0f);
}

void Enemy000::Tick(float dt) {
    if (CloseInForShot(dt)) StartCoroutine(ShotCoroutine());
}

eng::Routine Enemy000::ShotCoroutine() {
    ShowWarning();
    co_await eng::WaitForSeconds(1.2f);
    Fire();
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}
