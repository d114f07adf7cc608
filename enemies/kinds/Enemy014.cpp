/*
 * A looping coroutine switches between aiming and locking endPos, and Tick turns and glides by the
 * flags it sets. Once the first lock sets allowMove it stays set, so the unit goes on gliding to
 * the old lock while it aims for the next.
 */
#include "enemies/kinds/Enemy014.h"

#include "engine/core/World.h"

void Enemy014::Start() {
    EnemySteps::Start();
    StartCoroutine(MoveCoroutine());
}

eng::Routine Enemy014::MoveCoroutine() {
    for (;;) {
        allowRotate = true;
        co_await eng::WaitForSeconds(timeToShot);
        endPos = eng::Vector3(ShipPos());
        allowRotate = false;
        allowMove = true;
        co_await eng::WaitForSeconds(timeToNextTurn);
    }
}

void Enemy014::Tick(float dt) {
    if (Halted()) return;
    distancePos = eng::Vector2::Distance(Here(), endPos);
    if (allowRotate && HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    if (allowMove) DampToward(endPos, velocity, dt);
}
