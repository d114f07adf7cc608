#include "combat/bullets/CircleBullet.h"

#include <string>

#include "engine/core/World.h"

namespace {
// The timed stop's name, made once rather than for each round that arms it.
const std::string kStopBullet = "StopBullet";
}  // namespace

void CircleBullet::OnEnable() {
    BotBullet::OnEnable();
    allowMove = true;
    timeStop = 0;
    Invoke(kStopBullet, timePause, [this] { StopBullet(); });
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
