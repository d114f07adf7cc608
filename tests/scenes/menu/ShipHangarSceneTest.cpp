// The hangar inside the menu scene: the built-in player's first visit, the
// selector left on the equipped ship, unlock and use, the skill buttons after
// browsing, the coin shop for a level-up the coins do not cover, and a free
// level-up landing on a rank gate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "autoplay/AutoPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/PlayerData.h"
#include "meta/hangar/MainShipInfo.h"
#include "meta/hangar/MainShipSpecialSkill.h"
#include "meta/hangar/MainShipUI.h"
#include "meta/hangar/ShipLevelPrice.h"
#include "meta/hangar/SkinController.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/Scenes.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"
#include "tests/support/QuietMenu.h"

namespace {

// The order matters: the two paths below are built from kPage, and strings at this level are
// constructed from top to bottom.
const std::string kPage = "Menu/Carousel/ShipHangar/";
const std::string kInfo = kPage + "Info/";
const std::string kCarousel = kPage + "Carousel/";

// Runs the ship page inside the whole menu. Tests seed their saves, call Start and then
// OpenHangar, and compare what the page shows with what is stored. The ship being shown
// (Info().shipId) and the ship equipped (CurrentMainShipId) are separate, and several tests depend
// on that difference.
class ShipHangarScene : public ::testing::Test {
protected:
    // Ship states, levels and pieces go in before this call, so the menu is built from them.
    void Start() {
        test::QuietMenu();
        scenes::RegisterAll(hw.world());
        ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kGameMenu));
        hw.StepSeconds(1.5);
    }
    // Expects the main page to be showing, since it taps the ship button there. A failed ASSERT
    // ends this helper but not the calling test.
    void OpenHangar() {
        ASSERT_TRUE(ui.Tap("Menu/Carousel/Main/TitleMenu/Ship"));
        hw.StepSeconds(1.5);  // the carousel springs to the page
    }
    // True for a button that exists, is enabled and can be seen. A missing object also gives
    // false, so a mistyped path would let an EXPECT_FALSE pass; check the path when adding one.
    bool Interactable(const std::string& path) {
        eng::GameObject* g = ui.Find(path);
        auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable() && ui.Visible(path);
    }
    // Dereferences the instance without a check, so the menu has to be started first.
    MainShipInfo& Info() { return *MainShipInfo::instance.Get(); }
    // Keeps the order of the log, which lets a test compare a whole sequence. With start position
    // 0, rfind matches at the front of the line and nowhere else.
    std::vector<std::string> LinesStarting(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& l : log.Lines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    // The fakes come before the world and the world before the harness built on it; destruction
    // runs the other way round.
    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::UiHarness ui{hw};
    eng::LogCapture log;
};

TEST_F(ShipHangarScene, TheBuiltInPlayerFollowsTheHintsToTheFirstPaidLevelUp) {
    eng::Input input(hw.world());
    // The input is attached and the player started before the menu, so the player is already at
    // work when the first hint appears.
    ui.ui().AttachInput(input);
    autoplay::Start(autoplay::DefaultTasks());
    Start();
    ASSERT_TRUE(hw.StepUntil([&] { return log.Contains("hint: done"); }, 60 * 10));
    hw.StepSeconds(1);
    // The full list is compared, so a hint that is repeated, skipped or out of order fails the
    // test.
    EXPECT_EQ(LinesStarting("hint: "), (std::vector<std::string>{"hint: select-ship", "hint: upgrade", "hint: done"}));
    // The hinted level-up first; then more while the coins (and what the free chest gave) pay.
    const std::vector<std::string> ups = LinesStarting("hangar: level ");
    // An ASSERT, because calling front() on an empty vector is undefined.
    ASSERT_FALSE(ups.empty());
    EXPECT_EQ(ups.front(), "hangar: level ship=1 level=2 paid=100 next=150 free=0");
    // The ship starts at level 1 and each logged line adds one. Three lines, for example, mean
    // level 4, with 750 + 3 * 75 = 975 HP and 100 + 3 * 5 = 115 damage.
    const int level = 1 + static_cast<int>(ups.size());
    EXPECT_EQ(eng::Prefs::GetInt("Fire_level"), level);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("MsFireHp"), 750.0f + 75.0f * static_cast<float>(level - 1));
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("MsFireDmg"), 100.0f + 5.0f * static_cast<float>(level - 1));
    // The player buys for as long as it can, so what remains must be less than the price at the
    // level reached.
    EXPECT_LT(PlayerData::Coin.Get(), hangar::PriceAt(level));
    EXPECT_EQ(GameData::TutorialUpgradeShip.Get(), 0);
    EXPECT_EQ(GameData::CurrentMainShipId.Get(), 1);
    EXPECT_NE(ButtonManager::Instance->page(), 0);  // it left the hangar
}

