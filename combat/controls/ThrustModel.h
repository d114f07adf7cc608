#pragma once
// Thrust and coasting without a body: while the stick is held the thrust
// speed climbs by `speedIncrease` a second up to `basicMoveSpeed`; released,
// it falls by `speedDegrease` a second, and at 0 the ship stops dead.
struct ThrustStep {
    float force = 0;        // along the ship's up axis, this frame
    bool stop = false;      // set the body's velocity to zero
    bool thrusting = false; // the speed-damage step runs "up"
    bool coasting = false;  // the speed-damage step runs "down"
};

class ThrustModel {
public:
    float basicMoveSpeed = 17;
    float moveSpeed = 0;
    float speedIncrease = 17;
    float speedDegrease = 5;

    // One frame of `dt` seconds of scaled time.
    ThrustStep Step(float dt, bool held, bool paused, bool allowJoystick);
};

// Skill 30: thrust raises the shot damage towards maxDamage, coasting brings it
// back towards baseDamage, at a rate that follows the thrust speed.
float SpeedDamage(float playerDamage, float baseDamage, float maxDamage, float moveSpeed,
                  float basicMoveSpeed, float dt, bool up);
