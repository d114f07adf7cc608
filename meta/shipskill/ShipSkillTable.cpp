/*
 * Keeps the texts and rank-1 figures of the ship skills in one constant table, where a row's
 * position is the skill's id. The text lookups check the id and answer an empty string outside the
 * range, while code that indexes the table itself must bring a valid id. A separate check walks
 * the rows in order and reports the first broken rule as text.
 */
#include "meta/shipskill/ShipSkillTable.h"

// Row order matters: the check below tests skills 0, 3 and 7 by position, so moving a row changes
// which rules apply to it.
const std::array<ShipSkillRow, kShipSkillCount>& ShipSkillTable() {
    // Cheap to own and slow to max: a rank costs a run's worth of gems or more,
    // and rank 5 cuts roughly a quarter off the cooldown.
    static const std::array<ShipSkillRow, kShipSkillCount> table{{
        {"Dash", "Dash through enemies and their attacks without taking damage.", SkillUnlock::Coin, 0, 50, 2.0f,
         0.1f, 0, 0},
        {"Piercer", "Dash through enemies and deal damage.", SkillUnlock::Coin, 5000, 60, 4.0f, 0.25f, 100, 20},
        {"Super Nova", "Deal damage to all enemies", SkillUnlock::Gem, 150, 100, 12.0f, 0.75f, 300, 50},
        {"Lazer Canon", "Fire a blazing lazer to attack enemies.", SkillUnlock::Video, 3, 100, 10.0f, 0.5f, 25, 5},
        {"Reflector", "Create a barrier that absorb and reflect damage at enemies.", SkillUnlock::Coin, 15000, 80,
         10.0f, 0.5f, 150, 25},
        {"Vortex", "Create 6 swirling vortex to attack enemies.", SkillUnlock::Gem, 250, 120, 14.0f, 0.8f, 40, 8},
        {"Thunder Discharge", "Create random electric field to attack enemies", SkillUnlock::Coin, 30000, 120,
         12.0f, 0.7f, 60, 12},
        {"Empowered Shoot", "Increase bullet size and damage.", SkillUnlock::Video, 3, 100, 10.0f, 0.6f, 50, 10},
    }};
    return table;
}

std::string GetSkillName(int id) {
    return id >= 0 && id < kShipSkillCount ? ShipSkillTable()[static_cast<size_t>(id)].name : "";
}

std::string GetSkillInfo(int id) {
    return id >= 0 && id < kShipSkillCount ? ShipSkillTable()[static_cast<size_t>(id)].info : "";
}

// Stops at the first failure and writes it to why, which may be null; on success why is left
// untouched.
bool CheckShipSkillTable(std::string* why) {
    auto fail = [why](int id, const char* what) {
        if (why) *why = "ship skill " + std::to_string(id) + ": " + what;
        return false;
    };
    for (int i = 0; i < kShipSkillCount; ++i) {
        const ShipSkillRow& r = ShipSkillTable()[static_cast<size_t>(i)];
        // Four steps lie between rank 1 and rank 5. Super Nova, for example, ends at 12 - 4 × 0.75
        // = 9 s.
        const float top = static_cast<float>(kShipSkillTopRank - 1);
        if (!r.name || !*r.name || !r.info || !*r.info) return fail(i, "no text");
        if (r.unlockType == SkillUnlock::Video && i != 3 && i != 7) return fail(i, "only skills 3 and 7 unlock by video");
        if (r.valueToUnlock < 0) return fail(i, "negative unlock price");
        if (r.priceToUpgrade < 1) return fail(i, "no upgrade price");
        if (r.coolDownDegrease < 0 || r.coolDown - r.coolDownDegrease * top <= 0) return fail(i, "cooldown not positive at the top rank");
        if (r.damagePercent < 0 || r.damagePercentIncrease < 0) return fail(i, "damage falls");
    }
    const ShipSkillRow& dash = ShipSkillTable()[0];
    // The exact float comparison holds because 2 and 0 have exact float values and the table uses
    // the same literals.
    if (dash.coolDown != 2.0f || dash.damagePercent != 0) return fail(0, "differs from a fresh save's figures");
    return true;
}
