/*
 * Ends a run directly on its screen and checks that the built-in player gets past whatever lies
 * over the result panel until the run-end flow reaches Left. A test constructs RunEnd, writes its
 * saved values, then calls Build, which makes the scene and fetches the screen that LeavesWithin
 * polls. The player is placed by the callback given to Build, with the run-end task alone or with
 * the default tasks.
 */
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

// The run scene with the built-in player and the taps it makes. Saved values
// the run reads go in between the world (a fresh store) and Build.
struct RunEnd {
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
    eng::LogCapture log;
    // Null until Build has run. LeavesWithin dereferences it unchecked, so the tests assert it
    // first.
    GameUIController* screen = nullptr;

    RunEnd() { ui.AttachInput(input); }
    // The destructor body runs before the members are destroyed, so the world still exists during
    // the reset.
    ~RunEnd() { test::ResetRunInstances(); }
    void Build(int wave, const test::RunMore& more) {
        // These three are overwritten here; a test that sets them before Build loses its values.
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        GameData::GameWave = wave;
        test::BuildRunScene(hw, more);
        hw.Step(10);
        screen = GameUIController::Instance.Get();
    }
    bool LeavesWithin(int frames) {
        return hw.StepUntil([&] { return screen->runEnd().stage() == runend::RunEnd::Stage::Left; }, frames);
    }
};

TEST(RunEndTask, ClosesTheRatingAndLeavesTheResultPanelByItsTaps) {
    RunEnd run;
    GameData::PlayButtonClicked = 9;
    // With 9 plays and no rating yet, ending the run stops at the Rating stage first. The gift
    // test sets Rated to 1 instead.
    GameData::Rated = 0;
    PlayerData::CoinClear = 300;
    run.Build(12, [](scenes::GamePlayBuild&) {
        auto* player = eng::NewObject("AutoPlayer")->AddComponent<autoplay::AutoPlayer>();
        player->tasks = {autoplay::MakeRunEndTask()};
    });
    GameUIController* screen = run.screen;
    ASSERT_NE(screen, nullptr);
    screen->LevelComplete(RunResult::Dead);
    EXPECT_EQ(screen->runEnd().stage(), runend::RunEnd::Stage::Rating);
    ASSERT_TRUE(run.LeavesWithin(600));
    EXPECT_TRUE(screen->runEnd().credited());
    EXPECT_EQ(run.log.Count("run: end result=dead wave=12"), 1);
    EXPECT_EQ(run.log.Count("run: end"), 1);
    // Build wrote 0, so the 1 comes from the end of the run.
    EXPECT_EQ(GameData::NewGame.Get(), 1);
}

TEST(RunEndTask, ABossGiftOpenInTheFrameTheRunEndsIsTakenFirstAndTheResultIsLeft) {
    RunEnd run;
    GameData::Rated = 1;
    run.Build(30, [](scenes::GamePlayBuild& b) {
        // Without these panels there would be no gift controller to fetch below.
        scenes::AddRewardPanels(b);
        eng::NewObject("AutoPlayer")->AddComponent<autoplay::AutoPlayer>()->tasks = autoplay::DefaultTasks();
    });
    SpecialGiftController* gift = SpecialGiftController::Instance.Get();
    ASSERT_NE(run.screen, nullptr);
    ASSERT_NE(gift, nullptr);
    // The ship's last death and the boss's in one frame: the gift's dim lies over the result panel.
    gift->Show();
    run.screen->LevelComplete(RunResult::Dead);
    ASSERT_TRUE(run.LeavesWithin(1200));
    EXPECT_EQ(run.log.Count("gift: taken"), 1);
    EXPECT_EQ(run.log.Count("run: end result=dead wave=30"), 1);
}

}  // namespace
