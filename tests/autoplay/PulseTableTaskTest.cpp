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
#include "tests/support/RunScene.h"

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
        test::BuildWholeRunScene(hw);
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

TEST_F(PulseTableTaskTest, NodesAreMovedToTheBottomRowsBeforeTheOverlayCloses) {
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
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(table->model().IsLit(PulseTableModel::Slot(3, c))) << c;
}

// A pickup lights the top row; the built-in player opens the table through
// its button, moves the node down and lets the run go on.
TEST_F(PulseTableTaskTest, APickedUpNodeIsMovedThroughTheTableButton) {
    BuildRun();
    ASSERT_TRUE(hw.StepUntil([&] { return OverlayOpen(); }, 600));
    ASSERT_TRUE(hw.StepUntil([&] { return !OverlayOpen(); }, 600));
    DotsController* table = DotsController::Instance.Get();
    ASSERT_TRUE(table->model().IsLit(PulseTableModel::Slot(3, 4)));
    table->AddDot();
    ASSERT_TRUE(table->model().IsLit(0));
    ASSERT_TRUE(hw.StepUntil([&] { return OverlayOpen(); }, 600));
    ASSERT_TRUE(hw.StepUntil([&] { return !OverlayOpen(); }, 600));
    EXPECT_FALSE(table->model().IsLit(0));
    EXPECT_TRUE(table->model().IsLit(PulseTableModel::Slot(3, 5)));
    EXPECT_EQ(table->model().LitCount(), 6);
    EXPECT_FALSE(GameController::Instance->isPausing);
}

TEST(PulseTableTaskRule, BottomRowThenTheRowAboveAndNoMoreThanSixteen) {
    using M = PulseTableModel;
    struct Case {
        int nodes;
        int lastWanted;  // the highest-numbered wanted slot, -1 for none
        int count;
    } cases[] = {{0, -1, 0}, {1, M::Slot(3, 0), 1}, {8, M::Slot(3, 7), 8}, {9, M::Slot(3, 7), 9},
                 {16, M::Slot(3, 7), 16}, {20, M::Slot(3, 7), 16}};
    for (const Case& c : cases) {
        const M::Layout want = autoplay::WantedLayout(c.nodes);
        int n = 0, last = -1;
        for (int s = 0; s < M::kSlots; ++s)
            if (want[static_cast<size_t>(s)]) ++n, last = s;
        EXPECT_EQ(n, c.count) << c.nodes;
        EXPECT_EQ(last, c.lastWanted) << c.nodes;
    }
    EXPECT_TRUE(autoplay::WantedLayout(9)[static_cast<size_t>(M::Slot(2, 0))]);
}

TEST(PulseTableTaskRule, PlacesSpareNodesFirstThenTakesOffWhatIsNotWanted) {
    using M = PulseTableModel;
    M m(4);
    m.SetLayout(M::DefaultLayout());  // the top row, columns 0 to 4
    m.LightLayout();
    EXPECT_EQ(autoplay::NextSlotToTap(m), 0);  // nothing spare: take one off
    ASSERT_EQ(m.DotSelect(0), M::Tap::TookOff);
    EXPECT_EQ(autoplay::NextSlotToTap(m), M::Slot(3, 0));  // and put it down below
    // Walked to the end, the table holds the wanted layout and nothing is left to move.
    for (int i = 0; i < 20; ++i)
        if (auto s = autoplay::NextSlotToTap(m)) m.DotSelect(*s);
    EXPECT_EQ(autoplay::NextSlotToTap(m), std::nullopt);
    EXPECT_EQ(m.layout(), autoplay::WantedLayout(5));
    // A full pile keeps a node that cannot be taken off where it is.
    M full(0);
    full.SetLayout(M::DefaultLayout());
    full.LightLayout();
    EXPECT_EQ(autoplay::NextSlotToTap(full), std::nullopt);
}

}  // namespace
