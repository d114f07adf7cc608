/*
 * Holds two parallel tables: one ties each quest id to its counter, target and collected flag, the
 * other gives its text and coins. The row index joins them, so both must keep the same order. The
 * check compares sizes first, then walks the rows and stops at the first that fails, logging which
 * one.
 */
#include "meta/quest/DailyQuestCatalogue.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/save/DailyQuestData.h"

namespace {

using Q = DailyQuestData;

// The counter is a template argument, so each instantiation is a plain function that fits
// DailyQuestDef::counter whatever type the counter has. The value is read anew at each call.
template <auto& Counter>
double Read() {
    return static_cast<double>(Counter.Get());
}

// Targets are repeated in the texts of kInfos, so change both together: row 0 counts to 200 and
// reads "Destroy 200 enemy ships". A row left out still compiles and is zero-filled at the end,
// where the check finds id 0 instead of 19.
const std::array<DailyQuestDef, kDailyQuestCount> kDefs{{
    {0, &Read<Q::TotalEnemyDestroyed>, 200, &Q::ToltalEnemyDestroyedDone},
    {1, &Read<Q::ScanNodeCollected>, 12, &Q::ScanNodeCollectedDone},
    {2, &Read<Q::CampaignPlayed>, 2, &Q::CampaignPlayedDone},
    {3, &Read<Q::BoxOpen>, 3, &Q::BoxOpenDone},
    {4, &Read<Q::VideoRewardClaim>, 2, &Q::VideoClaimDone},
    {5, &Read<Q::UpgradeMainShip>, 3, &Q::UpgradeMainShipDone},
    {6, &Read<Q::UpgradeDrone>, 3, &Q::UpgradeDroneDone},
    {7, &Read<Q::UpgradeMasteries>, 2, &Q::UpgradeMasteriesDone},
    {8, &Read<Q::DealDamage>, 50000, &Q::DealDamageDone},
    {9, &Read<Q::GoldDeal>, 5000, &Q::GoldDealDone},
    {10, &Read<Q::CrystalSpend>, 50, &Q::CrystalSpendDone},
    {11, &Read<Q::UseAbilities>, 20, &Q::UseAbilitiesDone},
    // The best run of the day, not the run in progress.
    {12, &Read<Q::MaxBotDestroyedInOneRun>, 100, &Q::DestroyBotInOneRunDone},
    {13, &Read<Q::OpenDroneBox>, 1, &Q::OpenDroneBoxDone},
    {14, &Read<Q::OpenVesselBox>, 1, &Q::OpenVesselBoxDone},
    {15, &Read<Q::Revive>, 1, &Q::ReviveDone},
    {16, &Read<Q::CollectScanNodeInOneRun>, 5, &Q::CollectScanNodeInOneRunDone},
    {17, &Read<Q::DealCriticalDamage>, 25000, &Q::DealCriticalDamageDone},
    {18, &Read<Q::ClearWaveWithoutTakingDamage>, 10, &Q::ClearWaveWithoutTakingDamageDone},
    {19, &Read<Q::OpenFreeBox>, 1, &Q::OpenFreeBoxDone},
}};

// Designer's rows: the harder or rarer the quest, the more coins.
constexpr std::array<DailyQuestInfo, kDailyQuestCount> kInfos{{
    {"Destroy 200 enemy ships", 300},
    {"Collect 12 scan nodes", 200},
    {"Play the campaign 2 times", 150},
    {"Open 3 boxes", 200},
    {"Watch 2 reward videos", 150},
    {"Upgrade a main ship 3 times", 200},
    {"Upgrade drones 3 times", 200},
    {"Upgrade masteries 2 times", 200},
    {"Deal 50000 damage", 300},
    {"Spend 5000 gold", 250},
    {"Spend 50 gems", 250},
    {"Use 20 abilities", 200},
    {"Destroy 100 enemy ships in one run", 350},
    {"Open a drone box", 150},
    {"Open a vessel box", 150},
    {"Revive once", 100},
    {"Collect 5 scan nodes in one run", 200},
    {"Deal 25000 critical damage", 300},
    {"Clear 10 waves without taking damage", 350},
    {"Open a free box", 100},
}};

bool Fail(const std::string& why) {
    eng::Log::Error("daily quest table: " + why);
    return false;
}

}  // namespace

std::span<const DailyQuestDef> DailyQuestDefs() { return kDefs; }
std::span<const DailyQuestInfo> DailyQuestInfos() { return kInfos; }

bool CheckDailyQuestTables(std::span<const DailyQuestDef> defs, std::span<const DailyQuestInfo> infos) {
    if (defs.size() != static_cast<size_t>(kDailyQuestCount))
        return Fail(std::to_string(defs.size()) + " quests, expected " + std::to_string(kDailyQuestCount));
    // Must come before the loop, which indexes infos with the positions of defs.
    if (infos.size() != defs.size())
        return Fail(std::to_string(infos.size()) + " designer rows for " + std::to_string(defs.size()) +
                    " quests");
    for (size_t i = 0; i < defs.size(); ++i) {
        const std::string row = "row " + std::to_string(i);
        // DailyQuestRow uses the id directly as an index into the table, so a row out of place
        // would track another quest's counter.
        if (defs[i].id != static_cast<int>(i)) return Fail(row + " holds id " + std::to_string(defs[i].id));
        if (!defs[i].counter || !defs[i].doneFlag) return Fail(row + " has no counter or flag");
        // Written as a negation so that NaN fails too. The target is the divisor of the row's
        // progress bar.
        if (!(defs[i].target > 0)) return Fail(row + " has no positive target");
        if (infos[i].questName.empty()) return Fail(row + " has no text");
        // The reward is paid as a truncated integer, so 0.5 would pay nothing.
        if (!(infos[i].reward >= 1)) return Fail(row + " pays no coins");
    }
    return true;
}
