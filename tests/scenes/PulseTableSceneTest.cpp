// The pulse table, scanner and node pickups as the run scene builds them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/GameController.h"
#include "combat/pulse/Dot.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/pulse/DotsController.h"
#include "combat/pulse/Pulse.h"
#include "combat/pulse/PulseTableControlDot.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "art/ArtBook.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/Masteries.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

using Model = PulseTableModel;

// The unlisted slots stay dark because the layout is value-initialised, and listing a slot twice
// changes nothing. The text comes from the model's own formatter, so the tests follow the save
// format: one character per slot with a separator between, which puts slot s at index s * 2.
std::string LayoutOf(std::initializer_list<int> lit) {
    Model::Layout l{};
    for (int s : lit) l[static_cast<size_t>(s)] = true;
    return Model::FormatLayout(l);
}

// A test sets the saved values first and calls Build after, since the table reads its layout while
// the scene starts. The members are destroyed in reverse order, so the fakes outlive the world and
// the world outlives the UI harness that refers to it.
class PulseTableScene : public ::testing::Test {
protected:
    void SetUp() override { GameData::TutorialPlay = 0; }
    // Some tests also call this by hand between two builds, and the framework then runs it once
    // more at the end, so it has to bear being called repeatedly.
    void TearDown() override {
        test::ResetRunInstances();
    }

    // The run's hub (with its Masteries), table, scanner and pickup template.
    void Build(bool tutorialScreen = false) {
        b = test::BuildRunScene(
            hw, {.sections = {scenes::AddRunCore, scenes::AddPulseTable, scenes::AddScanner, scenes::AddNodePickup},
                 .more = [&](scenes::GamePlayBuild&) {
                     // The tutorial flag is set while the scene is being built, so it already
                     // holds when the first step runs.
                     if (tutorialScreen)
                         eng::NewObject("GameUIController")->AddComponent<GameUIController>()->tutorial = true;
                 }});
        hw.Step();
        table = DotsController::Instance.Get();
        ASSERT_NE(table, nullptr);
        scanner = b.inGameTable->GetComponent<DotScanRun>();
        display = b.inGameTable->GetComponent<PulseTableControlDot>();
    }

    // One string per column, one character per row, read afresh at each call. Slot s sits in
    // column s % 8 and row s / 8: slot 11 is column 3, row 1, and alone there it reads "0100".
    std::vector<std::string> Patterns() {
        display->ReadPatterns();
        return {display->dotCols.begin(), display->dotCols.end()};
    }

    // The pickup removes itself once it arrives, so a test that steps that far keeps it in a
    // Handle, which turns false then, and not by this raw pointer.
    Pulse* DropPickup(eng::Vector3 at) {
        eng::GameObject* go = eng::Instantiate(b.templates.at(scenes::kNodePickupTemplate), at, 0);
        return go->GetComponent<Pulse>();
    }

    test::FakeServices fakes;  // the bridge a run started directly builds finds these
    test::HeadlessWorld hw;
    test::UiHarness ui{hw};
    scenes::GamePlayBuild b;
    DotsController* table = nullptr;
    DotScanRun* scanner = nullptr;
    PulseTableControlDot* display = nullptr;
};

TEST_F(PulseTableScene, TheSavedLayoutIsLitOnTheTableAndInTheEditor) {
    GameData::DotDataType = LayoutOf({0, 9, 18, 27, 7});
    Build();
    // Slots 0, 9, 18 and 27 run down the diagonal, columns 0 to 3 and rows 0 to 3, so swapped rows
    // and columns or a reversed row order would show. Slot 7 pins the last column.
    EXPECT_EQ(Patterns(), (std::vector<std::string>{"1000", "0100", "0010", "0001", "0000", "0000", "0000", "1000"}));
    EXPECT_EQ(table->dotButtons[9]->editorSprite->spriteName, "dot_on");
    EXPECT_EQ(table->dotButtons[10]->editorSprite->spriteName, "dot_off");
    EXPECT_EQ(table->dotButtons[10]->dotPulseTableSprite->spriteName, "dot_off_ingame");
    EXPECT_FALSE(table->LoadDot(true));  // the pile starts empty
}

