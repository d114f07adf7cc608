/*
 * Decides when the plain gunners move and fire. Two of them leave the approach to CloseInForShot
 * and, when it returns true, start a coroutine that fires, rests and gives allowShot back, so two
 * shot cycles never overlap. The other two keep advancing and count timeCount in Tick, so a halt
 * holds their timer as well.
 */
#include "enemies/kinds/Gunners.h"

#include "engine/core/Random.h"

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

void Enemy002::OnEnable() {
    EnemySteps::OnEnable();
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

void Enemy003::OnEnable() {
    EnemySteps::OnEnable();
    timeToShot = eng::Random::Range(2.0f, 3.0f);
}

void Enemy003::Tick(float dt) {
    if (Halted()) return;
    if (HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    Advance(dt);
    // Time off screen is not counted but what was counted is kept: with timeToShot 2.5 and 1.5 s
    // seen, it fires 1 s after coming back.
    if (!isVisible) return;
    timeCount += dt;
    if (timeCount >= timeToShot) {
        timeCount = 0.0f;
        timeToShot = eng::Random::Range(2.0f, 3.0f);
        Fire();
    }
}

void Enemy008::Tick(float dt) {
    if (Halted()) return;
    if (HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    Thrust();
    // Set on each step, so a template value has no effect.
    timeToShot = 5.0f;
    timeCount += dt;
    if (timeCount >= timeToShot) {
        timeCount = 0.0f;
        Fire();
    }
}
