/*
 * Keeps the saved state of the login reward and the daily videos, and pays for both. Each
 * operation takes the time from its caller, reads the saved values afresh and writes them back, so
 * nothing is cached between calls. Claim moves the reward index and date on together in one text;
 * Watch stores both video counts with the date they belong to. An empty result from either means
 * nothing was paid or changed.
 */
#include "meta/daily/DayRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/save/AnalyticsSink.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/RewardController.h"
#include "meta/daily/DaySaved.h"

namespace daily {

DailyRewardState DayRules::ReadReward() {
    const std::string text = GetOldReward();
    if (auto state = ParseDailyReward(text)) return *state;
    eng::Log::Warning("daily: damaged \"DailyReward\" '" + text + "', read as " + kDefaultDailyReward);
    // Dereferenced without a check, so kDefaultDailyReward must itself parse. The damaged text
    // stays in the save until the next claim replaces it.
    return *ParseDailyReward(kDefaultDailyReward);
}

bool DayRules::Claimable(eng::DateTime now) { return Claimable(now, ReadReward()); }

std::optional<DayRules::Claimed> DayRules::Claim(eng::DateTime now, bool doubled) {
    const DailyRewardState state = ReadReward();
    if (!Claimable(now, state)) return std::nullopt;
    // The reward is picked by the index read before the stamp. For index 6 that is the golden
    // chest, while the 7 passed on below is saved as 0.
    Claimed c{state.whichDay, doubled, RewardOf(state.whichDay)};
    const Amount amount = doubled ? c.reward.doubled : c.reward.amount;
    // Stamped before the grant: a chest opening cannot see the day unclaimed.
    SetOldReward(FormatDailyReward(state.whichDay + 1, now));
    eng::Log::Info("daily: claim day=" + std::to_string(state.whichDay + 1) + " video=" + (doubled ? "1" : "0"));
    switch (c.reward.kind) {
        case RewardKind::Coin: PlayerData::Coin += amount; break;
        case RewardKind::Gem: PlayerData::Gem += amount; break;
        case RewardKind::FirePieces: GameData::PieceFire += static_cast<int>(amount); break;
        case RewardKind::GoldenChest: RewardController::OpenReward(chest::ChestKind::Golden); break;
    }
    if (doubled) SendAnalyticsEvent("watch_rewardedvideo_dailyearnmore");
    return c;
}

// The time of day is dropped, so videos renew at midnight and not 24 hours after the last one. A
// damaged date counts as today, which lets the saved counts stand.
eng::DateTime DayRules::WatchDay(eng::DateTime now) {
    const std::string text = DaySaved::DayWatch;
    if (text.empty()) return now.Date();
    if (auto t = eng::ParseDateTime(text)) return t->Date();
    eng::Log::Warning("daily: damaged \"DayWatch\" '" + text + "', read as today");
    return now.Date();
}

// Only reads: the fresh counts of a new date are not saved until Watch stores them.
DayRules::Counts DayRules::VideosLeft(eng::DateTime now) {
    // A later date starts again; the same date or an earlier one (a clock set
    // back) keeps the saved counts.
    if (now.Date() > WatchDay(now)) return {};
    return {GetTimeWatchCoinLeft(), GetTimeWatchGemLeft()};
}

std::optional<int> DayRules::Watch(Video kind, eng::DateTime now) {
    Counts left = VideosLeft(now);
    // A reference into left, so the decrement below reaches the counts that are saved.
    int& mine = kind == Video::Coin ? left.coin : left.gem;
    if (mine <= 0) return std::nullopt;
    --mine;
    if (kind == Video::Coin)
        PlayerData::Coin += kCoinVideo;
    else
        PlayerData::Gem += kGemVideo;
    // Both counts are saved though one changed. On the first video of a new date the other still
    // holds an older day's value, which would pass for today's once the date is stamped.
    SetTimeWatchCoinLeft(left.coin);
    SetTimeWatchGemLeft(left.gem);
    // Never stamped back: the day of the counts is the later of the two.
    SetOldDay(eng::FormatDateTime(std::max(WatchDay(now), now.Date())));
    ++DailyQuestData::VideoRewardClaim;
    SendAnalyticsEvent(kind == Video::Coin ? "watch_rewardedvideo_coin_5timesdaily"
                                           : "watch_rewardedvideo_diamond_5timesdaily");
    eng::Log::Info(std::string("daily: video ") + (kind == Video::Coin ? "coin" : "gem") +
                   " left=" + std::to_string(mine));
    return mine;
}

int DayRules::GetTimeWatchCoinLeft() { return DaySaved::WatchCoinLeft; }
int DayRules::GetTimeWatchGemLeft() { return DaySaved::WatchGemLeft; }
void DayRules::SetTimeWatchCoinLeft(int tl) { DaySaved::WatchCoinLeft = tl; }
void DayRules::SetTimeWatchGemLeft(int tl) { DaySaved::WatchGemLeft = tl; }

// Returns the saved text as it stands, even if damaged; the caller has to parse it.
std::string DayRules::GetOldDay(eng::DateTime now) {
    const std::string text = DaySaved::DayWatch;
    return text.empty() ? eng::FormatDateTime(now) : text;
}

void DayRules::SetOldDay(const std::string& od) { DaySaved::DayWatch = od; }
std::string DayRules::GetOldReward() { return PlayerData::DailyReward; }
void DayRules::SetOldReward(const std::string& od) { PlayerData::DailyReward = od; }

}  // namespace daily