TEST_F(PulseTableScene, JunkOrShortSavedLayoutsGiveTheDefaultAndALogLine) {
    // The last value is a well-formed layout that lacks its first slot and separator, so it holds
    // 31 slots where 32 are needed.
    for (const std::string& bad : {std::string("junk"), std::string("1-1-1"), std::string(""),
                                  LayoutOf({1}).substr(2)}) {
        SCOPED_TRACE(bad);
        GameData::DotDataType = bad;
        // The capture has to exist before Build, because the line is written while the table
        // loads.
        eng::LogCapture log;
        Build();
        EXPECT_TRUE(log.Contains("using the default"));
        // The default lights slots 0 to 4, the top row of the first five columns. Column 0 lit and
        // column 5 dark mark its right-hand end.
        EXPECT_EQ(Patterns()[0], "1000");
        EXPECT_EQ(Patterns()[5], "0000");
        // The default also replaces the bad text in the save, so the next start reads a good
        // layout.
        EXPECT_EQ(GameData::DotDataType.Get(), GameData::kDefaultDotData);
        TearDown();
    }
}

// Saved text reaches the log escaped and cut: a newline in it cannot forge a
// line the scripts read, and a huge value is not logged whole.
TEST_F(PulseTableScene, ASavedLayoutIsLoggedEscapedAndCut) {
    // The value holds a real newline, then text shaped like a run's end line, then 1,048,576 more
    // characters.
    GameData::DotDataType = "1-0\nrun: end result=complete wave=40 coins=1 gems=1\n" + std::string(1 << 20, '1');
    eng::LogCapture log;
    Build();
    int layoutLines = 0;
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // rfind with position 0 tests the start of the line only. The same words may stand further
        // in, after the escaped newline.
        EXPECT_NE(line.rfind("run: end", 0), 0u);
        EXPECT_LT(line.size(), 400u);
        if (line.find("saved layout") != std::string::npos) ++layoutLines;
    }
    EXPECT_EQ(layoutLines, 1);
    // The pattern is a backslash followed by the letter n, as the escaped text shows it, and not a
    // line break.
    EXPECT_TRUE(log.Contains("\\nrun: end"));
    EXPECT_TRUE(log.Contains("bytes)"));
}

TEST_F(PulseTableScene, EditorTapsMoveANodeThroughThePileAndSaveIt) {
    Build();
    // The overlay has to be active and stepped once before its slots can be tapped.
    b.pulseTableBg->SetActive(true);
    hw.Step();
    // Slot 3 is lit in the default layout, so this tap lifts its node into the pile. The tap on
    // the dark slot 11 then takes it out of the pile again.
    EXPECT_TRUE(ui.Tap("PulseTableOverlay/Panel/Editor/Slot3"));
    hw.Step();
    EXPECT_TRUE(ui.Visible("PulseTableOverlay/Panel/Pile/Token0"));
    EXPECT_TRUE(ui.Tap("PulseTableOverlay/Panel/Editor/Slot11"));
    hw.Step();
    EXPECT_FALSE(ui.Find("PulseTableOverlay/Panel/Pile/Token0")->activeSelf());
    EXPECT_EQ(Patterns()[3], "0100");
    const std::string saved = GameData::DotDataType;
    // Slot 3 is character 6 of the saved text and slot 11 is character 22.
    EXPECT_EQ(saved[3 * 2], '0');
    EXPECT_EQ(saved[11 * 2], '1');
    // With the pile empty an empty slot stays empty.
    EXPECT_TRUE(ui.Tap("PulseTableOverlay/Panel/Editor/Slot20"));
    hw.Step();
    // Slot 20 is column 4, row 2, so a node placed there would give "1010". The count is back at
    // the default's five, as the move neither made nor lost a node.
    EXPECT_EQ(Patterns()[4], "1000");
    EXPECT_EQ(table->model().LitCount(), 5);
}

TEST_F(PulseTableScene, MasteryNodesComeOnEveryStartAndAFullTableTakesNoMore) {
    // This mastery at level 2 brings two nodes at each start: 5 default nodes + 2 = 7, set in the
    // lowest free slots, 5 and 6. They are saved with the layout, so the second start counts 7 + 2
    // = 9.
    GameData::MasteriesId = 5;
    GameData::MasteriesLevel = 2;
    Build();  // a resumed run from the default layout
    EXPECT_EQ(table->model().LitCount(), 7);
    EXPECT_EQ(Patterns()[5], "1000");
    EXPECT_EQ(Patterns()[6], "1000");
    TearDown();
    Build();  // and again: the saved layout already holds the first two
    EXPECT_EQ(table->model().LitCount(), 9);

    TearDown();
    std::string all(Model::FormatLayout([] { Model::Layout l; l.fill(true); return l; }()));
    GameData::DotDataType = all;
    eng::LogCapture log;
    Build();
    // With all 32 slots lit the two mastery nodes find no place: the table logs it, and the saved
    // text stays as it was.
    EXPECT_EQ(table->model().LitCount(), 32);
    EXPECT_TRUE(log.Contains("pulse table: full"));
    EXPECT_EQ(GameData::DotDataType.Get(), all);
    EXPECT_FALSE(table->GetNodePosition());
    EXPECT_FALSE(table->AddDot());
}

