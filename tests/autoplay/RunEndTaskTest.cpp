#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/RunEndTask.h"
#include "combat/GameController.h"
#include "combat/reward/RewardPanels.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

TEST(RunEndTask, ClosesTheRatingAndLeavesTheResultPanelByItsTaps) {
    test::HeadlessWorld hw;
    eng::Input input(hw.world());
    eng::Ui ui(hw.world());
    ui.AttachInput(input);
    eng::LogCapture log;
    GameData::TutorialPlay = 0;
    GameData::NewGame = 0;
    GameData::GameWave = 12;
    GameData::PlayButtonClicked = 9;
    GameData::Rated = 0;
    PlayerData::CoinClear = 300;
    test::BuildRunScene(hw, [](scenes::GamePlayBuild&) {
        auto* player = eng::NewObject("AutoPlayer")->AddComponent<autoplay::AutoPlayer>();
        player->tasks = {autoplay::MakeRunEndTask()};
    });
    hw.Step(10);
    GameUIController* screen = GameUIController::Instance.Get();
    ASSERT_NE(screen, nullptr);
    screen->LevelComplete(RunResult::Dead);
    EXPECT_EQ(screen->runEnd().stage(), runend::RunEnd::Stage::Rating);
    ASSERT_TRUE(hw.StepUntil([&] { return screen->runEnd().stage() == runend::RunEnd::Stage::Left; }, 600));
    EXPECT_TRUE(screen->runEnd().credited());
    EXPECT_EQ(log.Count("run: end result=dead wave=12"), 1);
    EXPECT_EQ(log.Count("run: end"), 1);
    EXPECT_EQ(GameData::NewGame.Get(), 1);
    test::ResetRunInstances();
}

TEST(RunEndTask, ABossGiftOpenInTheFrameTheRunEndsIsTakenFirstAndTheResultIsLeft) {
    test::HeadlessWorld hw;
    eng::Input input(hw.world());
    eng::Ui ui(hw.world());
    ui.AttachInput(input);
    eng::LogCapture log;
    GameData::TutorialPlay = 0;
    GameData::NewGame = 0;
    GameData::GameWave = 30;
    GameData::Rated = 1;
    test::BuildRunScene(hw, [](scenes::GamePlayBuild& b) {
        scenes::AddRewardPanels(b);
        eng::NewObject("AutoPlayer")->AddComponent<autoplay::AutoPlayer>()->tasks = autoplay::DefaultTasks();
    });
    hw.Step(10);
    GameUIController* screen = GameUIController::Instance.Get();
    SpecialGiftController* gift = SpecialGiftController::Instance.Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(gift, nullptr);
    // The ship's last death and the boss's in one frame: the gift's dim lies over the result panel.
    gift->Show();
    screen->LevelComplete(RunResult::Dead);
    ASSERT_TRUE(hw.StepUntil([&] { return screen->runEnd().stage() == runend::RunEnd::Stage::Left; }, 1200));
    EXPECT_EQ(log.Count("gift: taken"), 1);
    EXPECT_EQ(log.Count("run: end result=dead wave=30"), 1);
    test::ResetRunInstances();
}

}  // namespace
