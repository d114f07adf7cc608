#pragma once
// The holder of the ability visuals around the ship: it trails the ship in
// fixed steps and settles `delay` units above it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class PlayerAbilities : public eng::Behaviour<PlayerAbilities> {
public:
    eng::Handle<eng::GameObject> abilityList;
    eng::Handle<eng::GameObject> target;
    float xPos = 0, yPos = 0, delay = 0, speed = 0;
    eng::Handle<eng::GameObject> burningCircuit, relativityField, repulsiveForce, electricalAnomoly,
        invicibilityCore;

    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const eng::CloneMap& map) override;
};
