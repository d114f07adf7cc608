/*
 * Flies a straight line at the place where the ship was last seen, fires on the way and starts
 * over from a new point. AllowChangePosition locks the line and times the shot, then raises the
 * flag that lets Tick relocate the unit; Tick clears it and starts the coroutine again.
 */
#include "enemies/kinds/Enemy011.h"

#include "enemies/CappedDraw.h"
#include "engine/core/Random.h"

void Enemy011::Start() {
    EnemySteps::Start();
    StartCoroutine(AllowChangePosition());
    allowChangePosition = false;
}

eng::Routine Enemy011::AllowChangePosition() {
    co_await eng::WaitWhile([this] { return RunPaused(); });
    startPos = transform().position();
    endPos = HasShip() ? eng::Vector3(ShipPos()) : startPos;
    // Kept until the next lock, so the ship's later moves do not bend the flight; with no ship the
    // vector is zero.
    movePos = endPos - startPos;
    co_await eng::WaitForSeconds(1.0f);
    Fire();
    co_await eng::WaitForSeconds(5.0f);
    allowChangePosition = true;
}

void Enemy011::Tick(float dt) {
    if (Halted()) return;
    AimAlong(movePos, rotateSpeed * dt);
    Advance(dt);
    if (!isVisible && allowChangePosition) {
        // Cleared before the restart, so frames spent off screen do not start a second coroutine;
        // it takes at least six more seconds to be set again.
        allowChangePosition = false;
        const eng::Vector2 p = ReentryPoint();
        transform().SetPosition({p.x, p.y, transform().position().z});
        StartCoroutine(AllowChangePosition());
    }
}

eng::Vector2 Enemy011::ReentryPoint() const {
    const float w = halfWidth + 3.0f, h = halfHeight + 3.0f;
    auto draw = [w, h] { return eng::Vector2{eng::Random::Range(-w, w), eng::Random::Range(-h, h)}; };
    // With no ship there is no distance to keep, so a single draw will do.
    if (!HasShip()) return draw();
    const eng::Vector2 ship = ShipPos();
    // With the ship mid-screen few points of the rectangle are that far: the
    // farthest of the capped draws is then as good a re-entry, and routine.
    return enemies::DrawFarFrom(draw, ship, kReentryDistance, "Enemy011 re-entry", enemies::kDrawAttemptCap,
                                /*quiet=*/true)
        .point;
}

void Enemy011::OnTriggerEnter2D(eng::Collider2D* other) { RamOnContact(other, impactFxPrefab); }
