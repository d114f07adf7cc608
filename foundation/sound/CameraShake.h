#pragma once
// Shakes the camera it sits on: for `duration` seconds of game time the
// camera's local position jumps to a random point within `magnitude` of its
// parent's origin each frame, then goes back to where it was when the
// component started. A shake started during another restarts the shared
// elapsed time; each ends at its own duration.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CameraShake : public eng::Behaviour<CameraShake> {
public:
    float duration = 0.3f;
    float magnitude = 0.25f;
    eng::Vector3 pos;
    float elapsed = 0.0f;

    void Start() override;
    void StartShake();
    void CameraLevelUpShake();

private:
    eng::Routine Shake(float d, float m);
};
