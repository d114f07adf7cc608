// The daily reward panel and the video rewards in the menu.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "foundation/save/PlayerData.h"
#include "meta/daily/DayManager.h"
#include "meta/daily/DaySaved.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr const char* kSlots = "Menu/Daily/Window/Content/Slots/";
constexpr const char* kClaim = "Menu/Daily/Window/Content/Claim";
constexpr const char* kVideo = "Menu/Daily/Window/Content/Video";
constexpr const char* kCoinWatch = "Menu/Video/Window/Content/CoinVideo/Watch";

// Plays the menu through taps, with fake ads and a test clock. Build makes a menu from the current
// save, so a test sets the save first, and calling Build again stands for coming back to the menu
// later.
class DailyRewardSceneTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Index 0 with a date well before the test clock's 1/5/2027 leaves day one open to claim.
        PlayerData::DailyReward = "0:12/20/2017";  // the first launch's
    }
    // Tells whether the button can be pressed, not whether it is seen; a greyed button is still
    // found.
    bool On(const std::string& path) { return ui.Find(path)->GetComponent<eng::Button>()->interactable(); }
    bool DailyOpen() { return ui.Find("Menu/Daily")->activeSelf(); }
    // Dereferences the instance unchecked, so call it only after Build.
    DayManager& day() { return *DayManager::Instance.Get(); }
    // Initialisation finishes on a worker, so a frame is stepped for the game to take it up before
    // an ad is marked as loaded. Call it after Build and before tapping a video button.
    void VideoReady() {
        fakes.ads.CompleteInitOnWorker();
        hw.Step();
        fakes.ads.rewarded.loaded = true;
    }
};

TEST_F(DailyRewardSceneTest, TheFirstVisitOpensDayOneAndTheSameDayAgainShowsItClaimed) {
    Build();
    ASSERT_TRUE(DailyOpen());
    EXPECT_TRUE(log.Contains("daily: open day=1"));
    // The slot that can be claimed says "Today"; the others keep their number.
    EXPECT_EQ(ui.Text(std::string(kSlots) + "Day1/DayText"), "Today");
    EXPECT_EQ(ui.Text(std::string(kSlots) + "Day2/DayText"), "Day 2");
    EXPECT_TRUE(On(kClaim));
    TapAndSettle(kClaim);
    EXPECT_EQ(PlayerData::Gem.Get(), 20);
    // The saved index has already moved to the next day's reward, and the date is what blocks a
    // second claim today.
    EXPECT_EQ(PlayerData::DailyReward.Get(), "1:1/5/2027");
    EXPECT_FALSE(On(kClaim));
    EXPECT_FALSE(On(kVideo));
    EXPECT_TRUE(ui.Visible(std::string(kSlots) + "Day1/Done"));
    EXPECT_TRUE(DailyOpen());  // it stays until the player closes it
    TapAndSettle("Menu/Daily/Close");
    EXPECT_FALSE(DailyOpen());

    hw.clock().Advance(3600);
    // Without this the first visit's "daily: open" line would still be in the log and fail the
    // check below.
    log.Clear();
    Build();
    EXPECT_FALSE(DailyOpen());
    EXPECT_FALSE(log.Contains("daily: open"));
    // Opened by hand: the claimed slot checked, both claims off, the panel stays.
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Daily");
    EXPECT_TRUE(DailyOpen());
    EXPECT_TRUE(ui.Visible(std::string(kSlots) + "Day1/Done"));
    EXPECT_EQ(ui.Text(std::string(kSlots) + "Day2/DayText"), "Day 2");
    EXPECT_FALSE(On(kClaim));
    EXPECT_FALSE(On(kVideo));
}

TEST_F(DailyRewardSceneTest, TheHangarsSelectHintFollowsTheDaysClaim) {
    Build();
    // Long enough to show that the hint is held back by the open claim and not merely late.
    hw.StepSeconds(1.5);
    EXPECT_FALSE(log.Contains("hint: select-ship"));
    TapAndSettle(kClaim, 1.0);
    EXPECT_EQ(log.Count("hint: select-ship"), 1);
}

