/*
 * Aims and fires as a member of a rotating ring, with the shots timed by a coroutine and the
 * aiming done in Tick. With no RotateWave among its parents it falls back on StrayStep() but still
 * aims and shoots.
 */
#include "enemies/kinds/EnemyRotate.h"

#include "enemies/groups/RotateWave.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"

void EnemyRotate::OnEnable() {
    EnemySteps::OnEnable();
    StartCoroutine(ShotCoroutine());
}

RotateWave* EnemyRotate::Ring() {
    // Looked up again on each call until a ring is found, then kept in the handle.
    if (!ring_) ring_ = GetComponentInParent<RotateWave>();
    return ring_.Get();
}

eng::Routine EnemyRotate::ShotCoroutine() {
    for (;;) {
        co_await eng::WaitWhile([this] { return RunPaused() || isFreezing; });
        co_await eng::WaitForSeconds(timeToShot);
        Fire();
        co_await eng::WaitForSeconds(timeToNextTurn);
    }
}

void EnemyRotate::Tick(float dt) {
    RotateWave* ring = Ring();
    if (!ring) StrayStep();
    if (HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    if (!ring) return;
    if (eng::TweenRotation* spin = ring->tweenRotation.Get())
        spin->duration = (isFreezing || RunPaused()) ? 0.0f : kSpinSeconds;
}

void EnemyRotate::DestroyIt() {
    // Read before the base call, which may set destroyed; a repeated call then cannot take the
    // same member off listCount twice.
    const bool first = !destroyed;
    EnemySteps::DestroyIt();
    if (!first) return;
    if (RotateWave* ring = Ring()) ring->listCount -= 1;
}
