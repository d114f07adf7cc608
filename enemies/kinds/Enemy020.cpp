/*
 * Alternates between gliding to endPos and a stationary shot. Tick clears allowMove on arrival, so
 * one arrival starts one ShotCoroutine(), which fires, waits, draws the next point and sets the
 * flag again.
 */
#include "enemies/kinds/Enemy020.h"

#include "engine/core/World.h"
#include "engine/ui/Tween.h"

void Enemy020::OnEnable() {
    EnemySteps::OnEnable();
    EnsureHalfScreen();
    endPos = eng::Vector3(GetNewMovePosition());
}

void Enemy020::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    tweenRotation.Remap(map);
}

void Enemy020::Tick(float dt) {
    // Measured before the move, so the arrival test below sees where the unit stood when the tick
    // began.
    distancePosition = eng::Vector2::Distance(Here(), endPos);
    if (Halted()) return;
    if (allowMove) Approach(endPos, dt);
    if (distancePosition <= stopDistance && allowMove) {
        allowMove = false;
        StartCoroutine(ShotCoroutine());
    }
}

eng::Routine Enemy020::ShotCoroutine() {
    if (eng::TweenRotation* spin = tweenRotation.Get()) spin->PlayForward();
    Fire();
    co_await eng::WaitForSeconds(timeToNextTurn);
    endPos = eng::Vector3(GetNewMovePosition());
    allowMove = true;
}
