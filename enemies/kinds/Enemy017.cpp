/*
 * Runs a chase, lock, fire and fold cycle shared between Tick and ShotCoroutine(). Tick chases and
 * counts while allowMove is set, then raises allowTarget and starts the coroutine. The coroutine
 * stores the lock, stops the chase and times the shot, while Tick turns the aim lines toward the
 * lock until allowTarget drops.
 */
#include "enemies/kinds/Enemy017.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

void Enemy017::OnEnable() {
    EnemySteps::OnEnable();
    allowShot = true;
    allowMove = true;
    timeToNextTurn = eng::Random::Range(minTime, maxTime);
}

void Enemy017::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    for (auto& t : target) t.Remap(map);
}

void Enemy017::Tick(float dt) {
    if (Halted()) return;
    if (allowMove) {
        if (HasShip()) {
            AimAt(ShipPos(), rotateSpeed * dt);
            if (distanceBetweenBotAndPlayer > stopDistance) Approach(ShipPos(), dt);
        }
        timeCount += dt;
        if (timeCount >= timeLife && !allowTarget && allowShot) {
            allowTarget = true;
            timeCount = 0;
            allowShot = false;
            timeToNextTurn = eng::Random::Range(minTime, maxTime);
            StartCoroutine(ShotCoroutine());
        }
    }
    if (allowTarget) {
        const eng::Vector2 d = eng::Vector2(targetPosition) - Here();
        const float want = eng::Mathf::HeadingOf(d) + 90.0f - offset;
        for (auto& h : target) {
            eng::GameObject* line = h.Get();
            if (!line) continue;
            line->SetActive(true);
            line->transform().SetRotation(
                eng::Mathf::LerpAngle(line->transform().rotation(), want, rotateSpeed * dt));
        }
    }
    // Kept up to date here because the coroutine reads it later to fold the lines relative to the
    // unit's angle.
    currentBotAngle = transform().localRotation;
}

eng::Routine Enemy017::ShotCoroutine() {
    targetPosition = eng::Vector3(ShipPos());
    allowMove = false;
    co_await eng::WaitForSeconds(timeToShot);
    Fire();
    // Cleared before the lines are folded: while it is set, Tick would switch them on again and
    // turn them back to the lock.
    allowTarget = false;
    co_await eng::WaitForSeconds(0.5f);
    for (size_t k = 0; k < target.size(); ++k) {
        eng::GameObject* line = target[k].Get();
        if (!line) continue;
        // Even lines fold to one side and odd ones to the other: at a unit angle of 30 with
        // basicAngle 90 they go to 120 and -60.
        line->transform().SetRotation(currentBotAngle + (k % 2 == 0 ? basicAngle : -basicAngle));
        line->SetActive(false);
    }
    allowMove = true;
    // timeCount is already running again during this wait, so the next lock needs both timers:
    // with timeLife 2 and timeToNextTurn 3 it comes about 3 seconds after the chase resumes.
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}
