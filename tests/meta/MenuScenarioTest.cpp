// The whole first loop with the built-in player: boot, the tutorial,
// the free first run, the menu, the map, and a run paid with 5 energy.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/Scenes.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunInstances.h"

namespace {

TEST(MenuScenario, FirstRunThenTheMenuThenAPaidRun) {
    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::WithPhysics physics(hw);  // the tutorial's battle is fought
    hw.clock().Set(*eng::DateTime::FromParts(2027, 1, 5, 9, 0, 0));
    eng::Input input(hw.world());
    eng::Ui ui(hw.world());
    ui.AttachInput(input);
    eng::LogCapture log;

    scenes::RegisterAll(hw.world());
    autoplay::Start(autoplay::DefaultTasks());
    ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kBoot));
    ASSERT_TRUE(hw.StepUntil([&] { return hw.world().activeScene() == scenes::kGamePlay; }, 60 * 240));
    hw.StepSeconds(3);
    ASSERT_NE(GameUIController::Instance.Get(), nullptr);
    const int energy = PlayerData::Energy;  // the first run is free
    GameUIController::Instance->LevelComplete(RunResult::Dead);
    ASSERT_TRUE(hw.StepUntil([&] { return hw.world().activeScene() == scenes::kGameMenu; }, 60 * 20));

    // The player opens the map, picks the open world and pays for the run.
    ASSERT_TRUE(hw.StepUntil([&] { return hw.world().activeScene() == scenes::kGamePlay; }, 60 * 20));
    EXPECT_EQ(PlayerData::Energy.Get(), energy - 5);
    EXPECT_TRUE(log.Contains("menu: start"));
    EXPECT_TRUE(log.Contains("menu: panel map open"));
    EXPECT_TRUE(log.Contains("map: play chapter=1 energy=" + std::to_string(energy - 5)));
    hw.StepSeconds(3);
    EXPECT_EQ(log.Count("run: start chapter=1 wave=1 new=1 ship=1"), 2);
    EXPECT_EQ(GameData::PlayButtonClicked.Get(), 1);
    test::ResetRunInstances();
}

}  // namespace
