// The run screen wired as the run scene builds it (the run hub, the ship and
// the run screen, without the other sections).
#include <gtest/gtest.h>

#include <cstdlib>

#include "combat/GameController.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"
#include "tests/support/Shots.h"

namespace {

class GameUIControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        PlayerData::Coin = 1000;
        PlayerData::Gem = 50;
    }
    void TearDown() override {
        test::ResetRunInstances();
    }

    GameUIController* Build() {
        build = test::BuildRunScene(hw);
        hw.Step();
        return GameUIController::Instance.Get();
    }
    eng::GameObject* Find(const std::string& name) { return eng::FindObjectByName(name); }
    void Click(const std::string& path) {
        eng::GameObject* g = eng::FindObjectByName(path);
        ASSERT_NE(g, nullptr) << path;
        g->GetComponent<eng::Button>()->Click();
    }
    void ResumedRunAt(int wave) {
        GameData::NewGame = 0;
        GameData::GameWave = wave;
        PlayerData::CoinClear = 120;
        PlayerData::GemClear = 4;
        GameData::BossKilled = 3;
        GameData::Chapter = 0;
    }

    test::HeadlessWorld hw;
    scenes::GamePlayBuild build;
    eng::LogCapture log;
};

TEST_F(GameUIControllerTest, NewRunOpensTheFirstPickAfterHalfASecondAndResumeStartsAtOnce) {
    GameData::NewGame = 1;
    GameUIController* ui = Build();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->startNewLevel);
    EXPECT_FALSE(ui->allowMoveControl);
    hw.StepSeconds(0.4);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    hw.StepSeconds(0.2);
    // No roulette in this scene: the first pick goes straight to the table.
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameController::Instance->isPausing);
    ui->OnTapToContinueButton();
    EXPECT_EQ(GameData::NewGame.Get(), 0);
    EXPECT_FALSE(GameController::Instance->isPausing);
    EXPECT_TRUE(ui->allowMoveControl);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);

    GameController::Instance = nullptr;
    GameUIController::Instance = nullptr;
    ResumedRunAt(7);
    ui = Build();
    EXPECT_FALSE(GameController::Instance->isPausing);
    EXPECT_TRUE(ui->allowMoveControl);
    EXPECT_FALSE(ui->startNewLevel);
}

TEST_F(GameUIControllerTest, PausePanelShowsAtTimeScaleZeroAndHomeCreditsNothing) {
    ResumedRunAt(7);
    GameUIController* ui = Build();
    auto* panel = Find("PausePanel")->GetComponent<eng::Panel>();
    EXPECT_EQ(panel->alpha, 0.0f);
    Click("PauseButton");
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameController::Instance->isPausing);
    EXPECT_FALSE(ui->allowMoveControl);
    hw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
    Click("ResumeButton");
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameController::Instance->isPausing);
    hw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->alpha, 0.0f);

    // Pausing over a pause that was already on (the continue offer of a dead
    // ship) gives it back on resume, with the controls as they were.
    GameController::Instance->isPausing = true;
    ui->allowMoveControl = false;
    Click("PauseButton");
    Click("PauseButton");
    Click("ResumeButton");
    EXPECT_TRUE(GameController::Instance->isPausing);
    EXPECT_FALSE(ui->allowMoveControl);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    GameController::Instance->isPausing = false;

    Click("PauseButton");
    Click("HomeButton");
    Click("HomeButton");
    EXPECT_EQ(log.Count("run: end result=home wave=7 coins=0 gems=0"), 1);
    EXPECT_EQ(log.Count("run: end"), 1);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(GameData::NewGame.Get(), 1);
    EXPECT_EQ(PlayerData::Coin.Get(), 1000);
    EXPECT_EQ(PlayerData::CoinClear.Get(), 0);  // the run is reset: the next Play starts anew
}

TEST_F(GameUIControllerTest, RunEndReachedFromTwoPathsCreditsAndLogsOnce) {
    ResumedRunAt(40);
    GameData::PlayButtonClicked = 4;
    GameUIController* ui = Build();
    ui->LevelComplete(RunResult::Complete);  // the last boss dies
    ui->LevelComplete(RunResult::Declined);  // and the continue offer runs out
    EXPECT_TRUE(GameController::Instance->isPausing);
    EXPECT_EQ(log.Count("run: end"), 1);
    EXPECT_EQ(log.Count("run: LevelComplete again, ignored result=declined"), 1);
    const runend::Rewards& r = ui->runEnd().rewards();
    EXPECT_EQ(r.coinBonus, 399);
    EXPECT_TRUE(r.gemBonus >= 3 && r.gemBonus <= 6);
    EXPECT_EQ(PlayerData::Coin.Get(), 1000 + 120 + 399);
    EXPECT_EQ(PlayerData::Gem.Get(), 50 + 4 + r.gemBonus);
    EXPECT_TRUE(log.Contains("run: end result=complete wave=40 coins=519 gems=" + std::to_string(4 + r.gemBonus)));
    // The four lines of the result panel, and the saved run is over.
    EXPECT_EQ(build.ui->transform().Find("UIVertical/Strip/LevelComplete/Frame/RewardGrid")->childCount(), 4);
    EXPECT_EQ(GameData::NewGame.Get(), 1);
    EXPECT_EQ(GameData::WatchFreeUpgradeShip.Get(), 1);
    // The claim button leaves without a second credit or line.
    Click("ClaimButton");
    EXPECT_EQ(log.Count("run: end"), 1);
    EXPECT_EQ(PlayerData::Coin.Get(), 1000 + 120 + 399);
}

