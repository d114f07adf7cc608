/*
 * Arms a stop for timePause seconds after each enable; once stopped, Update counts the halt and
 * lets the bullet move again at timeToContinue.
 */
#include "combat/bullets/CircleBullet.h"

#include "engine/core/World.h"

void CircleBullet::OnEnable() {
    BotBullet::OnEnable();
    allowMove = true;
    timeStop = 0;
    Invoke("StopBullet", timePause, [this] { StopBullet(); });
}

void CircleBullet::Update() {
    Flight();
    if (!inFlight() || allowMove) return;
    timeStop += eng::Time::deltaTime();
    if (timeStop >= timeToContinue) {
        allowMove = true;
        timeStop = 0;
    }
}
