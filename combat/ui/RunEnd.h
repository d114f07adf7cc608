#pragma once
// The end of a run as a plain state machine: it ends once, its rewards are
// credited once, and the rewarded-video double credits the same amounts once
// more. Crediting also marks the saved run finished ("NewGame" = 1, which
// resets the run's saved tallies), so neither a kill on the result panel nor
// a relaunch can credit the same run again; the amounts stay here for the
// double.
#include <string>

#include "foundation/save/Saved.h"

namespace runend {

enum class RunResult { Complete, Dead, Declined, Home };
// "complete", "dead", "declined", "home": the word the run's log line uses.
const char* ResultName(RunResult r);

// The rating panel comes first on every third play until the game is rated.
bool ShowsRating(int playButtonClicked, bool rated);
// draw: uniform in [1, 2]; its whole part times (chapter + 1) x wave x 10, minus 1.
Amount CoinBonus(int chapter, int wave, float draw);
// draw: uniform in [1, 2]; draw x bosses killed, truncated.
Amount GemBonus(int bossKilled, float draw);

struct Rewards {
    Amount coinClear = 0, gemClear = 0, coinBonus = 0, gemBonus = 0;
    Amount coins() const { return SaturatingAdd(coinClear, coinBonus); }
    Amount gems() const { return SaturatingAdd(gemClear, gemBonus); }
};

class RunEnd {
public:
    enum class Stage { Playing, Rating, Result, Left };

    // The run ends (LevelComplete): false, changing nothing, once it has ended.
    // `showRating` is the rating rule's answer for this play.
    bool Begin(RunResult result, bool showRating);
    // The rating panel closed: on to the result panel.
    bool RatingClosed();
    // Reads the run's tallies from the saved state, works out the bonuses,
    // credits "Coin" and "Gem", keeps the amounts and marks the run finished.
    // Once per run, and only after Begin; false otherwise.
    bool Credit(float coinDraw, float gemDraw);
    // The double reward's video completed: the kept amounts once more. Once,
    // and only after Credit.
    bool CreditAgain();
    // Leaving for the menu; from a run that has not ended this ends it as
    // `home` with nothing credited. True when this call ended the run.
    bool Leave();

    Stage stage() const { return stage_; }
    bool ended() const { return stage_ != Stage::Playing; }
    bool credited() const { return credited_; }
    bool doubled() const { return doubled_; }
    RunResult result() const { return result_; }
    const Rewards& rewards() const { return rewards_; }

    // "run: end result=R wave=W coins=N gems=N"
    std::string LogLine(int wave) const;

private:
    Stage stage_ = Stage::Playing;
    RunResult result_ = RunResult::Home;
    bool credited_ = false;
    bool doubled_ = false;
    Rewards rewards_;
};

}  // namespace runend