TEST_F(PulseTableScene, APickupFliesToTheLowestFreeSlotAndCountsANode) {
    // Slots 0 to 9 are taken, so slot 10 is the lowest free one. It is row 1 of column 2, where
    // slot 2 is already lit, hence "1100" below.
    GameData::DotDataType = LayoutOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    GameData::Node = 10;
    Build();
    Pulse* p = DropPickup({3, 4, 0});
    eng::Handle<Pulse> h(p);
    hw.Step();
    EXPECT_GE(p->randomScale, 1.0f);
    EXPECT_LE(p->randomScale, 2.0f);
    ASSERT_TRUE(hw.StepUntil([&] { return !h; }, 600));
    EXPECT_TRUE(table->model().IsLit(10));
    EXPECT_EQ(Patterns()[2], "1100");
    EXPECT_EQ(GameData::Node, 11);
    EXPECT_EQ(GameData::DotDataType.Get()[10 * 2], '1');
}

TEST_F(PulseTableScene, TheTutorialStartsEmptyAndItsPickupsWriteNoLayout) {
    // Set after SetUp has cleared it and before Build, so the scene starts as a tutorial and
    // passes over the three saved nodes.
    GameData::TutorialPlay = 1;
    GameData::DotDataType = LayoutOf({0, 1, 2});
    Build(true);
    EXPECT_EQ(table->model().LitCount(), 0);
    Pulse* p = DropPickup({2, 2, 0});
    p->tutorial = true;
    p->j = 2;
    eng::Handle<Pulse> h(p);
    ASSERT_TRUE(hw.StepUntil([&] { return !h; }, 600));
    // Slot 2 lights although slot 0 is free, so a tutorial pickup does not follow the
    // lowest-free-slot rule of a normal run.
    EXPECT_TRUE(table->model().IsLit(2));
    EXPECT_EQ(table->model().LitCount(), 1);
    EXPECT_EQ(GameData::DotDataType.Get(), LayoutOf({0, 1, 2}));
}

TEST_F(PulseTableScene, APickupHoldsStillAtTimeScaleZero) {
    Build();
    eng::Handle<Pulse> p(DropPickup({3, 4, 0}));
    hw.StepSeconds(1.0);  // flying by now
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->allowMove);
    // At scale zero the frame time is zero, so a speed worked out by dividing by it would turn the
    // position into infinity or NaN. The finite check catches that before the comparison with the
    // old place.
    hw.world().SetTimeScale(0);
    const eng::Vector3 at = p->transform().position();
    hw.Step(30);
    ASSERT_TRUE(p);
    const eng::Vector3 now = p->transform().position();
    EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
    EXPECT_FLOAT_EQ(now.x, at.x);
    EXPECT_FLOAT_EQ(now.y, at.y);
    hw.world().SetTimeScale(1);
    EXPECT_TRUE(hw.StepUntil([&] { return !p; }, 600));
    // The default fills slots 0 to 4, which leaves 5 as the lowest free one.
    EXPECT_TRUE(table->model().IsLit(5));
}

TEST_F(PulseTableScene, APickupOnAFullTableEndsWithoutANode) {
    std::string all(Model::FormatLayout([] { Model::Layout l; l.fill(true); return l; }()));
    GameData::DotDataType = all;
    GameData::Node = 32;
    Build();
    eng::Handle<Pulse> p(DropPickup({3, 4, 0}));
    // The pickup still has to go away, or it would stay in the scene for good with nowhere to
    // land.
    EXPECT_TRUE(hw.StepUntil([&] { return !p; }, 600));
    EXPECT_EQ(GameData::Node, 32);
    EXPECT_EQ(GameData::DotDataType.Get(), all);
}

