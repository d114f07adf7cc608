#include "tests/support/RunScene.h"

#include "combat/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"

namespace test {

namespace {

void AddStandIns(scenes::GamePlayBuild& b, const RunStandIns& s) {
    if (s.cameraSize > 0.0f) {
        b.camera = eng::NewObject("Main Camera");
        b.camera->tag = "MainCamera";
        b.camera->transform().localPosition = {0, 0, -10};
        b.camera->AddComponent<eng::Camera>()->orthographicSize = s.cameraSize;
    }
    b.hub = eng::NewObject("GameController");
    b.game = b.hub->AddComponent<GameController>();
    b.ui = eng::NewUiRoot("GamePlayUI", 0);
    if (s.projectiles) {
        b.projectiles = eng::NewObject("Projectiles");
        b.game->projectileParent = b.projectiles;
    }
    b.ship = eng::NewObject("Ship");
    b.ship->tag = "Player";
    b.ship->transform().localPosition = s.shipAt;
    // With a radius of zero there is no collider, and shipTrigger has no effect.
    if (s.shipRadius > 0.0f) b.ship->AddComponent<eng::CircleCollider2D>(s.shipRadius)->isTrigger = s.shipTrigger;
}

}  // namespace

RunSections DefaultRunSections() { return {scenes::AddRunCore, scenes::AddShip, scenes::AddRunScreen}; }

scenes::GamePlayBuild BuildRunScene(HeadlessWorld& hw, const RunSceneOptions& options) {
    // Lives outside the builder, which captures by reference; this works because BuildScene
    // activates the scene before it returns.
    scenes::GamePlayBuild made;
    hw.BuildScene("GamePlay", [&] {
        scenes::GamePlayBuild b;
        if (options.standIns) AddStandIns(b, *options.standIns);
        for (scenes::GamePlaySection section : options.sections) section(b);
        if (options.more) options.more(b);
        // Copied last, so it also holds what the sections and the test's additions put on the
        // build.
        made = b;
    });
    return made;
}

scenes::GamePlayBuild BuildRunScene(HeadlessWorld& hw, const RunMore& more) {
    return BuildRunScene(hw, RunSceneOptions{.standIns = std::nullopt, .sections = DefaultRunSections(), .more = more});
}

void BuildWholeRunScene(HeadlessWorld& hw) { hw.BuildScene("GamePlay", scenes::BuildGamePlay); }

}  // namespace test
