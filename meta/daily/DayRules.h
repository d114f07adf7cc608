#pragma once
// The rules of the login reward and the daily videos, without widgets.
//
// A day is a calendar date of eng::Clock. A date before the saved one (the
// device clock set back) counts as the saved day until the clock passes it:
// the reward stays claimed and the video counts are kept, so turning the
// clock back earns nothing twice. Each video re-reads the date, so a midnight
// during a visit starts the new day from five.
#include <optional>
#include <string>

#include "engine/store/DateTime.h"
#include "meta/daily/DailyCycle.h"
#include "meta/daily/DailyRewardText.h"

namespace daily {

constexpr int kVideosPerDay = 5;
constexpr Amount kCoinVideo = 1000;
constexpr Amount kGemVideo = 10;

class DayRules {
public:
    DayRules() = delete;

    // "DailyReward" read strictly; missing or damaged reads as the default
    // (a damaged value is logged).
    static DailyRewardState ReadReward();
    // Today's reward is still to claim: today is after the last claim's date.
    static bool Claimable(eng::DateTime now);
    static bool Claimable(eng::DateTime now, const DailyRewardState& state) { return now.Date() > state.lastClaim; }

    struct Claimed {
        int index = 0;  // the cycle index claimed
        bool doubled = false;
        DayReward reward;
    };
    // Grants the day (the doubled column for a video), moves the cycle on and
    // stamps today. Nothing when today's reward was claimed already.
    // Logs "daily: claim day=D video=0|1" and, for a video, its event.
    static std::optional<Claimed> Claim(eng::DateTime now, bool doubled);

    enum class Video { Coin, Gem };
    struct Counts {
        int coin = kVideosPerDay;
        int gem = kVideosPerDay;
    };
    // The videos left at `now`: the saved counts on the saved day (or a day
    // the clock was set back to), five each on a later day.
    static Counts VideosLeft(eng::DateTime now);
    // One watched video: its reward, both counts and the day saved, the
    // daily quest counted, its event and "daily: video coin|gem left=N".
    // Nothing when none is left today; returns the videos of that kind left.
    static std::optional<int> Watch(Video kind, eng::DateTime now);

    // The Part's accessors.
    static int GetTimeWatchCoinLeft();
    static int GetTimeWatchGemLeft();
    static void SetTimeWatchCoinLeft(int tl);
    static void SetTimeWatchGemLeft(int tl);
    // "DayWatch", or now as date-time text when missing.
    static std::string GetOldDay(eng::DateTime now);
    static void SetOldDay(const std::string& od);
    static std::string GetOldReward();
    static void SetOldReward(const std::string& od);

private:
    static eng::DateTime WatchDay(eng::DateTime now);
};

}  // namespace daily