TEST_F(PulseTableScene, TheScannerFiresEachColumnWithItsPatternWhileTheRunPlays) {
    Build();
    std::vector<std::pair<int, std::string>> volleys;
    scanner->OnPlayGroup.AddListener([&](int c, const std::string& p) { volleys.emplace_back(c, p); });
    hw.StepSeconds(2);
    EXPECT_TRUE(volleys.empty());  // a new run waits paused for its first pick
    b.game->isPausing = false;
    // A sweep of eight columns takes 7 s, 0.875 s each, and a column fires at its middle: column 0
    // at 0.4375 s, column 7 at 6.5625 s. Seven seconds thus give exactly one volley per column,
    // the empty ones included.
    hw.StepSeconds(7);
    ASSERT_EQ(volleys.size(), 8u);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(volleys[static_cast<size_t>(c)].first, c);
        EXPECT_EQ(volleys[static_cast<size_t>(c)].second, c < 5 ? "1000" : "0000");
    }
    // The firing column flashes its lit dots.
    EXPECT_TRUE(table->dotButtons[0]->dot()->dotSelect.Get() != nullptr);

    // Pausing mid-sweep holds the column and the time.
    hw.StepSeconds(1.0);  // column 0 of the next sweep fired at 0.4375 s
    b.game->isPausing = true;
    const float t = scanner->sweep.scannerTime;
    const size_t n = volleys.size();
    hw.StepSeconds(3);
    EXPECT_EQ(volleys.size(), n);
    EXPECT_FLOAT_EQ(scanner->sweep.scannerTime, t);
    b.game->isPausing = false;
    // The sweep stood at 1.0 s, and 0.4 s more passes column 1's middle at 1.3125 s. Had the pause
    // lost or added time, the count or the column would differ.
    hw.StepSeconds(0.4);
    ASSERT_EQ(volleys.size(), n + 1);
    EXPECT_EQ(volleys.back().first, 1);
}

TEST_F(PulseTableScene, TheLaserHoldsTheSweepForFiveSecondsOrUntilItEnds) {
    Build();
    b.game->isPausing = false;
    int fired = 0;
    scanner->OnPlayGroup.AddListener([&](int, const std::string&) { ++fired; });
    scanner->PlayerShootingLaser();
    hw.StepSeconds(4.9);
    EXPECT_EQ(fired, 0);
    hw.StepSeconds(0.6);  // held 5 s, then 0.4375 s to the first column
    EXPECT_EQ(fired, 1);

    scanner->PlayerShootingLaser();
    hw.StepSeconds(1);
    // Only one of the five seconds has passed. The sweep goes on from about 0.5 s, so 0.9 s more
    // brings it past 1.3125 s and column 1 fires; under a full hold the count would stay at 1.
    scanner->isShootingLaser = false;  // the laser bullet ended early
    hw.StepSeconds(0.9);
    EXPECT_EQ(fired, 2);
}

TEST_F(PulseTableScene, StopRewindsTheSweepAndTheBar) {
    Build();
    b.game->isPausing = false;
    hw.StepSeconds(3);
    eng::GameObject* bar = scanner->dotScan.Get();
    EXPECT_GT(bar->transform().localPosition.x, -250.0f);
    scanner->Stop();
    EXPECT_FALSE(scanner->allowRun);
    EXPECT_FLOAT_EQ(bar->transform().localPosition.x, -250.0f);
    int fired = 0;
    // Added after the first three seconds, so the volleys of that part are not counted.
    scanner->OnPlayGroup.AddListener([&](int, const std::string&) { ++fired; });
    hw.StepSeconds(2);
    EXPECT_EQ(fired, 0);
    scanner->allowRun = true;  // the spawner's next wave
    // Just over the 0.4375 s to column 0, which shows that the sweep began again from zero and did
    // not resume at 3 s.
    hw.StepSeconds(0.45);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scanner->sweep.lastScan, 1);
}

// The overlay with spare nodes in the pile, for a look (PULSEWING_SHOTS=dir).
TEST_F(PulseTableScene, DISABLED_Shots) {
    const char* dir = std::getenv("PULSEWING_SHOTS");
    const std::string out = dir ? dir : hw.dataDir().string();
    art::RegisterArtBook();
    eng::Renderer renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software, 1280, 720});
    ui.ui().SetScreenSize({1280, 720});
    GameData::DotDataType = LayoutOf({0, 1, 2, 3, 4, 5, 8, 9, 16});
    Build();
    b.pulseTableBg->SetActive(true);
    // These three slots are lit in the layout above, so selecting them moves their nodes to the
    // pile and fills it for the picture.
    for (int s : {1, 9, 16}) table->Select(s, false, false);
    hw.Step(30);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/pulse_overlay.png"));
    b.pulseTableBg->SetActive(false);
    b.game->isPausing = false;
    // Shortly after column 1 fires at 1.3125 s, so the shot can catch its flash.
    hw.StepSeconds(1.4);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/pulse_hud.png"));
}

}  // namespace
