/*
 * The shot timer stands still while Halted() holds, and thrust goes on even with no ship to aim
 * at.
 */
#include "enemies/kinds/Enemy008.h"

void Enemy008::Tick(float dt) {
    if (Halted()) return;
    if (HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    Thrust();
    timeToShot = 5.0f;
    timeCount += dt;
    if (timeCount >= timeToShot) {
        timeCount = 0.0f;
        Fire();
    }
}
