/*
 * Checks the daily rules directly, with each call given its date, so no clock has to be moved.
 * Claim reads the saved "index:month/day/year", pays the reward of that index, and writes back the
 * next index with the claim's date; Claimable applies the same date test without paying. Watch and
 * VideosLeft share one saved day for the coin and gem counts, and a later date refills both. In
 * neither case does an earlier date reopen anything.
 */
#include "meta/daily/DayRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/daily/DaySaved.h"
#include "tests/support/SaveFixture.h"

namespace {
using daily::DayRules;
using eng::DateTime;

// Dereferences the result unchecked, so pass only real dates. The default hour of 9 makes it
// visible when a rule drops the time of day.
DateTime At(int y, int m, int d, int h = 9) { return *DateTime::FromParts(y, m, d, h, 0, 0); }

class DayRulesTest : public savetest::SaveTest {
protected:
    // Counts exact event names in the fixture's sink, over the whole test so far.
    int Events(const std::string& name) const {
        return static_cast<int>(std::count(sink.events.begin(), sink.events.end(), name));
    }
    eng::LogCapture log;
};

TEST_F(DayRulesTest, TheSavedTextIsReadStrictlyAndWrittenWithoutLeadingZeros) {
    EXPECT_EQ(daily::FormatDailyReward(3, At(2026, 7, 4)), "3:7/4/2026");
    // Index 7 wraps to 0 on writing, since the cycle has seven entries, 0 to 6. The parser refuses
    // a 7.
    EXPECT_EQ(daily::FormatDailyReward(7, At(2026, 12, 31)), "0:12/31/2026");
    auto s = daily::ParseDailyReward("3:7/4/2026");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->whichDay, 3);
    // Only the date is stored, so nine o'clock comes back as midnight.
    EXPECT_EQ(s->lastClaim, At(2026, 7, 4, 0));
    // A year before 1000 is written with fewer digits and reads back the same.
    auto early = daily::ParseDailyReward(daily::FormatDailyReward(3, At(52, 2, 4)));
    ASSERT_TRUE(early);
    EXPECT_EQ(early->lastClaim, At(52, 2, 4, 0));
    // Some of these fail on form (a space, a missing part, an extra digit), others on range: index
    // 7, month 13, a year 0, or 2/30, which is well formed but no day of the calendar.
    for (const char* bad : {"7:7/4/2026", "9:1/1/2020", "-1:1/1/2020", "a:1/1/2020", "3-7/4/2026", "3:", "",
                            "3:13/4/2026", "3:2/30/2026", "3:7/4/2026 ", "33:7/4/2026", "3:7/4", "3:7/4/20266", "3:007/4/2026", "3:0/4/2026", "3:7/4/0",
                            "3: 7/4/2026", "3:7//2026"})
        EXPECT_FALSE(daily::ParseDailyReward(bad)) << bad;
}

