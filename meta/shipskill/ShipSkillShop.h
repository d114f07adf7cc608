#pragma once
// The active ship-skill screen's rules, without widgets: a skill's figures at
// a rank, unlocking by coins, gems or three videos, the gem upgrade, equipping,
// and the saved figures the run reads.
#include "foundation/save/Saved.h"
#include "meta/shipskill/ShipSkillTable.h"

// A skill's figures as its slot holds them during a visit.
struct ShipSkillFigures {
    int price = 0;            // gems for the next rank
    float coolDown = 0;       // seconds
    float damagePercent = 0;  // percent of the ship's damage
};

// The rank rule: price = whole part of (rank-1 price × 1.35^(r−1)), cooldown
// and damage the rank-1 figures moved by (r − 1) steps. The rank is clamped to 1..5.
ShipSkillFigures FiguresAtRank(int id, int rank);

class ShipSkillShop {
public:
    ShipSkillShop() = delete;

    static bool Valid(int id) { return id >= 0 && id < kShipSkillCount; }
    static bool Unlocked(int id);
    static int Rank(int id);  // the saved rank, clamped to 1..5
    static int VideoCount(int id);  // skills 3 and 7; 0 for the others

    enum class Result { Done, VideoCounted, TooPoor, NotOffered };
    // Coin and gem unlocks: pays and unlocks, or TooPoor (nothing changes).
    static Result UnlockWithCurrency(int id);
    // A completed unlock video of skill 3 or 7: the third unlocks it.
    static Result VideoWatched(int id);
    // One rank up for gems. The slot's price follows the in-visit rule
    // (× 1.35, whole part); its cooldown and damage are worked out again from
    // the new rank, so no float error builds up. The equipped skill's saved
    // figures follow.
    static Result Upgrade(int id, ShipSkillFigures& slot);
    // Saves the skill and its figures as the run reads them.
    static bool Equip(int id, const ShipSkillFigures& slot);
    // The equipped skill's figures at its saved rank, written when the saved
    // ones differ (a fresh save holds the defaults until then). True when written.
    static bool SyncEquipped();
};
