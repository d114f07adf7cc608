// The reward overlay as the menu builds it: openings, the reveal, closing.
#include "scenes/menu/RewardOverlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "art/ArtBook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/ChestRoll.h"
#include "meta/chest/OpenChest.h"
#include "meta/chest/RewardController.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"

namespace {

using chest::ChestItems;
using chest::ChestKind;
using chest::ItemKind;

// Builds the reward overlay without the rest of the menu. Tests open chests through the static
// OpenReward, which grants the items and plays them on this overlay, then watch the items, the
// close button and the saved balances.
class RewardOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        hw.BuildScene("GameMenu", [&] { controller = scenes::BuildRewardOverlay(eng::NewUiRoot()); });
        hw.Step();
        // OpenReward takes no overlay as an argument, so the one built here has to be the
        // registered instance. A failure at this point skips the test body, and chests is not used
        // while unset.
        ASSERT_EQ(RewardController::Instance.Get(), controller);
        chests = controller->openChest.Get();
    }

    // Leaves out handles whose object has been destroyed, so the size is the number of items that
    // still exist, whatever the list itself holds.
    std::vector<eng::GameObject*> Items() const {
        std::vector<eng::GameObject*> out;
        for (const auto& h : chests->rewardList)
            if (h) out.push_back(h.Get());
        return out;
    }
    bool CloseOn() const { return chests->closeButton->interactable(); }

    test::HeadlessWorld hw{3};
    test::UiHarness ui{hw};
    RewardController* controller = nullptr;
    OpenChest* chests = nullptr;
};

TEST_F(RewardOverlayTest, AnOpeningGrantsAtOnceAndRevealsItsItemsFannedOutTwoSecondsLater) {
    // The four kinds run one after the other in the same world, so each pass also proves that the
    // one before left the overlay ready for use.
    for (ChestKind kind : {ChestKind::Free, ChestKind::Silver, ChestKind::Golden, ChestKind::Quest}) {
        const Amount coins = PlayerData::Coin, gems = PlayerData::Gem;
        const ChestItems items = RewardController::OpenReward(kind);
        Amount addCoins = 0, addGems = 0;
        // The returned items are the reference for the balances. Piece items count towards neither
        // sum; they are covered by the test that restarts the store.
        for (const auto& i : items) {
            if (i.kind == ItemKind::Coin) addCoins += i.value;
            if (i.kind == ItemKind::Gem) addGems += i.value;
        }
        // Granted before a single frame of animation.
        EXPECT_EQ(PlayerData::Coin.Get(), coins + addCoins);
        EXPECT_EQ(PlayerData::Gem.Get(), gems + addGems);
        // An ASSERT, because the loops below walk both lists with the same index.
        ASSERT_EQ(Items().size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(Items()[i]->GetComponentInChildren<eng::Label>()->text, std::string("+").append(std::to_string(items[i].value)));
            EXPECT_EQ(Items()[i]->transform().localScale.x, 0.0f);  // hidden in the chest
        }
        EXPECT_TRUE(ui.Visible("RewardOverlay/Panel/Veil"));
        EXPECT_FALSE(CloseOn());

        // 1.9 seconds and then 0.2 more put one check on each side of the two-second mark: still
        // shut at 1.9, open at 2.1.
        hw.StepSeconds(1.9);
        EXPECT_FALSE(CloseOn());
        EXPECT_FALSE(chests->IsRevealed());
        hw.StepSeconds(0.2);
        EXPECT_TRUE(CloseOn());
        // The close button comes on at the reveal, while the items are still flying. Positions are
        // exact once they have settled; the limit keeps a stuck animation from hanging the test.
        ASSERT_TRUE(hw.StepUntil([&] { return chests->IsSettled(); }, 120));
        // The targets come from FanOut itself, so this shows that the items arrive there; the
        // numbers are pinned by the next test.
        const std::vector<float> xs = OpenChest::FanOut(static_cast<int>(items.size()));
        ASSERT_EQ(xs.size(), items.size());
        for (size_t i = 0; i < xs.size(); ++i) {
            EXPECT_FLOAT_EQ(Items()[i]->transform().localPosition.x, xs[i]);
            EXPECT_FLOAT_EQ(Items()[i]->transform().localPosition.y, 224.0f);
            EXPECT_FLOAT_EQ(Items()[i]->transform().localScale.x, 1.0f);
        }
        // Created anew in each pass, so a "chest: closed" line from an earlier kind cannot satisfy
        // the check.
        eng::LogCapture log;
        ASSERT_TRUE(ui.Tap("RewardOverlay/Panel/Content/CloseButton"));
        hw.Step();
        EXPECT_TRUE(log.Contains("chest: closed"));
        // The items are gone one frame after the tap, while the panel gets another half second
        // before it must be inactive.
        EXPECT_TRUE(Items().empty());
        hw.StepSeconds(0.5);
        EXPECT_FALSE(ui.Find("RewardOverlay/Panel")->activeSelf());
    }
}

