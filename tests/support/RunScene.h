#pragma once
// The one way run tests build the run scene "GamePlay": the run's own
// sections in build order (the core, the ship and the run screen unless the
// test lists others), optionally on stand-ins for the core and the ship, then
// whatever the test adds; or the whole scene as the game builds it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"

namespace test {

using RunSections = std::vector<scenes::GamePlaySection>;
using RunMore = std::function<void(scenes::GamePlayBuild&)>;

// Most run tests: the core, the ship and the run screen.
RunSections DefaultRunSections();

// Stand-ins for the run's core and ship, for tests that want a few sections
// without the rest. Built in this order: a camera, the hub with its
// GameController, the run's UI root, a projectile parent, the ship tagged
// "Player"; each is also put on the build.
struct RunStandIns {
    float cameraSize = 10.0f;          // the camera's half height; 0: no camera
    eng::Vector3 shipAt{0.0f, -6.0f, 0.0f};
    float shipRadius = 0.5f;           // the ship's circle collider; 0: none
    bool shipTrigger = true;           // the circle is a trigger
    bool projectiles = false;          // a projectile parent on the GameController
};

struct RunSceneOptions {
    std::optional<RunStandIns> standIns = std::nullopt;  // none: the sections build the core
    RunSections sections = DefaultRunSections();
    RunMore more = {};  // last, inside the build
};

// Builds and activates "GamePlay" at once; returns what the build made.
scenes::GamePlayBuild BuildRunScene(HeadlessWorld& hw, const RunSceneOptions& options);
scenes::GamePlayBuild BuildRunScene(HeadlessWorld& hw, const RunMore& more = {});

// The whole "GamePlay" scene as the game builds it, its hooks included.
void BuildWholeRunScene(HeadlessWorld& hw);

}  // namespace test
