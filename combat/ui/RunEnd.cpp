/*
 * Moves a run through its stages, from Playing by way of an optional Rating to Result and then
 * Left, and pays its coins and gems into PlayerData on the way. Begin, RatingClosed, Credit and
 * CreditAgain first test the stage or a flag and return false with nothing changed when called out
 * of turn. Leave is accepted from any stage.
 */
#include "combat/ui/RunEnd.h"

#include <cmath>

#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"

namespace runend {

const char* ResultName(RunResult r) {
    switch (r) {
        case RunResult::Complete: return "complete";
        case RunResult::Dead: return "dead";
        case RunResult::Declined: return "declined";
        case RunResult::Home: return "home";
    }
    return "home";
}

bool ShowsRating(int playButtonClicked, bool rated) {
    // The test for more than 0 is needed because 0 % 3 is 0 too; plays 3, 6 and 9 qualify.
    return playButtonClicked > 0 && playButtonClicked % 3 == 0 && !rated;
}

// With chapter 1, wave 5 and draw 1.7, the whole part is 1, the factor (1 + 1) x 5 x 10 = 100 and
// the bonus 99.
Amount CoinBonus(int chapter, int wave, float draw) {
    const Amount whole = saved_detail::AmountFromStored(std::trunc(draw));
    const Amount factor = SaturatingMul(SaturatingMul(Amount{chapter} + 1, Amount{wave}), 10);
    return SaturatingAdd(SaturatingMul(whole, factor), -1);
}

Amount GemBonus(int bossKilled, float draw) {
    return saved_detail::AmountFromStored(std::trunc(draw * static_cast<float>(bossKilled)));
}

bool RunEnd::Begin(RunResult result, bool showRating) {
    if (ended()) return false;
    result_ = result;
    stage_ = showRating ? Stage::Rating : Stage::Result;
    return true;
}

bool RunEnd::RatingClosed() {
    if (stage_ != Stage::Rating) return false;
    stage_ = Stage::Result;
    return true;
}

bool RunEnd::Credit(float coinDraw, float gemDraw) {
    if (stage_ != Stage::Result || credited_) return false;
    rewards_.coinClear = PlayerData::CoinClear;
    rewards_.gemClear = PlayerData::GemClear;
    rewards_.coinBonus = CoinBonus(GameData::Chapter, GameData::GameWave, coinDraw);
    rewards_.gemBonus = GemBonus(GameData::BossKilled, gemDraw);
    PlayerData::CoinBonus = rewards_.coinBonus;
    PlayerData::GemBonus = rewards_.gemBonus;
    PlayerData::Coin = SaturatingAdd(PlayerData::Coin, rewards_.coins());
    PlayerData::Gem = SaturatingAdd(PlayerData::Gem, rewards_.gems());
    credited_ = true;
    // The run is over for the saved state too: this resets its tallies.
    GameData::NewGame = 1;
    return true;
}

bool RunEnd::CreditAgain() {
    // Tests the flags and not the stage, so the double can still be credited after Leave.
    if (!credited_ || doubled_) return false;
    PlayerData::Coin = SaturatingAdd(PlayerData::Coin, rewards_.coins());
    PlayerData::Gem = SaturatingAdd(PlayerData::Gem, rewards_.gems());
    doubled_ = true;
    return true;
}

bool RunEnd::Leave() {
    // Read before stage_ changes; afterwards ended() is true and the call could not tell whether
    // it ended the run.
    const bool ending = !ended();
    if (ending) result_ = RunResult::Home;
    stage_ = Stage::Left;
    return ending;
}

std::string RunEnd::LogLine(int wave) const {
    const bool paid = credited_;
    return std::string("run: end result=") + ResultName(result_) + " wave=" + std::to_string(wave) +
           " coins=" + std::to_string(paid ? rewards_.coins() : 0) +
           " gems=" + std::to_string(paid ? rewards_.gems() : 0);
}

}  // namespace runend