TEST_F(RewardOverlayTest, FanOutPlacesTwoThreeAndFourItems) {
    // The places are centred on 0, with steps of 400 for two and four items and 500 for three.
    // Other sizes, here 1 and 5, give an empty list, so callers have to compare sizes before
    // indexing.
    EXPECT_EQ(OpenChest::FanOut(2), (std::vector<float>{-200, 200}));
    EXPECT_EQ(OpenChest::FanOut(3), (std::vector<float>{-500, 0, 500}));
    EXPECT_EQ(OpenChest::FanOut(4), (std::vector<float>{-600, -200, 200, 600}));
    EXPECT_TRUE(OpenChest::FanOut(1).empty());
    EXPECT_TRUE(OpenChest::FanOut(5).empty());
}

TEST_F(RewardOverlayTest, ClosingWhileTheChestStillPlaysClearsItAndNoItemAppearsLater) {
    const Amount before = PlayerData::Gem;
    const ChestItems items = RewardController::OpenReward(ChestKind::Free);
    hw.StepSeconds(0.5);
    controller->Hide();  // as the back key or a script could, before the reveal
    // Three more seconds carry the world well past the two-second reveal, where a timer that
    // survived Hide would bring the items out.
    hw.StepSeconds(3);
    EXPECT_TRUE(Items().empty());
    // Counting children also finds objects that were dropped from the list without being
    // destroyed.
    EXPECT_EQ(chests->transform().childCount(), 0);
    EXPECT_FALSE(chests->IsOpening());
    Amount gems = 0;
    for (const auto& i : items)
        if (i.kind == ItemKind::Gem) gems += i.value;
    EXPECT_EQ(PlayerData::Gem.Get(), before + gems);  // what was granted stays
    EXPECT_FALSE(ui.Find("RewardOverlay/Panel/Content/FreeChest")->activeSelf());
}

TEST_F(RewardOverlayTest, ASecondOpeningClearsTheFirstOne) {
    RewardController::OpenReward(ChestKind::Golden);
    // At 2.5 seconds the first chest is revealed and its close button is on, so the second opening
    // has real state to undo.
    hw.StepSeconds(2.5);
    const ChestItems second = RewardController::OpenReward(ChestKind::Silver);
    hw.Step();
    EXPECT_EQ(Items().size(), second.size());
    // Items left over from the golden chest would push the child count above the size of the
    // second roll.
    EXPECT_EQ(chests->transform().childCount(), static_cast<int>(second.size()));
    EXPECT_FALSE(ui.Find("RewardOverlay/Panel/Content/GoldenChest")->activeSelf());
    EXPECT_TRUE(ui.Find("RewardOverlay/Panel/Content/SilverChest")->activeSelf());
    EXPECT_FALSE(CloseOn());
    // The two seconds are counted afresh from the second opening; the time already spent on the
    // first does not shorten the wait.
    hw.StepSeconds(2.1);
    EXPECT_TRUE(CloseOn());
}