TEST_F(ShipHangarScene, TapsOnAHintsTextGoThroughToWhatLiesUnderIt) {
    Start();
    ASSERT_TRUE(ui.Visible("Menu/Carousel/Main/TitleMenu/SelectShipHint"));
    // The result of the tap is ignored, because it may land on whatever lies beneath. What counts
    // is that the ship panel did not open.
    ui.Tap("Menu/Carousel/Main/TitleMenu/SelectShipHint/Text");
    hw.StepSeconds(1);
    EXPECT_FALSE(log.Contains("menu: panel ship open"));
    // Returns to the main page in case the tap went through to something that led away from it.
    ButtonManager::Instance->SPToMain();
    hw.StepSeconds(1);
    OpenHangar();
    ASSERT_TRUE(ui.Visible(kInfo + "UpgradeShipHint"));
    ui.Tap(kInfo + "UpgradeShipHint/Text");
    hw.Step();
    // The tap on the words bought nothing: the level is still 1 until the ring is tapped.
    EXPECT_EQ(MainShipData::Level(1), 1);
    ASSERT_TRUE(ui.Tap(kInfo + "UpgradeShipHint/Ring"));  // the frame lies round the button itself
    hw.Step();
    EXPECT_EQ(MainShipData::Level(1), 2);
    EXPECT_FALSE(ui.Visible(kInfo + "UpgradeShipHint"));
}

TEST_F(ShipHangarScene, BrowsingLeavesTheSelectorOnTheEquippedShip) {
    Start();
    OpenHangar();
    EXPECT_EQ(ui.Text(kCarousel + "ShipName"), "S-40 Fire");
    EXPECT_EQ(ui.Text(kCarousel + "SelectButton/Label"), "Used");
    ASSERT_TRUE(ui.Tap(kCarousel + "ButtonNext"));
    hw.Step();
    EXPECT_EQ(ui.Text(kCarousel + "ShipName"), "Locked");
    EXPECT_EQ(ui.Text(kCarousel + "UnlockButton/Label"), "0/5");
    EXPECT_FALSE(Interactable(kInfo + "UpLevelButton"));
    // Showing a locked ship leaves the equipped one alone; the id is checked again after the page
    // is closed.
    EXPECT_EQ(GameData::CurrentMainShipId.Get(), 1);
    ASSERT_TRUE(ui.Tap(kPage + "Close"));
    hw.StepSeconds(1);
    EXPECT_EQ(GameData::CurrentMainShipId.Get(), 1);
    // The damage used for a run must still be that of the equipped ship, not of the one last
    // looked at.
    EXPECT_FLOAT_EQ(GameData::MainShipDmg, 100);
}

TEST_F(ShipHangarScene, UnlockAndUseEquipExactlyTheShownShip) {
    GameData::PieceThunder = 6;
    Start();
    OpenHangar();
    for (int i = 0; i < 2; ++i) {  // the row runs 1, 0, 2, 3, 4: the shown ship first
        ASSERT_TRUE(ui.Tap(kCarousel + "ButtonNext"));
        hw.Step();
    }
    ASSERT_EQ(Info().shipId, 2);
    EXPECT_EQ(ui.Text(kCarousel + "UnlockButton/Label"), "Tap To Unlock");
    ASSERT_TRUE(ui.Tap(kCarousel + "UnlockButton"));
    hw.Step();
    // The states seen in this test: -1 is a ship not unlocked, 0 one that is owned, 1 the one in
    // use. Thunder stands at 0 after the unlock and 1 after the use, while fire drops to 0.
    EXPECT_EQ(GameData::ThunderState.Get(), 0);
    EXPECT_EQ(ui.Text(kCarousel + "SelectButton/Label"), "Use");
    ASSERT_TRUE(ui.Tap(kCarousel + "SelectButton"));
    hw.Step();
    // Using a ship touches several values: the ship id, both ship states, the skin id, the current
    // id and the model on the main page. They have to agree, or the menu and the saves would name
    // different ships.
    EXPECT_EQ(MainShipData::MainShip.Get(), 2);
    EXPECT_EQ(GameData::ThunderState.Get(), 1);
    EXPECT_EQ(GameData::FireState.Get(), 0);
    EXPECT_EQ(GameData::WaterState.Get(), -1);
    EXPECT_EQ(GameData::CurrentSkinId.Get(), 2);
    EXPECT_EQ(GameData::CurrentMainShipId.Get(), 2);
    EXPECT_EQ(ui.Text(kCarousel + "SelectButton/Label"), "Used");
    ASSERT_NE(MainShipUI::instance.Get(), nullptr);
    EXPECT_EQ(MainShipUI::instance->bigNum, 2);
    EXPECT_TRUE(log.Contains("hangar: unlock ship=2"));
    EXPECT_TRUE(log.Contains("hangar: use ship=2"));
}

