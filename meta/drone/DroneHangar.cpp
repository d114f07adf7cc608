/*
 * Reads and changes a drone's saved unlock flag, rank and pieces, and turns them into the values a
 * card displays. Unlock and RankUp ask their Can method first, then pay and save.
 * DescribeDroneCard chooses between a locked and an unlocked view, and
 * DescribeDroneCardAfterRankUp adjusts its result, so it has to run once the new rank is saved.
 */
#include "meta/drone/DroneHangar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DroneData.h"
#include "meta/drone/DroneTable.h"

int DronePieceCost(int rank) {
    constexpr int kCost[DroneData::kTopRank] = {5, 10, 20, 35, 50};
    // The index is the rank being left: going from 2 to 3 costs kCost[2] = 20, and kCost[0] is the
    // unlock price.
    return rank >= 0 && rank < DroneData::kTopRank ? kCost[rank] : 0;
}

int DroneTier(int rank) { return rank >= 5 ? 3 : rank >= 3 ? 2 : 1; }

int DroneHangar::ReadUnlocked(int id) {
    if (!DroneData::ValidId(id)) return -1;
    const std::string key = DroneData::UnlockedKey(id);
    // The key is created on first read, so merely describing a card can write to the prefs.
    if (!eng::Prefs::HasKey(key)) eng::Prefs::SetInt(key, -1);
    return eng::Prefs::GetInt(key, -1);
}

int DroneHangar::ReadRank(int id) {
    if (!DroneData::ValidId(id)) return 0;
    const std::string key = DroneData::RankKey(id);
    if (!eng::Prefs::HasKey(key)) eng::Prefs::SetInt(key, 1);
    return eng::Prefs::GetInt(key, 1);
}

int DroneHangar::Pieces(int id) { return DroneData::ValidId(id) ? DroneTable()[static_cast<size_t>(id)].pieces->Get() : 0; }

bool DroneHangar::CanUnlock(int id) { return DroneData::ValidId(id) && !IsUnlocked(id) && Pieces(id) >= DronePieceCost(0); }

bool DroneHangar::CanRankUp(int id) {
    if (!IsUnlocked(id)) return false;
    const int rank = ReadRank(id);
    // The rank bounds matter because DronePieceCost gives 0 at rank 5 and beyond, a price that
    // even zero pieces would meet.
    return rank >= 1 && rank < DroneData::kTopRank && Pieces(id) >= DronePieceCost(rank);
}

bool DroneHangar::Unlock(int id) {
    if (!CanUnlock(id)) return false;
    eng::Prefs::SetInt(DroneData::UnlockedKey(id), 1);
    *DroneTable()[static_cast<size_t>(id)].pieces -= DronePieceCost(0);
    // Called for its side effect: it creates the rank key at 1 when missing and keeps a rank that
    // is already saved.
    ReadRank(id);
    ++AchievementData::DroneGot;
    eng::Log::Info("drone: unlock id=" + std::to_string(id));
    return true;
}

bool DroneHangar::RankUp(int id) {
    if (!CanRankUp(id)) return false;
    // The price belongs to the old rank, so it is read before the new one is saved: rank 3 with 40
    // pieces pays 35 and keeps 5.
    const int rank = ReadRank(id);
    *DroneTable()[static_cast<size_t>(id)].pieces -= DronePieceCost(rank);
    const int next = rank + 1;
    // The best rank of any drone: rises with every rank-up that passes it, so
    // ranking past the target first never stalls the achievement.
    AchievementData::AnyDroneRank = std::max(AchievementData::AnyDroneRank.Get(), next);
    ++DailyQuestData::UpgradeDrone;
    eng::Prefs::SetInt(DroneData::RankKey(id), next);
    eng::Log::Info("drone: rank id=" + std::to_string(id) + " rank=" + std::to_string(next));
    return true;
}

namespace {

std::string RankText(int rank, const char* slash) { return std::to_string(rank) + slash + "5"; }

void DescribeUnlocked(int id, int rank, DroneCardView& v) {
    const DroneRow& row = DroneTable()[static_cast<size_t>(id)];
    const int pieces = DroneHangar::Pieces(id);
    const bool top = rank >= DroneData::kTopRank;
    v.locked = false;
    v.name = row.name;
    // The cast keeps this from being an integer division, which would give 0 below the top rank;
    // rank 2 fills 0.4.
    v.rankFill = static_cast<float>(rank) / DroneData::kTopRank;
    v.unlockText = "In Battle";
    v.maxBadge = top;
    // A damaged rank is clamped before it indexes the five texts: 0 shows the first, 9 the fifth.
    const int shownRank = std::clamp(rank, 1, DroneData::kTopRank);
    v.effectText = row.effects[static_cast<size_t>(shownRank - 1)];
    v.piecesText = top ? "MAX" : std::to_string(pieces) + "/" + std::to_string(DronePieceCost(rank));
    v.tier = DroneTier(rank);
    v.rankButtonShown = true;
    v.unlockButtonShown = false;
    // The same conditions as CanRankUp, so an enabled button stands for a step that RankUp
    // accepts.
    v.rankButtonEnabled = !top && rank >= 1 && pieces >= DronePieceCost(rank);
    v.stars = std::clamp(rank, 0, DroneData::kTopRank);
}

}  // namespace

DroneCardView DescribeDroneCard(int id) {
    DroneCardView v;
    if (!DroneData::ValidId(id)) return v;
    const int unlocked = DroneHangar::ReadUnlocked(id);
    if (unlocked == -1) {
        const int pieces = DroneHangar::Pieces(id);
        v.shown = true;
        v.locked = true;
        v.name = "Locked";
        v.rankText = RankText(0, "/");
        v.piecesText = std::to_string(pieces) + "/5";
        v.effectText = DroneTable()[static_cast<size_t>(id)].effects[0];
        v.tier = 1;
        v.darkModel = true;
        v.rankButtonEnabled = false;
        // The same threshold as DronePieceCost(0): at 5 pieces the unlock button takes the place
        // of the disabled rank button, at 4 it does not.
        v.unlockButtonShown = pieces > 4;
        v.rankButtonShown = !v.unlockButtonShown;
        return v;
    }
    // A value other than 1 or -1 returns the default view, whose shown is false.
    if (unlocked != 1) return v;
    v.shown = true;
    const int rank = DroneHangar::ReadRank(id);
    DescribeUnlocked(id, rank, v);
    v.rankText = RankText(rank, " / ");
    return v;
}

DroneCardView DescribeDroneCardAfterRankUp(int id) {
    DroneCardView v = DescribeDroneCard(id);
    if (!v.shown || v.locked) return v;
    v.rankText = RankText(DroneHangar::ReadRank(id), "/");
    v.rankButtonEnabled = false;
    return v;
}
