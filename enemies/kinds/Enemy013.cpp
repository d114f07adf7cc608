/*
 * Tick aims, closes in and hands the shot to a coroutine. allowShot is the latch between them:
 * cleared before the coroutine starts, so later ticks cannot start a second one, and set again at
 * its end.
 */
#include "enemies/kinds/Enemy013.h"

#include "engine/core/World.h"

void Enemy013::Tick(float dt) {
    if (Halted()) return;
    if (HasShip()) {
        AimAt(ShipPos(), rotateSpeed * dt);
        if (distanceBetweenBotAndPlayer > stopDistance) Thrust();
    }
    if (HasShip() && distanceBetweenBotAndPlayer <= stopDistance && allowShot && isVisible) {
        allowShot = false;
        StartCoroutine(ShotCoroutine());
    }
}

eng::Routine Enemy013::ShotCoroutine() {
    ShowWarning();
    co_await eng::WaitForSeconds(1.2f);
    Fire();
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}
