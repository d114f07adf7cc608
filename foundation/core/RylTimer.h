#pragma once
// Republishes the frame delta for the shot-pattern waits: seconds of scaled game
// time, and the same delta counted in frames of the target frame rate (1.0 for
// a 1/60 s frame at 60 fps). It follows the engine's time scale only; the run's
// pause flag is not its business.
#include "foundation/core/SingletonComponent.h"

class RylTimer : public SingletonComponent<RylTimer> {
public:
    void Awake() override;
    void Update() override;

    float getDeltaTime() const { return _deltaTime; }
    float getDeltaFrameCount() const { return _deltaFrameCount; }

private:
    void Refresh();

    float _deltaTime = 0.0f;
    float _deltaFrameCount = 0.0f;
};
