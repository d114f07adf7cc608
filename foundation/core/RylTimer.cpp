/*
 * Samples the world's delta on waking and again on each update, so readers share one stored value.
 */
#include "foundation/core/RylTimer.h"

#include "engine/core/World.h"

void RylTimer::Awake() {
    if (!AwakeSingleton()) return;
    Refresh();
}

void RylTimer::Update() { Refresh(); }

void RylTimer::Refresh() {
    eng::World* w = eng::World::Current();
    _deltaTime = w->deltaTime();
    // A target of 0 or less counts as 60, which keeps the divisor positive.
    const int fps = w->targetFrameRate > 0 ? w->targetFrameRate : 60;
    _deltaFrameCount = _deltaTime / (1.0f / static_cast<float>(fps));
}
