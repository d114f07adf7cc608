#pragma once
// A camera that trails a target: each fixed step it closes `speed` of the
// distance per second and settles with the target `delay` below its centre.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class LookCamera : public eng::Behaviour<LookCamera> {
public:
    bool followPlayer = false;  // follow the run's ship rather than target
    eng::Handle<eng::GameObject> target;
    float xPos = 0, yPos = 0;
    float delay = 0;   // scene: the aim point's height above the target
    float speed = 2;   // scene: follow gain per second

    void FixedUpdate() override;
    void RemapReferences(const eng::CloneMap& map) override;
};
