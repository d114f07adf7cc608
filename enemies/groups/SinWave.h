#pragma once
// Lines of sine-wobbling members that sweep across the screen from the
// group's place towards the centre, re-enter together from one edge point
// each time they leave, and fire as a line once its last member shows up.
#include "enemies/groups/BaseEnemy.h"
#include "engine/core/Math.h"

// What a sine line asks of its members; the sine mover implements it.
class SinMover {
public:
    virtual ~SinMover() = default;
    // Speed, base heading (degrees), sine on, and the wobble's frequency and
    // full swing (degrees).
    virtual void SetSinMove(float speed, float angle, bool sinWave, float waveSpeed, float waveRangeSize) = 0;
    // One movement step; the line calls it each frame unless the run is paused.
    virtual void UpdateSinMove() = 0;
    // The member that asks its line for a new entry point.
    virtual void SetFirst(bool first) = 0;
};

class SinWave : public GroupKind<SinWave> {
public:
    int wayNum = 5;              // scene: members per line
    float waveRangeSize = 50.0f;  // scene
    float waveSpeed = 2.0f;       // scene
    float nextLineDelay = 0.0f;   // scene: pause between lines
    eng::Vector2 newPos;         // the re-entry point
    bool allowGetNewPos = true;  // set by the first member to ask for a new entry point
    bool allowShot = false, allowCheck = false, allowCheckDie = false, checkFirstEnemy = false;
    float timeToStartShot = 0.0f;
    float timeToNextShot = 0.1f;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The heading from a point to the world origin, in degrees.
    static float AngleToOrigin(eng::Vector2 from);

private:
    eng::Routine SpawnLines();
    eng::Routine Volley();
    bool lastVisible_ = false;  // a gone last member keeps the visibility it had
};
