// The shop's buttons in the menu.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/RewardController.h"
#include "meta/shop/PackSaved.h"
#include "meta/shop/PackStore.h"
#include "tests/support/MenuFixture.h"

namespace {

// Builds the whole menu and taps its buttons by path, then checks windows, button states, balances
// and the log. A test sets its gems before Build, opens a window from the title menu and only then
// taps inside it. Store answers are given by hand, which lets a test look at a button while its
// purchase is still open.
constexpr const char* kGolden = "Menu/Shop/Window/Content/Golden/Buy";
constexpr const char* kSilver = "Menu/Shop/Window/Content/Silver/Buy";
constexpr const char* kStarterBuy = "Menu/Starter/Window/Content/Buy";

class ShopSceneTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        shop::PackStore::ResetTransactions();
    }
    // The path must name an existing object that carries a Button.
    bool On(const std::string& path) { return ui.Find(path)->GetComponent<eng::Button>()->interactable(); }
};

TEST_F(ShopSceneTest, GoldenPressesOneSecondApartOpenOneChestAndTwoSecondsApartTwo) {
    PlayerData::Gem = 300;
    Build();
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Shop");
    // Each opening's overlay is closed at once, so the next press reaches the shop.
    auto pressThenWait = [this](double seconds) {
        ASSERT_TRUE(ui.Tap(kGolden));
        hw.Step();
        // An overlay left open would take the next tap, and a missing chest would then prove
        // nothing about the wait between presses.
        if (RewardController* overlay = RewardController::Instance.Get()) overlay->Hide();
        hw.StepSeconds(seconds);
    };
    pressThenWait(1.0);
    pressThenWait(1.0);
    // The second press comes about a second after the first and is ignored, so 300 - 150 = 150
    // gems remain.
    EXPECT_EQ(log.Count("shop: chest kind=golden"), 1);
    EXPECT_EQ(PlayerData::Gem.Get(), 150);

    PlayerData::Gem = 300;
    hw.StepSeconds(2);
    pressThenWait(2.0);
    pressThenWait(0.5);
    // The log is not cleared in between: one opening from before plus two now makes 3, and 300 - 2
    // x 150 = 0 gems.
    EXPECT_EQ(log.Count("shop: chest kind=golden"), 3);
    EXPECT_EQ(PlayerData::Gem.Get(), 0);
}

TEST_F(ShopSceneTest, TooFewGemsOpenTheGemShopAndSpendNothing) {
    PlayerData::Gem = 79;
    Build();
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Shop");
    TapAndSettle(kSilver);
    // The refused tap leads to the gem window instead of opening a chest.
    EXPECT_TRUE(Open("Gem"));
    EXPECT_EQ(PlayerData::Gem.Get(), 79);
    EXPECT_FALSE(log.Contains("chest: open"));
}

TEST_F(ShopSceneTest, TheStarterButtonCreatesItsKeyAndStaysOffAfterTheGrant) {
    Build();
    // The key is missing until the starter window is first opened; building the menu does not
    // write it.
    EXPECT_FALSE(eng::Prefs::HasKey("Starter"));
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Starter");
    EXPECT_TRUE(eng::Prefs::HasKey("Starter"));
    EXPECT_TRUE(On(kStarterBuy));
    // Declined: nothing, and the button is back.
    TapAndSettle(kStarterBuy);
    // The button is off while the store has not answered, so a second tap cannot start another
    // purchase.
    EXPECT_FALSE(On(kStarterBuy));
    ASSERT_TRUE(fakes.store.Answer(services::PurchaseResult::Declined));
    EXPECT_TRUE(On(kStarterBuy));
    EXPECT_EQ(GameData::IceState.Get(), -1);

    TapAndSettle(kStarterBuy);
    ASSERT_TRUE(fakes.store.Answer(services::PurchaseResult::Granted));
    EXPECT_EQ(GameData::IceState.Get(), 1);
    EXPECT_FALSE(On(kStarterBuy));
    EXPECT_FALSE(ui.Find("Menu/Starter/Window/Content/Off")->activeSelf());
    hw.Step(2);
    // A rebuilt menu has to take the button's state from the save, where Starter is now 0.
    Build();
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Starter");
    EXPECT_FALSE(On(kStarterBuy));
    EXPECT_EQ(PackSaved::Starter.Get(), 0);
}

TEST_F(ShopSceneTest, TheDealPackHasNoGrantAndItsButtonStaysOff) {
    Build();
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Shop");
    EXPECT_FALSE(On("Menu/Shop/Window/Content/Packs/Deal"));
    EXPECT_EQ(PackSaved::Deal.Get(), 1);
}

}  // namespace
