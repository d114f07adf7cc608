/*
 * Reads and writes a ship's saved progress and decides what the hangar may offer for it. PanelOf
 * gathers state, stats and button rules into one value for display, while UpLevel, RankUp, Unlock
 * and Use check their conditions before they write and report an outcome. A ship's price, HP and
 * damage sit behind a shared selector, so they are reached only within the scope of a Selected
 * object. Level-up and rank-up also pass one flag between them: the first sets AllowUpRankMainShip
 * to 1, the second back to 0.
 */
#include "meta/hangar/MainShipHangar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/NumberFormat.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/AnalyticsSink.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/PlayerData.h"
#include "meta/hangar/MainShipTable.h"
#include "meta/hangar/ShipLevelPrice.h"

namespace hangar {
namespace {

// Points the selector at `id` for the life of the object.
class Selected {
public:
    explicit Selected(int id) { GameData::CurrentMainShipId = id; }
    ~Selected() { GameData::SelectEquippedShip(); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
};

std::string Whole(double v) { return eng::FormatNumber(v, "0"); }

// A value above the maximum fills the bar and no more, so 150 of 100 gives 1, while the text
// beside it still reads 150/100; a maximum of 0 gives an empty bar.
float Fill(float v, float max) { return max > 0 ? std::clamp(v / max, 0.0f, 1.0f) : 0.0f; }

}  // namespace

int EquippedShip() {
    const int id = MainShipData::MainShip;
    return MainShipData::ValidId(id) ? id : MainShipData::MainShip.Default();
}


ShipStats ReadStats(int id) {
    ShipStats s;
    if (!MainShipData::ValidId(id)) return s;
    s.level = MainShipData::Level(id);
    s.rank = MainShipData::Rank(id);
    Selected sel(id);
    s.price = GameData::CoinRequireToUpMainShipLevel;
    s.hp = GameData::MainShipHp;
    s.dmg = GameData::MainShipDmg;
    return s;
}

Buttons ButtonRule(int state, int level, int rank, int pieces, int allowUpRank) {
    Buttons b;
    if (state == kLocked) return b;
    if (level >= kMaxLevel && rank >= kMaxRank) return b;
    // At a gate with the flag at 1 the level button waits for a rank-up; with too few pieces both
    // buttons stay off. After RankUp has set the flag to 0 the same level no longer blocks.
    b.levelUp = level < kMaxLevel && !(allowUpRank == 1 && IsRankGate(level));
    if (rank < kMaxRank && pieces >= PiecesToRankUp(rank) && IsRankGate(level) && allowUpRank != 0) {
        b.levelUp = false;
        b.rankUp = true;
    }
    return b;
}

Buttons ButtonsOf(int id) {
    if (!MainShipData::ValidId(id)) return {};
    return ButtonRule(StateOf(id), MainShipData::Level(id), MainShipData::Rank(id), PiecesOf(id),
                      GameData::AllowUpRankMainShip);
}

Panel PanelOf(int id, float maxHp, float maxDmg) {
    Panel p;
    if (!MainShipData::ValidId(id)) return p;
    p.id = id;
    p.state = StateOf(id);
    p.pieces = PiecesOf(id);
    p.locked = p.state == kLocked;
    if (p.state == kInUse) {
        p.selectShown = true;
        p.selectLabel = "Used";
    } else if (p.state == kLocked) {
        p.unlockShown = true;
        // Same threshold as the 5 pieces Unlock takes: 4 pieces show a disabled "4/5" with the
        // icon, 5 show "Tap To Unlock".
        p.unlockEnabled = p.pieces > 4;
        p.unlockIconShown = !p.unlockEnabled;
        p.unlockLabel = p.unlockEnabled ? "Tap To Unlock" : std::to_string(p.pieces) + "/5";
    } else {
        p.selectShown = true;
        p.selectEnabled = true;
        p.selectLabel = "Use";
    }
    // A locked ship stops here, so its stats are not read and the fills, stars and level and rank
    // buttons stay at their empty defaults.
    if (p.locked) {
        p.name = "Locked";
        p.levelText = p.rankText = p.levelButtonText = p.rankButtonText = p.hpText = p.dmgText = "N/A";
        return p;
    }
    p.name = GetShipName(id);
    p.stats = ReadStats(id);
    const ShipStats& s = p.stats;
    p.levelFill = Fill(static_cast<float>(s.level), kMaxLevel);
    p.levelText = std::to_string(s.level) + "/100";
    p.levelButtonText = std::to_string(s.price);
    p.stars = std::clamp(s.rank, 0, kMaxRank);
    p.rankFill = Fill(static_cast<float>(s.rank), kMaxRank);
    p.rankText = std::to_string(s.rank) + "/5";
    p.piecesNeeded = PiecesToRankUp(s.rank);
    // At rank 5 there is nothing more to collect; a fixed text rather than the last ship's.
    p.rankButtonText = p.piecesNeeded > 0 ? std::to_string(p.pieces) + "/" + std::to_string(p.piecesNeeded) : "MAX";
    p.dmgFill = Fill(s.dmg, maxDmg);
    p.hpFill = Fill(s.hp, maxHp);
    p.dmgText = Whole(s.dmg) + "/" + Whole(maxDmg);
    p.hpText = Whole(s.hp) + "/" + Whole(maxHp);
    p.buttons = ButtonRule(p.state, s.level, s.rank, p.pieces, GameData::AllowUpRankMainShip);
    return p;
}

LevelUp UpLevel(int id, bool free) {
    LevelUp up;
    up.free = free;
    // Lock, level cap and coins are tested before the first change, so a refused call leaves
    // coins, level and stats as they were; rank gates are left to ButtonRule.
    if (!MainShipData::ValidId(id) || StateOf(id) == kLocked) return up;
    ShipStats s = ReadStats(id);
    if (s.level >= kMaxLevel) return up;
    if (!free) {
        if (PlayerData::Coin < s.price) {
            up.outcome = Outcome::NotEnoughCoins;
            return up;
        }
        PlayerData::Coin -= s.price;
        up.paid = s.price;
    }
    up.level = s.level + 1;
    GameData::HighestLevelShip = std::max<int>(GameData::HighestLevelShip, up.level);
    up.highest = GameData::HighestLevelShip;
    GameData::AllowUpRankMainShip = 1;
    ++DailyQuestData::UpgradeMainShip;
    if (AchievementData::AnyShipLevel < up.level) ++AchievementData::AnyShipLevel;
    // Counted as spent even when free.
    DailyQuestData::GoldDeal += s.price;
    AchievementData::GoldSpend += s.price;
    {
        // ReadStats has already put the selector back, so it is set again for these writes. The
        // price goes last because its event can make a panel call ReadStats, whose end leaves the
        // selector on the equipped ship.
        Selected sel(id);
        eng::Prefs::SetInt(MainShipData::LevelKey(id), up.level);
        GameData::MainShipDmg = s.dmg + kDmgPerLevel;
        GameData::MainShipHp = s.hp + kHpPerLevel;
        up.next = s.price + PriceStep(up.level);
        // Raises the piece event, so a listening panel re-checks its rank button.
        GameData::CoinRequireToUpMainShipLevel = up.next;
    }
    up.outcome = Outcome::Done;
    eng::Log::Info("hangar: level ship=" + std::to_string(id) + " level=" + std::to_string(up.level) +
                   " paid=" + std::to_string(up.paid) + " next=" + std::to_string(up.next) +
                   " free=" + (free ? "1" : "0"));
    SendAnalyticsEvent(LevelUpEvent(up));
    return up;
}

// Uses the best level of all ships, not this ship's: with a highest of 40, going from 11 to 12
// still sends upgrade_ship_level_40.
std::string LevelUpEvent(const LevelUp& up) { return "upgrade_ship_level_" + std::to_string(up.highest); }

Outcome RankUp(int id) {
    if (!MainShipData::ValidId(id) || StateOf(id) == kLocked) return Outcome::Refused;
    const int rank = MainShipData::Rank(id);
    const int need = PiecesToRankUp(rank);
    if (need == 0 || PiecesOf(id) < need) return Outcome::Refused;
    // With the flag at 0 ButtonRule offers no further rank-up until the next UpLevel sets it
    // again.
    GameData::AllowUpRankMainShip = 0;
    const int next = rank + 1;
    if (AchievementData::AnyShipRank < next) ++AchievementData::AnyShipRank;
    eng::Prefs::SetInt(MainShipData::RankKey(id), next);
    PiecesOf(id) -= need;
    eng::Log::Info("hangar: rank ship=" + std::to_string(id) + " rank=" + std::to_string(next));
    return Outcome::Done;
}

Outcome Unlock(int id) {
    if (!MainShipData::ValidId(id) || StateOf(id) != kLocked || PiecesOf(id) < 5) return Outcome::Refused;
    StateOf(id) = kOwned;
    PiecesOf(id) -= 5;
    ++AchievementData::MainShipGot;
    eng::Log::Info("hangar: unlock ship=" + std::to_string(id));
    return Outcome::Done;
}

Outcome Use(int id) {
    if (!MainShipData::ValidId(id) || StateOf(id) == kLocked) return Outcome::Refused;
    for (int i = 0; i < kShipCount; ++i) {
        if (StateOf(i) == kLocked) continue;
        const int want = i == id ? kInUse : kOwned;
        if (StateOf(i) != want) StateOf(i) = want;
    }
    // The equipped id is saved before SelectEquippedShip, which points the selector by it.
    MainShipData::MainShip = id;
    GameData::CurrentSkinId = id;
    GameData::SelectEquippedShip();
    eng::Log::Info("hangar: use ship=" + std::to_string(id));
    return Outcome::Done;
}

// Asking can switch the offer on, and the answer lasts: a roll of 0.07 sets the flag and a later
// 0.8 still gives true. A ship below level 3 hides the offer without clearing it.
bool FreeOfferShown(int level, float roll) {
    if (GameData::WatchFreeUpgradeShip != 1 || level < 3) return false;
    if (roll <= 0.1f) {
        GameData::ActiveWatchFreeUpgradeShip = 1;
        return true;
    }
    return GameData::ActiveWatchFreeUpgradeShip == 1;
}

void EndFreeOffer() {
    GameData::WatchFreeUpgradeShip = 0;
    GameData::ActiveWatchFreeUpgradeShip = 0;
}

}  // namespace hangar