TEST_F(RewardOverlayTest, AQuitOneFrameAfterAnOpeningLosesNothing) {
    const Amount coins = PlayerData::Coin, gems = PlayerData::Gem;
    const ChestItems items = RewardController::OpenReward(ChestKind::Quest);
    hw.Step();
    // Balances are read back from the file after this, so anything held only in memory would be
    // missing from the sums below.
    hw.RestartStore();  // the process ends here; the next launch reads the file
    Amount c = 0, g = 0;
    int pieces = 0;
    for (const auto& i : items) {
        if (i.kind == ItemKind::Coin) c += i.value;
        else if (i.kind == ItemKind::Gem) g += i.value;
        else pieces += i.value;
    }
    EXPECT_EQ(PlayerData::Coin.Get(), coins + c);
    EXPECT_EQ(PlayerData::Gem.Get(), gems + g);
    // The pieces are compared as one total over the eight drone and five ship counters, without
    // telling which got them. That works because the store starts with none. A new piece counter
    // has to join this list, or a roll that grants it makes the total fall short.
    int stored = 0;
    for (const Saved<int>* p : {&GameData::PieceOfMedic, &GameData::PieceOfWarder, &GameData::PieceOfCrusher,
                                &GameData::PieceOfFixer, &GameData::PieceOfDefender, &GameData::PieceOfPhantom,
                                &GameData::PieceOfFrontLine, &GameData::PieceOfShadow, &GameData::PieceWater,
                                &GameData::PieceFire, &GameData::PieceThunder, &GameData::PiecePoison, &GameData::PieceIce})
        stored += p->Get();
    EXPECT_EQ(stored, pieces);
}

// Pictures of openings with 2, 3 and 4 items at two screen shapes, for a
// person to look at (PULSEWING_SHOTS=DIR).
TEST(RewardOverlayShots, DISABLED_Shots) {
    // Null when the variable is not set; the pictures then go to the world's data directory.
    const char* dir = std::getenv("PULSEWING_SHOTS");
    struct Shot {
        ChestKind kind;
        size_t count;
        const char* name;
    } shots[] = {{ChestKind::Free, 2, "free2"}, {ChestKind::Quest, 3, "quest3"}, {ChestKind::Golden, 4, "golden4"},
                 {ChestKind::Silver, 3, "silver3"}};
    for (eng::Vector2 screen : {eng::Vector2{1920, 1080}, eng::Vector2{2400, 1080}}) {
        for (const Shot& shot : shots) {
            // Each picture gets its own world, so no chest, balance or animation carries over from
            // the one before.
            test::HeadlessWorld hw;
            test::UiHarness ui{hw, screen};
            art::RegisterArtBook();
            eng::Renderer renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software,
                                                                   static_cast<int>(screen.x), static_cast<int>(screen.y)});
            hw.BuildScene("GameMenu", [&] { scenes::BuildRewardOverlay(eng::NewUiRoot()); });
            hw.Step();
            // Tries seeds 1, 2, 3 and so on until this kind rolls the wanted number of items. The
            // search has no upper end, so a count in the table must be one its kind can really
            // give.
            for (uint64_t seed = 1;; ++seed) {
                eng::Random::InitState(seed);
                if (chest::ChestRoll::Roll(shot.kind).size() == shot.count) {
                    // The trial roll has used up random numbers. Setting the same seed again makes
                    // OpenReward repeat that roll, provided nothing draws in between.
                    eng::Random::InitState(seed);
                    break;
                }
            }
            RewardController::OpenReward(shot.kind);
            hw.StepSeconds(3.5);
            // Gives names such as overlay_free2_1920.png. The width alone tells the two shapes
            // apart, since both are 1080 high.
            const std::string out = std::string(dir ? dir : hw.dataDir().c_str()) + "/overlay_" + shot.name + "_" +
                                    std::to_string(static_cast<int>(screen.x)) + ".png";
            EXPECT_TRUE(renderer.SaveScreenshot(out));
        }
    }
}

// No scene is built, so there is no overlay to play on. Granting must not depend on one: the coins
// still arrive and the opening is still logged.
TEST(RewardOverlayAbsent, OpeningWithoutAnOverlayStillGrantsAndLogs) {
    test::HeadlessWorld hw;
    eng::LogCapture log;
    const Amount coins = PlayerData::Coin;
    const ChestItems items = RewardController::OpenReward(ChestKind::Free);
    Amount c = 0;
    for (const auto& i : items)
        if (i.kind == ItemKind::Coin) c += i.value;
    EXPECT_EQ(PlayerData::Coin.Get(), coins + c);
    EXPECT_TRUE(log.Contains("chest: open kind=free items="));
}

}  // namespace
