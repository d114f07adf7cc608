/*
 * Sells and grants mastery levels and keeps the spend counters in step with them. The methods take
 * a mastery id, read its row in MasteryTable and its level from GameData, where MasteriesId has to
 * be set before MasteriesLevel is touched. Both ways up, paid and free, run through RaiseLevel,
 * SetQuestData and LogUp; they differ in whether the wallet is debited. An id outside the table
 * yields a zero, an empty view or a refusal.
 */
#include "meta/mastery/MasteryShop.h"

#include "engine/core/Log.h"
#include "engine/ui/NumberFormat.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/AnalyticsSink.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/ShortDecimal.h"
#include "meta/mastery/MasteryTable.h"

namespace {

bool Valid(int id) { return id >= 0 && id < kMasteryCount; }
const MasteryRow& Row(int id) { return MasteryTable()[static_cast<size_t>(id)]; }
// Returns the saved balance itself by reference, so a subtraction by the caller changes the
// player's holdings.
Saved<Amount>& Wallet(int id) { return Row(id).upByCoin ? PlayerData::Coin : PlayerData::Gem; }

void LogUp(int id, int level, Amount cost, bool free) {
    eng::Log::Info("mastery: up id=" + std::to_string(id) + " level=" + std::to_string(level) +
                   " cost=" + std::to_string(cost) + " currency=" + (Row(id).upByCoin ? "coin" : "gem") +
                   " free=" + (free ? "1" : "0"));
}

void RaiseLevel(int id) {
    // The id selects which mastery's level the next line increments.
    GameData::MasteriesId = id;
    ++GameData::MasteriesLevel;
}

}  // namespace

int MasteryShop::Level(int id) {
    if (!Valid(id)) return 0;
    GameData::MasteriesId = id;
    return GameData::MasteriesLevel;
}

Amount MasteryShop::Cost(int id, int level) {
    // Outside the range 0 to maxLevel - 1 there is no next level to price, so callers must not
    // read 0 as a free purchase.
    if (!Valid(id) || level < 0 || level >= Row(id).maxLevel) return 0;
    // With baseCost 200, level 0 costs 200 and level 9 costs 200 << 9 = 102400. The cast comes
    // first so that the doubling is done in Amount.
    return static_cast<Amount>(Row(id).baseCost) << level;
}

float MasteryShop::Benefit(int id, int level) {
    return Valid(id) ? static_cast<float>(level) * Row(id).benefitPerLevel : 0.0f;
}

MasterySlotView MasteryShop::Describe(int id) {
    MasterySlotView v;
    if (!Valid(id)) return v;
    const MasteryRow& r = Row(id);
    v.level = Level(id);
    v.levelText = "Level " + std::to_string(v.level);
    const float benefit = Benefit(id, v.level);
    v.benefitText = r.pulse ? eng::FormatNumber(benefit, "0") : ShortDecimal(benefit) + "%";
    v.atMax = v.level >= r.maxLevel;
    if (v.atMax) {
        v.costText = "MAX";
        return v;
    }
    v.cost = Cost(id, v.level);
    v.costText = std::to_string(v.cost);
    // The balance plays no part here: a slot below its maximum stays enabled, and BuyLevel answers
    // TooPoor.
    v.buyEnabled = true;
    return v;
}

Amount MasteryShop::Balance(int id) { return Valid(id) ? Wallet(id).Get() : 0; }

bool MasteryShop::CanAfford(int id) {
    const int level = Level(id);
    // The maximum is tested on its own because Cost returns 0 there, which an empty wallet would
    // cover.
    return Valid(id) && level < Row(id).maxLevel && Cost(id, level) <= Balance(id);
}

MasteryShop::Buy MasteryShop::BuyLevel(int id) {
    if (!Valid(id)) return Buy::AtMax;
    const int level = Level(id);
    if (level >= Row(id).maxLevel) return Buy::AtMax;
    // The price is taken before RaiseLevel, since afterwards the saved level would give the next,
    // doubled price.
    const Amount cost = Cost(id, level);
    if (cost > Balance(id)) return Buy::TooPoor;
    // Raised before the debit, so whatever reacts to the wallet change already finds the new
    // level.
    RaiseLevel(id);
    Wallet(id) -= cost;
    SetQuestData(id, cost);
    LogUp(id, level + 1, cost, false);
    return Buy::Bought;
}

bool MasteryShop::GrantFreeLevel(int id) {
    if (!Valid(id)) return false;
    const int level = Level(id);
    if (level >= Row(id).maxLevel) return false;
    const Amount cost = Cost(id, level);
    RaiseLevel(id);
    // The wallet is untouched, yet the quest and achievement totals grow by the full price.
    SetQuestData(id, cost);
    GameData::WatchFreeUpgradeMasteries = 0;
    ++GameData::WatchFreeUpgradeMasteriesCount;
    SendAnalyticsEvent("watch_rewardedvideo_upgrademasteries");
    LogUp(id, level + 1, cost, true);
    return true;
}

void MasteryShop::SetQuestData(int id, Amount amount) {
    if (!Valid(id)) return;
    ++DailyQuestData::UpgradeMasteries;
    ++AchievementData::MasteriesUpgraded;
    if (Row(id).upByCoin) {
        DailyQuestData::GoldDeal += amount;
        AchievementData::GoldSpend += amount;
    } else {
        DailyQuestData::CrystalSpend += static_cast<int>(amount);
    }
}
