/*
 * Hops from point to point, with allowMove handing control between ChangeMovePosition(), which
 * draws the target and waits, and Hop(), which glides and fires. Subclasses change the draw
 * through DrawTarget() or the step that calls Hop().
 */
#include "enemies/kinds/EnemyHopper.h"

#include "enemies/CappedDraw.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

void EnemyHopper::Start() {
    EnemySteps::Start();
    StartCoroutine(ChangeMovePosition());
    allowShot = true;
}

eng::Vector2 EnemyHopper::DrawTarget() const {
    const eng::Vector2 ship = ShipPos();
    // Draws from a square round the ship: with the ship at (4, 2), x runs from -6 to 14 and y from
    // -8 to 12.
    auto draw = [ship] { return ship + eng::Vector2{eng::Random::Range(-10.0f, 10.0f), eng::Random::Range(-10.0f, 10.0f)}; };
    return enemies::DrawFarFromAll(draw, {ship, eng::Vector2(tempPos)}, kKeepAway, KindName()).point;
}

eng::Routine EnemyHopper::ChangeMovePosition() {
    startPos = transform().position();
    endPos = eng::Vector3(DrawTarget());
    // Stored after the draw, because DrawTarget() needs the previous target in tempPos.
    tempPos = endPos;
    co_await eng::WaitForSeconds(1.0f);
    allowMove = true;
}

void EnemyHopper::Tick(float dt) { Hop(dt); }

void EnemyHopper::Hop(float dt) {
    distancePos = eng::Vector2::Distance(Here(), endPos);
    if (Halted() || !allowMove) return;
    AimAt(endPos, rotateSpeed * eng::Time::fixedDeltaTime());
    DampToward(endPos, velocity, dt);
    if (distancePos <= 1.0f) {
        // Cleared at once, so an arrival fires one shot and starts one coroutine.
        allowMove = false;
        Fire();
        StartCoroutine(ChangeMovePosition());
    }
}
