/*
 * Steers, advances and fires from Tick alone, on a timer redrawn after each shot.
 */
#include "enemies/kinds/Enemy003.h"

#include "engine/core/Random.h"

void Enemy003::OnEnable() {
    EnemySteps::OnEnable();
    timeToShot = eng::Random::Range(2.0f, 3.0f);
}

void Enemy003::Tick(float dt) {
    if (Halted()) return;
    if (HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    Advance(dt);
    // Time off screen adds nothing, but timeCount keeps what it had.
    if (!isVisible) return;
    timeCount += dt;
    if (timeCount >= timeToShot) {
        timeCount = 0.0f;
        timeToShot = eng::Random::Range(2.0f, 3.0f);
        Fire();
    }
}
