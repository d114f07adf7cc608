#pragma once
// The run scene most run tests start from: the core, the ship and the run
// screen, then whatever the test adds.
#include <functional>

#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"

namespace test {

// Builds and activates "GamePlay" at once; returns what the build made.
scenes::GamePlayBuild BuildRunScene(HeadlessWorld& hw,
                                    const std::function<void(scenes::GamePlayBuild&)>& more = {});

}  // namespace test
