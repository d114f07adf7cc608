#pragma once
// A drifting cloud or planet: on every take from the pool it draws a scale and
// a drift time, drifts 80 units left and down, and goes back to the pool the
// first frame it is out of view - never in its first 15 s, so an item that
// starts above the view has time to drift in.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class TweenPosition;
}

class BackgroundItem : public eng::Behaviour<BackgroundItem> {
public:
    bool cloud = false;  // scene: a cloud rather than a planet
    eng::Handle<eng::TweenPosition> tweenPosition;
    eng::Vector3 currentPosition;  // the drift's end point
    float randomScale = 1, randomSpeed = 100;
    bool allowDestroy = false;

    static constexpr float kDrift = 80.0f;
    static constexpr float kGrace = 15.0f;

    // Starts the drift from the item's current position (called at every spawn).
    void Spawned();
    void AllowDestroy() { allowDestroy = true; }
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;
};
