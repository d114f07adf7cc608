#pragma once
// Moves a chest drawn in the UI by its skeletal animation's track 0: "rung"
// shakes it on its base, "mo" pops it open with a short swell; anything else
// (or nothing) leaves it at rest. The skeleton itself draws nothing here (it
// names no sprite): it keeps the animations, their timing and their events.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ChestPose : public eng::Behaviour<ChestPose> {
public:
    float shakeDegrees = 7.0f;  // "rung": the swing each way
    float shakeRate = 9.0f;     // swings a second
    float openSwell = 0.18f;    // "mo": the extra scale at its peak

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::Vector3 restScale_{1, 1, 1};
    float restRotation_ = 0;
};
