#pragma once
// The run's "stats:" debug line every 5 s of scaled run time: the wave, the
// live enemies and bullets, and the ship's level and hit points.
#include "engine/core/Component.h"

class RunStats : public eng::Behaviour<RunStats> {
public:
    float period = 5.0f;

    void Update() override;

private:
    float time_ = 0.0f;
    float next_ = 5.0f;
};
