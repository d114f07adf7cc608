#pragma once
// A node pickup: dropped where an enemy died, it waits timeToAllow seconds,
// then glides to the pulse table's lowest free slot and lights it. The run's
// pause does not stop it; a time scale of 0 does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Pulse : public eng::Behaviour<Pulse> {
public:
    // The smoothing time is frame time * speed; below this it is held here so
    // a frame at time scale 0 cannot divide by zero.
    static constexpr float kMinSmoothTime = 1e-4f;

    float speed = 10.0f;
    float timeToAllow = 0.5f;
    eng::Vector2 velocity;
    float randomScale = 1.0f;
    bool allowMove = false;
    eng::Vector2 targetPosition;
    bool tutorial = false;
    int j = 0;  // tutorial: the slot to search from

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void AllowMove() { allowMove = true; }
    // One step of the glide towards target over dt seconds (scaled); true once arrived.
    bool Glide(eng::Vector2 target, float dt);
};
