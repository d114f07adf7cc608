// The built-in player in the run scene: it closes the pulse-table overlay of a
// new run through pointer events, and places spare nodes first.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/PulseTableTask.h"
#include "combat/GameController.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/pulse/DotsController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class PulseTableTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        ui.AttachInput(input);
    }
    void TearDown() override { scenes::ClearGamePlayHooks(); }

    void BuildRun() {
        scenes::AddGamePlayHook([](scenes::GamePlayBuild&) { autoplay::Attach(); });
        hw.BuildScene("GamePlay", scenes::BuildGamePlay);
    }
    bool OverlayOpen() {
        GameUIController* gui = GameUIController::Instance.Get();
        return gui && gui->pulseTableBg && gui->pulseTableBg->activeInHierarchy();
    }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
};

TEST_F(PulseTableTaskTest, ANewRunsOverlayIsClosedThroughTheContinueButton) {
    BuildRun();
    ASSERT_TRUE(hw.StepUntil([&] { return OverlayOpen(); }, 600));
    EXPECT_EQ(GameData::NewGame, 1);
    ASSERT_TRUE(hw.StepUntil([&] { return !OverlayOpen(); }, 600));
    EXPECT_EQ(GameData::NewGame, 0);
    EXPECT_FALSE(GameController::Instance->isPausing);
    int fired = 0;
    GameController::Instance->dotScanRun->OnPlayGroup.AddListener([&](int, const std::string&) { ++fired; });
    hw.StepSeconds(2);
    EXPECT_GE(fired, 2);
}

TEST_F(PulseTableTaskTest, SpareNodesArePlacedBeforeTheOverlayCloses) {
    BuildRun();
    ASSERT_TRUE(hw.StepUntil([&] { return OverlayOpen(); }, 600));
    DotsController* table = DotsController::Instance.Get();
    // Two nodes back in the pile, as a player who took them off would leave them.
    table->Select(0, false, false);
    table->Select(1, false, false);
    ASSERT_EQ(table->model().ShownTokens(), 2);
    ASSERT_TRUE(hw.StepUntil([&] { return !OverlayOpen(); }, 600));
    EXPECT_EQ(table->model().ShownTokens(), 0);
    EXPECT_EQ(table->model().LitCount(), 5);
    EXPECT_TRUE(table->model().IsLit(0));  // the emptiest columns first
    EXPECT_TRUE(table->model().IsLit(1));
}

TEST(PulseTableTaskRule, TheEmptiestColumnGetsTheNextNodeInItsFirstEmptyRow) {
    PulseTableModel m;
    EXPECT_EQ(autoplay::SlotForSpare(m), 0);
    m.SetLayout(PulseTableModel::DefaultLayout());
    m.LightLayout();
    EXPECT_EQ(autoplay::SlotForSpare(m), 5);
    PulseTableModel::Layout row0{};
    for (int c = 0; c < 8; ++c) row0[static_cast<size_t>(c)] = true;
    PulseTableModel r;
    r.SetLayout(row0);
    r.LightLayout();
    EXPECT_EQ(autoplay::SlotForSpare(r), 8);
    PulseTableModel::Layout all;
    all.fill(true);
    PulseTableModel f;
    f.SetLayout(all);
    f.LightLayout();
    EXPECT_EQ(autoplay::SlotForSpare(f), std::nullopt);
}

}  // namespace