TEST_F(ShipHangarScene, SkillLocksFollowTheShownShipsRank) {
    // State 0 makes ship 0 owned, and its rank is kept under the Flowinnn_ prefix. With the skin
    // id also at 0, the hangar opens on this ship instead of on fire.
    GameData::WaterState = 0;
    eng::Prefs::SetInt("Flowinnn_rank", 3);
    GameData::CurrentSkinId = 0;
    Start();
    OpenHangar();
    ASSERT_EQ(Info().shipId, 0);
    EXPECT_TRUE(Interactable(kInfo + "Skills/SecondSkill"));
    ASSERT_TRUE(ui.Tap(kInfo + "Skills/SecondSkill"));
    hw.Step();
    EXPECT_EQ(ui.Text(kInfo + "Skills/Popup/Description"), "Metallicize: +1% Max HP everytime you Level Up");
    EXPECT_EQ(ui.Text(kInfo + "Skills/Popup/Rank"), "Rank 3");
    ASSERT_TRUE(ui.Tap(kInfo + "Skills/Popup"));
    hw.StepSeconds(0.5);
    EXPECT_FALSE(ui.Find(kInfo + "Skills/Popup")->activeSelf());

    ASSERT_TRUE(ui.Tap(kCarousel + "ButtonNext"));  // the fire ship, rank 1
    hw.Step();
    ASSERT_EQ(Info().shipId, 1);
    // The buttons follow the shown ship: both skills are open at rank 3, rank 1 leaves just the
    // first, and a locked ship has none.
    EXPECT_TRUE(Interactable(kInfo + "Skills/FirstSkill"));
    EXPECT_FALSE(Interactable(kInfo + "Skills/SecondSkill"));
    ASSERT_TRUE(ui.Tap(kCarousel + "ButtonNext"));  // thunder, locked
    hw.Step();
    EXPECT_FALSE(Interactable(kInfo + "Skills/FirstSkill"));
}

TEST_F(ShipHangarScene, APieceArrivingOpensTheRankUpAndTheRankUpRebuildsTheMainModel) {
    // Level 40 at rank 2 is a gate: levelling up stays off, whatever the coins, until the rank
    // goes up to 3.
    eng::Prefs::SetInt("Fire_level", 40);
    eng::Prefs::SetInt("Fire_rank", 2);
    GameData::PieceFire = 19;
    Start();
    OpenHangar();
    EXPECT_EQ(ui.Text(kInfo + "UpRankButton/Pieces"), "19/20");
    EXPECT_FALSE(Interactable(kInfo + "UpRankButton"));
    EXPECT_FALSE(Interactable(kInfo + "UpLevelButton"));
    // No frame is stepped before the checks below, so the page has to answer to the changed value
    // itself. The count goes from 19/20 to 20/20 and the button comes on.
    ++GameData::PieceFire;  // a chest, say
    EXPECT_EQ(ui.Text(kInfo + "UpRankButton/Pieces"), "20/20");
    EXPECT_TRUE(Interactable(kInfo + "UpRankButton"));
    ASSERT_TRUE(ui.Tap(kInfo + "UpRankButton"));
    hw.Step();
    EXPECT_EQ(MainShipData::Rank(1), 3);
    EXPECT_TRUE(Interactable(kInfo + "UpLevelButton"));
    EXPECT_TRUE(Interactable(kInfo + "Skills/SecondSkill"));  // opens at rank 3, at once
    // Fetched after the rank-up, because the main page's model is rebuilt and a pointer taken
    // earlier could be stale.
    auto* model = MainShipUI::instance->myGO.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetComponent<eng::SkeletonAnimation>()->sprite, "ship_fire_t2");
}

TEST_F(ShipHangarScene, TooFewCoinsOpenTheCoinShop) {
    // The first level-up costs 100, so 50 coins do not cover it. The tap must lead to the shop and
    // leave level and balance as they were.
    PlayerData::Coin = 50;
    GameData::TutorialUpgradeShip = 0;
    Start();
    OpenHangar();
    ASSERT_TRUE(ui.Tap(kInfo + "UpLevelButton"));
    hw.StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("menu: panel coin open"));
    EXPECT_EQ(MainShipData::Level(1), 1);
    EXPECT_EQ(PlayerData::Coin.Get(), 50);
}

