// The first launch with the built-in player: boot, the tutorial as its hints
// guide, the first run, and the menu after it.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "scenes/Scenes.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunInstances.h"

namespace {

TEST(FirstLaunch, BootTutorialFirstRunThenTheMenu) {
    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::WithPhysics physics(hw);  // the tutorial's battle is fought
    eng::Input input(hw.world());
    eng::Ui ui(hw.world());
    ui.AttachInput(input);
    eng::LogCapture log;
    ASSERT_EQ(GameData::TutorialPlay.Get(), 1);  // a fresh folder

    scenes::RegisterAll(hw.world());
    autoplay::Start(autoplay::DefaultTasks());
    ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kBoot));
    ASSERT_TRUE(hw.StepUntil([&] { return hw.world().activeScene() == scenes::kGamePlay; }, 60 * 240));
    EXPECT_EQ(GameData::TutorialPlay.Get(), 0);  // the tutorial's portal leaves it so
    EXPECT_EQ(log.Count("tutorial: end"), 1);
    hw.StepSeconds(3);  // the fader has uncovered the run
    EXPECT_EQ(log.Count("run: start chapter=1 wave=1 new=1 ship=1"), 1);
    EXPECT_EQ(log.Count("run: start"), 1);  // the tutorial's battle is no run

    // The run ends; the player leaves the result panel for the menu.
    GameUIController* run = GameUIController::Instance.Get();
    ASSERT_NE(run, nullptr);
    run->LevelComplete(RunResult::Dead);
    ASSERT_TRUE(hw.StepUntil([&] { return hw.world().activeScene() == scenes::kGameMenu; }, 60 * 20));
    for (const char* scene : {"boot", "TutorialOld", "GamePlay", "GameMenu"})
        EXPECT_EQ(log.Count(std::string("scene: ") + scene), 1) << scene;
    test::ResetRunInstances();
}

}  // namespace
