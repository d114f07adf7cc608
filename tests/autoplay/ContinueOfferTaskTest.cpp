// The built-in player at the continue offer: it asks for the rewarded video
// once, and declines when none shows.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "combat/hud/DieCounter.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunScene.h"

namespace {

// The world is declared before the input and the UI because both are built from hw.world(), and
// C++ destroys members in reverse, so neither outlives it.
class ContinueOfferTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;  // a resumed run: no roulette, no overlay
        GameData::GameWave = 3;
        GameData::DieCounterCount = 0;
        ui.AttachInput(input);
    }
    // Hooks are registered through free functions, not held by the fixture. One left behind would
    // attach the player to the next run scene a later test builds.
    void TearDown() override { scenes::ClearGamePlayHooks(); }

    GameUIController* BuildRun() {
        // The hook must be added before the scene is built, since it is the build that calls it.
        scenes::AddGamePlayHook([](scenes::GamePlayBuild&) { autoplay::Attach(); });
        test::BuildWholeRunScene(hw);
        hw.Step(5);
        return GameUIController::Instance.Get();
    }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
};

TEST_F(ContinueOfferTaskTest, WithNoVideoReadyItDeclinesOnceTheButtonShows) {
    GameUIController* gui = BuildRun();
    ASSERT_NE(gui, nullptr);
    eng::LogCapture log;
    gui->ActiveDieCounter();
    ASSERT_TRUE(gui->diePanel);
    ASSERT_TRUE(hw.StepUntil([&] { return gui->runEnd().ended(); }, 60 * 12));
    EXPECT_TRUE(log.Contains("result=declined"));
    // Declined as soon as it could, not by the countdown running out.
    EXPECT_LT(hw.world().time(), 9.0);
    // Declining leaves the counter alone; the revive in the next test raises it to 1.
    EXPECT_EQ(GameData::DieCounterCount, 0);
}

TEST_F(ContinueOfferTaskTest, AReadyVideoIsWatchedAndRevives) {
    GameUIController* gui = BuildRun();
    ASSERT_NE(gui, nullptr);
    fakes.ads.CompleteInitOnWorker();
    hw.Step(5);
    // Marked as loaded before the offer opens, so the offer finds a video ready from its first
    // frame.
    fakes.ads.rewarded.loaded = true;
    gui->ActiveDieCounter();
    ASSERT_TRUE(hw.StepUntil([&] { return fakes.ads.rewarded.shows > 0; }, 120));
    // Fetched while the panel still exists. Once the panel has gone, as awaited below, this
    // pointer must not be used.
    DieCounter* die = gui->diePanel->GetComponent<DieCounter>();
    EXPECT_EQ(die->offer().state(), hud::ContinueOffer::State::WatchingVideo);
    fakes.ads.rewarded.FinishOnWorker(true);
    // The finished video takes effect during later frames, so the test steps until the panel is
    // gone and checks the counter only then.
    ASSERT_TRUE(hw.StepUntil([&] { return !gui->diePanel; }, 120));
    EXPECT_EQ(GameData::DieCounterCount, 1);
    EXPECT_FALSE(gui->runEnd().ended());
}

}  // namespace
