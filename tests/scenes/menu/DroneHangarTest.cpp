/*
 * Drives the drone page of the started menu with taps and judges it by labels, saved side ids,
 * visibility and log lines. Saved values are seeded before StartMenu, then Open brings up the
 * page, so the cards are first drawn from the seeded state. The left and right lists depend on
 * each other through SPLeft and SPRight: the id held by one side is skipped by the other, which is
 * why the tests watch both values while paging.
 */
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/GameData.h"
#include "tests/support/MenuScreenFixture.h"

namespace {

constexpr const char* kLeft = "Menu/Carousel/DroneHangar/Left/";
constexpr const char* kRight = "Menu/Carousel/DroneHangar/Right/";

using DroneHangarTest = menutest::MenuScreenTest;

TEST_F(DroneHangarTest, MedicUnlockedOnTheRightCardThenPagedOntoTheLeft) {
    // Five pieces match the unlock price exactly: the card reads 5/5, and the count is 0 once the
    // unlock has taken them.
    GameData::PieceOfMedic = 5;
    StartMenu();
    Open("Drones");
    // Fresh: left shows drone 7, right drone 0, both locked, nothing saved onto a side.
    EXPECT_EQ(ui.Text(std::string(kLeft) + "Pages/Page7/Card/Name"), "Locked");
    EXPECT_EQ(ui.Text(std::string(kRight) + "Pages/Page0/Card/Pieces"), "5/5");
    EXPECT_EQ(DroneData::SPLeft.Get(), -1);
    Tap(std::string(kRight) + "Pages/Page0/Card/UnlockButton");
    EXPECT_TRUE(log.Contains("drone: unlock id=0"));
    EXPECT_EQ(ui.Text(std::string(kRight) + "Pages/Page0/Card/Name"), "Medic");
    EXPECT_EQ(ui.Text(std::string(kRight) + "Pages/Page0/Card/RankText"), "1 / 5");
    EXPECT_EQ(GameData::PieceOfMedic.Get(), 0);

    // The left list skips drone 0 while the right side reads as 0; once the
    // right list moved on, the left reaches it.
    Tap(std::string(kRight) + "Next");
    EXPECT_EQ(DroneData::SPRight.Get(), 1);
    Tap(std::string(kLeft) + "Next");
    EXPECT_EQ(DroneData::SPLeft.Get(), 0);
    EXPECT_TRUE(log.Contains("drone: side left id=0"));
    EXPECT_TRUE(ui.Visible(std::string(kLeft) + "Pages/Page0/Card/Frame"));
    EXPECT_FALSE(ui.Visible(std::string(kLeft) + "Pages/Page7/Card/Frame"));

    // Back on the main page the left model stands beside the ship.
    Tap("Menu/Carousel/DroneHangar/Close");
    hw.StepSeconds(1.0);
    EXPECT_EQ(ui.Find("Menu/Carousel/Main/TitleMenu/SPLeft")->transform().childCount(), 1);
    // SPRight became 1 when the right list was paged, yet no model stands on that side: a saved id
    // alone does not put one there.
    EXPECT_EQ(ui.Find("Menu/Carousel/Main/TitleMenu/SPRight")->transform().childCount(), 0);
}

TEST_F(DroneHangarTest, PagingTheLeftListNeverStopsOnTheRightsDrone) {
    DroneData::SPRight = 3;
    StartMenu();
    Open("Drones");
    // Passes 0 to 7 tap Next and 8 to 15 tap Prev, so drone 3 is approached from both directions.
    // The ids are read after each tap, which also catches a brief stop on 3.
    for (int i = 0; i < 16; ++i) {
        Tap(std::string(kLeft) + (i < 8 ? "Next" : "Prev"));
        EXPECT_NE(DroneData::SPLeft.Get(), 3);
        EXPECT_EQ(DroneData::SPRight.Get(), 3);
    }
}

TEST_F(DroneHangarTest, RankingUpOnTheCardShowsTheNewRankAndMaxAtFive) {
    eng::Prefs::SetInt("Shd_unlocked", 1);
    // Rank 4 is one below the top, so a single tap reaches 5, where the piece count gives way to
    // MAX.
    eng::Prefs::SetInt("Shd_rank", 4);
    GameData::PieceOfShadow = 50;
    StartMenu();
    Open("Drones");
    const std::string card = std::string(kLeft) + "Pages/Page7/Card/";
    EXPECT_EQ(ui.Text(card + "Pieces"), "50/50");
    Tap(card + "RankButton");
    EXPECT_TRUE(log.Contains("drone: rank id=7 rank=5"));
    EXPECT_EQ(ui.Text(card + "Pieces"), "MAX");
    EXPECT_EQ(ui.Text(card + "RankText"), "5/5");
    EXPECT_TRUE(ui.Visible(card + "MaxRank"));
    EXPECT_TRUE(ui.Visible(card + "Stars/Star5"));
    EXPECT_EQ(ui.ColorOf(card + "RankButton"), eng::Button::kDisabledTint);
}

}  // namespace