TEST_F(ShipHangarScene, AFreeLevelUpOntoAGateLeavesTheLevelUpButtonOff) {
    // One level below the gate at 20, so a single free level-up lands exactly on it.
    eng::Prefs::SetInt("Fire_level", 19);
    GameData::CurrentMainShipId = 1;
    GameData::CoinRequireToUpMainShipLevel = 1500;
    GameData::WatchFreeUpgradeShip = 1;
    GameData::ActiveWatchFreeUpgradeShip = 1;
    Start();
    OpenHangar();
    ASSERT_TRUE(ui.Visible(kInfo + "FreeUpgradeButton"));
    // The ad service finishes starting on a worker thread and is picked up in the next step; the
    // video is marked as loaded before the button is tapped.
    fakes.ads.CompleteInitOnWorker();
    hw.Step();
    fakes.ads.rewarded.loaded = true;
    ASSERT_TRUE(ui.Tap(kInfo + "FreeUpgradeButton"));
    hw.Step();
    fakes.ads.rewarded.FinishOnWorker(true);
    // The reward is also reported from the worker, so the level is awaited over a limited number
    // of frames instead of being read at once.
    ASSERT_TRUE(hw.StepUntil([&] { return MainShipData::Level(1) == 20; }, 60 * 5));
    hw.Step();
    EXPECT_TRUE(log.Contains("hangar: level ship=1 level=20 paid=0 next=1700 free=1"));
    EXPECT_EQ(GameData::WatchFreeUpgradeShip.Get(), 0);
    EXPECT_FALSE(ui.Visible(kInfo + "FreeUpgradeButton"));
    // The log already names the next price, 1700, but at level 20 the button waits for a rank-up
    // and not for coins.
    EXPECT_FALSE(Interactable(kInfo + "UpLevelButton"));
    EXPECT_EQ(GameData::TutorialUpgradeShip.Get(), 1);  // a free level-up does not end the hints
    // Nothing here sets the coins, so 200 is the untouched starting balance: the level-up really
    // cost nothing.
    EXPECT_EQ(PlayerData::Coin.Get(), 200);
}

}  // namespace

// Pictures of the hangar and its hints at two phone shapes, for a person to
// look at: PULSEWING_SHOTS=DIR build/test/scenes_tests --gtest_also_run_disabled_tests
// --gtest_filter='*Hangar*Shots*'.
namespace {

// Adds a screen size as parameter to the hangar fixture, so the pictures use the same helpers as
// the tests above.
class ShipHangarShots : public ShipHangarScene, public ::testing::WithParamInterface<eng::Vector2> {};

TEST_P(ShipHangarShots, DISABLED_Shots) {
    const char* dir = std::getenv("PULSEWING_SHOTS");
    const std::string out = dir ? dir : hw.dataDir().string();
    const eng::Vector2 size = GetParam();
    // The size goes into the file name, as in hint_select_1920x1080.png, so the two shapes do not
    // overwrite each other.
    const std::string tag = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    art::RegisterArtBook();
    eng::Renderer renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software, static_cast<int>(size.x),
                                                           static_cast<int>(size.y)});
    // The fixture built its harness before the parameter was applied, so the size is set here,
    // ahead of the menu being started.
    ui.ui().SetScreenSize(size);
    // Prepares the ships met along the row: water owned at rank 3, thunder owned at rank 5, and
    // poison left locked.
    GameData::WaterState = 0;
    eng::Prefs::SetInt("Flowinnn_rank", 3);
    eng::Prefs::SetInt("Flowinnn_level", 40);
    GameData::ThunderState = 0;
    eng::Prefs::SetInt("Thunder_rank", 5);
    GameData::PieceIce = 3;
    Start();
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/hint_select_" + tag + ".png"));
    OpenHangar();
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/hangar_used_hint_upgrade_" + tag + ".png"));
    ASSERT_TRUE(ui.Tap(kInfo + "UpLevelButton"));
    hw.StepSeconds(0.2);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/hangar_level_up_" + tag + ".png"));
    // Relies on the row order 1, 0, 2, 3: three calls lead from fire to water, thunder and poison.
    // A failed tap ends just the lambda, and the pictures after it would then show the wrong ship.
    const auto next = [&] {
        ASSERT_TRUE(ui.Tap(kCarousel + "ButtonNext"));
        hw.StepSeconds(0.6);
    };
    next();  // water: owned, rank 3
    ASSERT_TRUE(ui.Tap(kInfo + "Skills/SecondSkill"));
    hw.StepSeconds(0.5);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/hangar_owned_skill_popup_" + tag + ".png"));
    // The popup is closed before moving on, so it does not appear in the pictures that follow.
    ASSERT_TRUE(ui.Tap(kInfo + "Skills/Popup"));
    next();  // thunder: rank 5
    hw.StepSeconds(4);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/hangar_rank5_" + tag + ".png"));
    next();  // poison: locked
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/hangar_locked_" + tag + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShipHangarShots, ::testing::Values(eng::Vector2{1920, 1080}, eng::Vector2{2400, 1080}));

}  // namespace