TEST_F(DailyRewardSceneTest, APlainClaimWhileTheDoubledClaimsVideoPlaysPaysTheDayOnce) {
    Build();
    VideoReady();
    // The short settle leaves the video playing, so the claim is still pending in the lines below.
    TapAndSettle(kVideo, 0.1);
    EXPECT_TRUE(day().claimPending());
    EXPECT_FALSE(On(kClaim));
    // Calls the handler directly because the greyed button would swallow a tap; the pending claim
    // alone has to stop the payment.
    day().OnClaimDailyReward();  // a press that reaches the handler all the same
    EXPECT_EQ(PlayerData::Gem.Get(), 0);
    fakes.ads.rewarded.FinishOnWorker(true);
    hw.StepSeconds(0.5);
    // Day one's 20 gems doubled. A sum of 60 would mean that the plain claim was paid as well.
    EXPECT_EQ(PlayerData::Gem.Get(), 40);
    EXPECT_EQ(log.Count("daily: claim"), 1);
    EXPECT_FALSE(On(kClaim));
    EXPECT_FALSE(On(kVideo));
}

TEST_F(DailyRewardSceneTest, ADoubledClaimFindingTheDayClaimedPaysNothingAndAFailedVideoBringsTheButtonsBack) {
    Build();
    VideoReady();
    TapAndSettle(kVideo, 0.1);
    // False ends the video without a reward: the pending claim is dropped and the day stays open.
    fakes.ads.rewarded.FinishOnWorker(false);
    hw.StepSeconds(0.5);
    EXPECT_TRUE(On(kClaim));
    EXPECT_TRUE(On(kVideo));
    EXPECT_EQ(PlayerData::Gem.Get(), 0);

    fakes.ads.rewarded.loaded = true;
    TapAndSettle(kVideo, 0.1);
    // The day is claimed elsewhere (another evaluation's claim) before the video ends.
    PlayerData::DailyReward = "1:1/5/2027";
    fakes.ads.rewarded.FinishOnWorker(true);
    hw.StepSeconds(0.5);
    EXPECT_EQ(PlayerData::Gem.Get(), 0);
    EXPECT_FALSE(log.Contains("daily: claim"));
}

TEST_F(DailyRewardSceneTest, FiveCoinVideosGreyTheButtonUntilTheDateChanges) {
    // With the day already claimed the daily panel doesn't open by itself over the menu.
    PlayerData::DailyReward = "1:1/5/2027";
    Build();
    VideoReady();
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Video");
    EXPECT_EQ(ui.Text("Menu/Video/Window/Content/CoinVideo/TimesLeft"), "5  videos  left");
    for (int i = 0; i < 5; ++i) {
        // The fake needs a loaded ad for each showing, so it is set again on every round.
        fakes.ads.rewarded.loaded = true;
        ASSERT_TRUE(On(kCoinWatch)) << i;
        TapAndSettle(kCoinWatch, 0.1);
        fakes.ads.rewarded.FinishOnWorker(true);
        hw.StepSeconds(0.3);
    }
    EXPECT_EQ(ui.Text("Menu/Video/Window/Content/CoinVideo/TimesLeft"), "0  videos  left");
    EXPECT_EQ(ui.Text(std::string(kCoinWatch) + "/Text"), "Comeback\ntomorrow!");
    EXPECT_FALSE(On(kCoinWatch));
    // Gem videos have a count of their own, which the five coin videos don't touch.
    EXPECT_TRUE(On("Menu/Video/Window/Content/GemVideo/Watch"));
    EXPECT_EQ(DaySaved::WatchCoinLeft.Get(), 0);

    // Past midnight the panel's next opening shows five again.
    TapAndSettle("Menu/Video/Close");
    hw.clock().Advance(15 * 3600);
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Video");
    EXPECT_TRUE(On(kCoinWatch));
    EXPECT_EQ(ui.Text("Menu/Video/Window/Content/CoinVideo/TimesLeft"), "5  videos  left");
}

}  // namespace
