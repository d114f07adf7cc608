/*
 * Movement and shooting run side by side from FixedUpdate. allowMove passes the leg back and
 * forth: FixedUpdate clears it when the time is up, and ChangeMovePosition() wakes, draws a new
 * endPos and sets it again.
 */
#include "enemies/kinds/Enemy018.h"

#include "engine/core/World.h"

void Enemy018::OnEnable() {
    EnemySteps::OnEnable();
    EnsureHalfScreen();
    // Cleared before the coroutine starts, so its wait passes at once and a fresh leg is drawn
    // even if the unit was disabled in the middle of one.
    allowMove = false;
    StartCoroutine(ChangeMovePosition());
    allowShot = true;
}

eng::Routine Enemy018::ChangeMovePosition() {
    for (;;) {
        co_await eng::WaitWhile([this] { return allowMove; });
        startPos = transform().position();
        timeCount = 0;
        endPos = eng::Vector3(GetNewMovePosition());
        allowMove = true;
    }
}

eng::Routine Enemy018::ShotAgain() {
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}

void Enemy018::FixedUpdate() {
    if (destroyed || !started() || Halted()) return;
    const float step = eng::Time::deltaTime();
    if (allowMove) {
        // Aims along the whole leg, not from the current position, so the wanted heading stays the
        // same even once endPos is reached.
        AimAt(Here() + (eng::Vector2(endPos) - eng::Vector2(startPos)), rotateSpeed * step);
        Approach(endPos, step);
        timeCount += step;
        if (timeCount >= timeLife) {
            allowMove = false;
            timeCount = 0;
        }
    }
    if (allowShot) {
        timeShotCount += step;
        if (timeShotCount >= timeToShot) {
            allowShot = false;
            Fire();
            timeShotCount = 0;
            StartCoroutine(ShotAgain());
        }
    }
}
