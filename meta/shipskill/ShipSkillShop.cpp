/*
 * Applies the rules for unlocking, ranking up and equipping a skill to the saved player data. Each
 * operation makes its refusals before its first write, so a refused call changes nothing. Figures
 * come from a skill's table row and its rank; those of the equipped skill are also copied into
 * PlayerData for the run, by Equip, by Upgrade and by SyncEquipped.
 */
#include "meta/shipskill/ShipSkillShop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/PlayerData.h"
#include "meta/ShortDecimal.h"

namespace {

constexpr double kPriceStep = 1.35;

// Does no range check, so callers test Valid(id) first; in VideoWatched the order of the
// conditions sees to that.
const ShipSkillRow& Row(int id) { return ShipSkillTable()[static_cast<size_t>(id)]; }

std::string Figures(const ShipSkillFigures& f) {
    return " cooldown=" + ShortDecimal(f.coolDown) + " damage=" + ShortDecimal(f.damagePercent);
}

void Unlock(int id, const char* by) {
    PlayerData::SetShipButtonSkillState(id, 1);
    eng::Log::Info("shipskill: unlock id=" + std::to_string(id) + " by=" + by);
}

void WriteRunFigures(const ShipSkillFigures& f) {
    PlayerData::ShipButtonSkillCoolDown = f.coolDown;
    // The slot holds a percentage and the run a factor: 150 is saved as 1.5.
    PlayerData::ShipButtonSkillDamagePercent = f.damagePercent / 100.0f;
}

}  // namespace

ShipSkillFigures FiguresAtRank(int id, int rank) {
    if (!ShipSkillShop::Valid(id)) return {};
    const ShipSkillRow& r = Row(id);
    // Rank 1 is the table row itself, and each further rank adds one step. A base price of 100 at
    // rank 3 takes two steps: 100 * 1.35 * 1.35 = 182.25, floored to 182.
    const int steps = std::clamp(rank, 1, kShipSkillTopRank) - 1;
    ShipSkillFigures f;
    f.price = static_cast<int>(std::floor(r.priceToUpgrade * std::pow(kPriceStep, steps)));
    f.coolDown = r.coolDown - r.coolDownDegrease * static_cast<float>(steps);
    f.damagePercent = r.damagePercent + r.damagePercentIncrease * static_cast<float>(steps);
    return f;
}

bool ShipSkillShop::Unlocked(int id) { return PlayerData::GetShipButtonSkillState(id) == 1; }

int ShipSkillShop::Rank(int id) {
    // A saved rank of 0 reads as 1, while an invalid id gives 0.
    return Valid(id) ? std::clamp(PlayerData::GetShipButtonSkillRank(id), 1, kShipSkillTopRank) : 0;
}

int ShipSkillShop::VideoCount(int id) {
    if (id == 3) return PlayerData::LazerCanonWatchToUnlockCount;
    if (id == 7) return PlayerData::EmpoweredShootWatchToUnlockCount;
    return 0;
}

ShipSkillShop::Result ShipSkillShop::UnlockWithCurrency(int id) {
    if (!Valid(id) || Unlocked(id)) return Result::NotOffered;
    const ShipSkillRow& r = Row(id);
    // The price is taken from the table, not from the slot on screen, and a balance exactly equal
    // to it is enough.
    const Amount value = static_cast<Amount>(r.valueToUnlock);
    if (r.unlockType == SkillUnlock::Gem) {
        if (value > PlayerData::Gem.Get()) return Result::TooPoor;
        PlayerData::Gem -= value;
        Unlock(id, "gem");
        DailyQuestData::CrystalSpend += static_cast<int>(value);
        return Result::Done;
    }
    if (r.unlockType == SkillUnlock::Coin) {
        if (value > PlayerData::Coin.Get()) return Result::TooPoor;
        PlayerData::Coin -= value;
        Unlock(id, "coin");
        DailyQuestData::GoldDeal += value;
        AchievementData::GoldSpend += value;
        return Result::Done;
    }
    return Result::NotOffered;
}

ShipSkillShop::Result ShipSkillShop::VideoWatched(int id) {
    if (!Valid(id) || Unlocked(id) || Row(id).unlockType != SkillUnlock::Video) return Result::NotOffered;
    Saved<int>& count = id == 3 ? PlayerData::LazerCanonWatchToUnlockCount : PlayerData::EmpoweredShootWatchToUnlockCount;
    // The video that unlocks is not added to the count. With kVideosToUnlock at 3, the first two
    // raise it to 1 and 2, and the third unlocks while it still reads 2.
    if (count.Get() >= kVideosToUnlock - 1) {
        Unlock(id, "video");
        return Result::Done;
    }
    ++count;
    return Result::VideoCounted;
}

ShipSkillShop::Result ShipSkillShop::Upgrade(int id, ShipSkillFigures& slot) {
    if (!Valid(id) || !Unlocked(id)) return Result::NotOffered;
    const int rank = Rank(id);
    if (rank >= kShipSkillTopRank) return Result::NotOffered;
    // Kept apart because slot.price is overwritten before the gems are taken and counted as spent.
    const int paid = slot.price;
    if (paid > PlayerData::Gem.Get()) return Result::TooPoor;
    const ShipSkillFigures next = FiguresAtRank(id, rank + 1);
    slot.price = static_cast<int>(std::floor(paid * kPriceStep));
    slot.coolDown = next.coolDown;
    slot.damagePercent = next.damagePercent;
    PlayerData::Gem -= paid;
    PlayerData::SetShipButtonSkillRank(id, rank + 1);
    DailyQuestData::CrystalSpend += paid;
    // Upgrading a skill that is not equipped must leave the run's figures alone, as they belong to
    // another skill.
    if (PlayerData::ShipButtonSkillId == id) WriteRunFigures(slot);
    eng::Log::Info("shipskill: rank id=" + std::to_string(id) + " rank=" + std::to_string(rank + 1) + Figures(slot));
    return Result::Done;
}

bool ShipSkillShop::Equip(int id, const ShipSkillFigures& slot) {
    if (!Valid(id) || !Unlocked(id)) return false;
    PlayerData::ShipButtonSkillId = id;
    WriteRunFigures(slot);
    eng::Log::Info("shipskill: equip id=" + std::to_string(id) + Figures(slot));
    return true;
}

// True means the figures were rewritten; false covers both an invalid equipped id and figures that
// already match.
bool ShipSkillShop::SyncEquipped() {
    const int id = PlayerData::ShipButtonSkillId;
    if (!Valid(id)) return false;
    const ShipSkillFigures f = FiguresAtRank(id, Rank(id));
    if (PlayerData::ShipButtonSkillCoolDown == f.coolDown &&
        PlayerData::ShipButtonSkillDamagePercent == f.damagePercent / 100.0f)
        return false;
    WriteRunFigures(f);
    return true;
}
