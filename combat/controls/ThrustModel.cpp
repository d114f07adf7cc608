/*
 * Each frame the held state of the stick either raises the kept thrust speed or lets it run down,
 * and SpeedDamage moves the shot damage by that speed.
 */
#include "combat/controls/ThrustModel.h"

#include <algorithm>

ThrustStep ThrustModel::Step(float dt, bool held, bool paused, bool allowJoystick) {
    ThrustStep s;
    if (!allowJoystick) return s;
    if (held) {
        // A pause while held keeps moveSpeed for the next unpaused frame.
        if (paused) return s;
        moveSpeed = std::min(basicMoveSpeed, moveSpeed + speedIncrease * dt);
        s.force = moveSpeed;
        s.thrusting = true;
        return s;
    }
    moveSpeed -= speedDegrease * dt;
    if (moveSpeed <= 0) {
        moveSpeed = 0;
        s.stop = true;
    }
    s.coasting = true;
    return s;
}

float SpeedDamage(float playerDamage, float baseDamage, float maxDamage, float moveSpeed,
                  float basicMoveSpeed, float dt, bool up) {
    if (basicMoveSpeed <= 0) return playerDamage;
    // At half speed, dt 0.02 and damage 100, d is 1.
    const float d = moveSpeed / basicMoveSpeed * dt * playerDamage;
    return up ? std::min(maxDamage, playerDamage + d) : std::max(baseDamage, playerDamage - d);
}
