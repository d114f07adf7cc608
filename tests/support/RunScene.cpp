/*
 * Builds the run scene in a callback and hands its build record out through a captured local.
 */
#include "tests/support/RunScene.h"

namespace test {

scenes::GamePlayBuild BuildRunScene(HeadlessWorld& hw, const std::function<void(scenes::GamePlayBuild&)>& more) {
    scenes::GamePlayBuild made;
    hw.BuildScene("GamePlay", [&] {
        scenes::GamePlayBuild b;
        scenes::AddRunCore(b);
        scenes::AddShip(b);
        scenes::AddRunScreen(b);
        if (more) more(b);
        // Copied last, so it includes whatever `more` changed.
        made = b;
    });
    return made;
}

}  // namespace test