TEST_F(DayRulesTest, TheCycleClaimAndVideoPerDayWithDaySevenAGoldenChestAndTheWrap) {
    struct Row {
        Amount coins, gems;
        int fire;
        bool chest;
    };
    // Plain claim, then the doubled claim, for each index.
    const Row plain[7] = {{0, 20, 0, false}, {2000, 0, 0, false}, {0, 30, 0, false}, {0, 0, 5, false},
                          {5000, 0, 0, false}, {0, 50, 0, false}, {0, 0, 0, true}};
    for (int doubled = 0; doubled < 2; ++doubled) {
        for (int i = 0; i < 7; ++i) {
            // Yesterday's date makes every index claimable on the 5th without claiming the ones
            // before it.
            PlayerData::DailyReward = daily::FormatDailyReward(i, At(2027, 1, 4));
            // Balances grow over all fourteen claims, so each one is judged by its difference.
            const Amount c0 = PlayerData::Coin, g0 = PlayerData::Gem;
            const int f0 = GameData::PieceFire, open0 = log.Count("chest: open kind=golden");
            auto c = DayRules::Claim(At(2027, 1, 5), doubled == 1);
            ASSERT_TRUE(c) << i;
            EXPECT_EQ(c->index, i);
            // Index 1 pays 2000 coins plain and 4000 doubled.
            const int k = doubled == 1 ? 2 : 1;
            if (!plain[i].chest) {  // the chest's own items are the chest's tests
                EXPECT_EQ(PlayerData::Coin - c0, k * plain[i].coins) << i;
                EXPECT_EQ(PlayerData::Gem - g0, k * plain[i].gems) << i;
                EXPECT_EQ(GameData::PieceFire - f0, k * plain[i].fire) << i;
            }
            // The chest isn't doubled: with a video, day seven still opens one.
            EXPECT_EQ(log.Count("chest: open kind=golden") - open0, plain[i].chest ? 1 : 0) << i;
            // After index 6 comes (6 + 1) % 7 = 0, which starts the cycle again.
            EXPECT_EQ(PlayerData::DailyReward.Get(), std::to_string((i + 1) % 7) + ":1/5/2027");
            EXPECT_TRUE(log.Contains("daily: claim day=" + std::to_string(i + 1) + " video=" +
                                     std::to_string(doubled)));
        }
    }
    // Seven doubled claims sent it; the seven plain ones did not.
    EXPECT_EQ(Events("watch_rewardedvideo_dailyearnmore"), 7);
}

TEST_F(DayRulesTest, FirstLaunchClaimsDayOneOnceAndSkippedDaysKeepTheCycle) {
    EXPECT_TRUE(DayRules::Claimable(At(2027, 1, 5)));
    ASSERT_TRUE(DayRules::Claim(At(2027, 1, 5), false));
    EXPECT_EQ(PlayerData::Gem.Get(), 20);
    EXPECT_EQ(PlayerData::DailyReward.Get(), "1:1/5/2027");
    // The same day, later: nothing more.
    EXPECT_FALSE(DayRules::Claimable(At(2027, 1, 5, 23)));
    // Asking for the doubled reward is no way round the date: plain and doubled share one claim a
    // day.
    EXPECT_FALSE(DayRules::Claim(At(2027, 1, 5, 23), true));
    EXPECT_EQ(PlayerData::Gem.Get(), 20);
    // Three days skipped: the next index all the same.
    auto c = DayRules::Claim(At(2027, 1, 9), false);
    ASSERT_TRUE(c);
    // Skipped days neither reset the index nor advance it; only a claim moves it.
    EXPECT_EQ(c->index, 1);
}

TEST_F(DayRulesTest, ADamagedDailyRewardReadsAsTheDefaultAndIsLogged) {
    for (const char* bad : {"9:1/5/2027", "x", "12:1/1/2020", "3:1/5/12027"}) {
        PlayerData::DailyReward = bad;
        const daily::DailyRewardState s = DayRules::ReadReward();
        EXPECT_EQ(s.whichDay, 0) << bad;
        // The default date is far in the past, so a damaged save leaves the day claimable instead
        // of locking the player out.
        EXPECT_EQ(s.lastClaim, At(2017, 12, 20, 0)) << bad;
        EXPECT_TRUE(log.Contains(std::string("damaged \"DailyReward\" '") + bad)) << bad;
        auto c = DayRules::Claim(At(2027, 1, 5), false);
        ASSERT_TRUE(c) << bad;
        EXPECT_EQ(c->index, 0);
    }
}

TEST_F(DayRulesTest, TheClockSetBackAfterAClaimGivesNoSecondClaimUntilItPassesTheDay) {
    ASSERT_TRUE(DayRules::Claim(At(2027, 1, 5), false));
    EXPECT_FALSE(DayRules::Claimable(At(2027, 1, 4)));
    EXPECT_FALSE(DayRules::Claim(At(2027, 1, 4), false));
    // The date must be later than the saved one, not just different. With 1/5/2027 saved, any
    // earlier day is refused and 1/6 is accepted.
    EXPECT_FALSE(DayRules::Claimable(At(2026, 6, 1)));
    EXPECT_EQ(PlayerData::DailyReward.Get(), "1:1/5/2027");
    EXPECT_TRUE(DayRules::Claimable(At(2027, 1, 6)));
}