TEST_F(GameUIControllerTest, EveryThirdPlayRatesFirstAndCreditsWhenTheRatingCloses) {
    ResumedRunAt(7);
    GameData::PlayButtonClicked = 6;
    GameData::Rated = 0;
    GameUIController* ui = Build();
    ui->LevelComplete(RunResult::Dead);
    ASSERT_TRUE(ui->ratePanel && ui->ratePanel->activeSelf());
    EXPECT_EQ(PlayerData::Coin.Get(), 1000);
    EXPECT_EQ(log.Count("run: end"), 0);
    auto* later = Find("LaterButton")->GetComponent<eng::Button>();
    later->Click();
    later->Click();
    EXPECT_FALSE(ui->ratePanel->activeSelf());
    EXPECT_EQ(PlayerData::Coin.Get(), 1000 + 120 + 69);
    EXPECT_EQ(log.Count("run: end result=dead wave=7 coins=189"), 1);
}

}  // namespace

// Pictures of the HUD, the pause panel, the rating panel and the result panel
// at 1280 x 720, for looking at: run with --gtest_also_run_disabled_tests and
// PULSEWING_SHOTS=DIR.
#include "art/ArtBook.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

namespace {

TEST_F(GameUIControllerTest, DISABLED_Screenshots) {
    test::ShotRig shots(hw);
    eng::Renderer& renderer = shots.renderer;
    const std::string& out = shots.out;
    ResumedRunAt(40);
    GameData::PlayButtonClicked = 3;
    GameData::Rated = 0;
    GameUIController* ui = Build();
    ui->GetCoin(120);
    hw.Step(30);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/hud.png"));
    ui->OnPauseButton();
    hw.Step(30);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/pause.png"));
    ui->OnResumeButton();
    hw.Step(30);
    ui->LevelComplete(RunResult::Complete);
    hw.Step(30);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/rate.png"));
    ui->OnLaterButton();
    hw.StepSeconds(2);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/result.png"));
}

}  // namespace

#include "tests/support/BridgeFixture.h"

namespace {

// The double reward by rewarded video: the same amounts once more, once, and
// only when the video was watched to the end.
TEST(GameUIControllerVideo, DoubleRewardCreditsTheSameAmountsOnceAfterAWatchedVideo) {
    test::BridgeLaunch launch;
    GameData::TutorialPlay = 0;
    GameData::NewGame = 0;
    GameData::GameWave = 7;
    GameData::Chapter = 0;
    GameData::BossKilled = 0;
    PlayerData::CoinClear = 100;
    PlayerData::GemClear = 0;
    PlayerData::Coin = 0;
    PlayerData::Gem = 0;
    test::BuildRunScene(launch.hw);
    launch.hw.Step();
    GameUIController* ui = GameUIController::Instance.Get();
    ASSERT_NE(ui, nullptr);
    ui->LevelComplete(RunResult::Dead);
    EXPECT_EQ(PlayerData::Coin.Get(), 169);

    // A video that is closed early grants nothing.
    launch.fakes.ads.rewarded.loaded = true;
    ui->DoubleReward();
    launch.fakes.ads.rewarded.FinishOnWorker(false);
    launch.hw.Step(5);
    EXPECT_EQ(PlayerData::Coin.Get(), 169);
    EXPECT_FALSE(ui->runEnd().doubled());

    launch.fakes.ads.rewarded.loaded = true;
    ui->DoubleReward();
    launch.fakes.ads.rewarded.FinishOnWorker(true);
    launch.hw.Step(5);
    EXPECT_EQ(PlayerData::Coin.Get(), 338);
    EXPECT_TRUE(ui->runEnd().doubled());
    launch.fakes.ads.rewarded.loaded = true;
    ui->DoubleReward();  // a second tap on the way out pays nothing
    launch.fakes.ads.rewarded.FinishOnWorker(true);
    launch.hw.Step(5);
    EXPECT_EQ(PlayerData::Coin.Get(), 338);
    test::ResetRunInstances();
}

}  // namespace
