/*
 * Closes in on the ship, fires without warning and rests for a random time.
 */
#include "enemies/kinds/Enemy002.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

void Enemy002::OnEnable() {
    EnemySteps::OnEnable();
    // Drawn on each enable, so a reused copy gets a new distance.
    stopDistance = eng::Random::Range(10.0f, 14.0f);
}

void Enemy002::Tick(float dt) {
    if (CloseInForShot(dt)) StartCoroutine(ShotCoroutine());
}

eng::Routine Enemy002::ShotCoroutine() {
    Fire();
    timeToNextTurn = eng::Random::Range(minTime, maxTime);
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}