TEST_F(DayRulesTest, FiveCoinVideosThenNoneUntilTomorrowAndTheGemVideosStay) {
    // Watch returns what is left after the video, so five videos give 4, 3, 2, 1, 0.
    for (int i = 4; i >= 0; --i) EXPECT_EQ(DayRules::Watch(DayRules::Video::Coin, At(2027, 1, 5, 10)), i);
    // An empty result means that nothing was left to watch. It differs from the 0 that the fifth
    // video returned.
    EXPECT_FALSE(DayRules::Watch(DayRules::Video::Coin, At(2027, 1, 5, 23)));
    // The 200 coins are the balance at the start; each coin video adds 1000.
    EXPECT_EQ(PlayerData::Coin.Get(), 200 + 5 * 1000);
    EXPECT_EQ(DailyQuestData::VideoRewardClaim.Get(), 5);
    EXPECT_EQ(Events("watch_rewardedvideo_coin_5timesdaily"), 5);
    EXPECT_TRUE(log.Contains("daily: video coin left=0"));
    EXPECT_EQ(DayRules::VideosLeft(At(2027, 1, 5, 23)).gem, 5);
    EXPECT_EQ(DayRules::Watch(DayRules::Video::Gem, At(2027, 1, 5, 23)), 4);
    EXPECT_EQ(PlayerData::Gem.Get(), 10);
    // Set back a day: the counts are kept; tomorrow both are five again.
    EXPECT_EQ(DayRules::VideosLeft(At(2027, 1, 4)).coin, 0);
    EXPECT_FALSE(DayRules::Watch(DayRules::Video::Coin, At(2027, 1, 4)));
    const DayRules::Counts next = DayRules::VideosLeft(At(2027, 1, 6, 8));
    EXPECT_EQ(next.coin, 5);
    EXPECT_EQ(next.gem, 5);
}

TEST_F(DayRulesTest, AMidnightDuringAVisitStartsTheNewDayFromFive) {
    DayRules::Watch(DayRules::Video::Coin, At(2027, 1, 5, 23));
    DayRules::Watch(DayRules::Video::Gem, At(2027, 1, 5, 23));
    // Past midnight: this video counts against the new day's five.
    const DateTime after = DateTime(At(2027, 1, 5, 23).ticks + DateTime::TicksPerHour * 2);
    // The new day refills both counts before this video is taken: coins go to 5 and then 4, and
    // the gem count returns from 4 to 5 without a gem video.
    EXPECT_EQ(DayRules::Watch(DayRules::Video::Coin, after), 4);
    EXPECT_EQ(DaySaved::WatchGemLeft.Get(), 5);
    // This text is padded and carries a time, unlike the DailyReward text, so the two formats
    // can't be swapped.
    EXPECT_EQ(DaySaved::DayWatch.Get(), "01/06/2027 00:00:00");
    // A video on a day the clock was set back to never stamps the day back.
    EXPECT_EQ(DayRules::Watch(DayRules::Video::Gem, At(2027, 1, 4)), 4);
    EXPECT_EQ(DaySaved::DayWatch.Get(), "01/06/2027 00:00:00");
}

TEST_F(DayRulesTest, TheVideoDayMissingReadsAsNowAndDamagedAsToday) {
    // With nothing saved, the date passed in comes back, with the nine o'clock that At adds.
    EXPECT_EQ(DayRules::GetOldDay(At(2027, 1, 5)), "01/05/2027 09:00:00");
    DaySaved::DayWatch = "yesterday";
    DaySaved::WatchCoinLeft = 2;
    // The damaged day is taken as today, so the 2 survives. Treating it as an old day would hand
    // out five again.
    EXPECT_EQ(DayRules::VideosLeft(At(2027, 1, 5)).coin, 2);
    EXPECT_TRUE(log.Contains("damaged \"DayWatch\""));
}

}  // namespace
