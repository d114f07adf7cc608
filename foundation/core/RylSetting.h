#pragma once
// Scene component: pins the frame rate the game is tuned for.
#include "engine/core/Component.h"
#include "engine/core/World.h"

class RylSetting : public eng::Behaviour<RylSetting> {
public:
    void Start() override { eng::World::Current()->targetFrameRate = 60; }
};
