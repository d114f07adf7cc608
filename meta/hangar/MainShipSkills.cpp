/*
 * Answers the hangar's questions about ship skills from one constant table indexed by ship id, and
 * keeps no state that changes. The getters test the id first and only then index the table, so an
 * id outside 0..4 comes back as empty text instead of reading past the end. The button rule uses
 * no table: it works from the ship's saved state and rank alone.
 */
#include "meta/hangar/MainShipSkills.h"

#include <array>

#include "meta/hangar/MainShipTable.h"

namespace hangar {
namespace {

// Plain pointers to string literals, which live as long as the program, so the table can be
// constexpr and nothing has to be freed.
struct ShipSkills {
    const char* firstName;
    const char* firstIcon;
    const char* secondName;
    const char* secondIcon;
    std::array<const char*, 5> first;   // ranks 1..5
    std::array<const char*, 3> second;  // ranks 3..5
};

// Row order is ship id. The icon names don't follow it: ship 2 has "7" and "8" while ship 4 has
// "5" and "6", so an icon can't be computed from the id. A row left out would hold null pointers,
// which the getters must not turn into std::string.
constexpr std::array<ShipSkills, kShipCount> kSkills{{
    {"Revitalize", "3", "Metallicize", "4",
     {"Revitalize: 5% chance to heal HP when killing enemies.", "Revitalize: 10% chance to heal HP when killing enemies.",
      "Revitalize: 15% chance to heal HP when killing enemies.", "Revitalize: 20% chance to heal HP when killing enemies.",
      "Revitalize: 25% chance to heal HP when killing enemies."},
     {"Metallicize: +1% Max HP everytime you Level Up", "Metallicize: +2% Max HP everytime you Level Up",
      "Metallicize: +3% Max HP everytime you Level Up"}},
    {"Burner Shoot", "1", "Fire Tribute", "2",
     {"Burner Shoot: 10% chance to inflict BURN to enemies", "Burner Shoot: 20% chance to inflict BURN to enemies",
      "Burner Shoot: 30% chance to inflict BURN to enemies", "Burner Shoot: 40% chance to inflict BURN to enemies",
      "Burner Shoot: 50% chance to inflict BURN to enemies"},
     {"Fire Tribute: +5% Gold drop from burned enemies", "Fire Tribute: +10% Gold drop from burned enemies",
      "Fire Tribute: +15% Gold drop from burned enemies"}},
    {"Electrodynamics", "7", "Rigged Circuit", "8",
     {"Electrodynamics: Bullet now inflict SHOCK, dealing 10% base DMG.",
      "Electrodynamics: Bullet now inflict SHOCK, dealing 20% base DMG.",
      "Electrodynamics: Bullet now inflict SHOCK, dealing 30% base DMG.",
      "Electrodynamics: Bullet now inflict SHOCK, dealing 40% base DMG.",
      "Electrodynamics: Bullet now inflict SHOCK, dealing 50% base DMG."},
     {"Rigged Circuit: 2.5% to kill mobs instantly.", "Rigged Circuit: 5% to kill mobs instantly.",
      "Rigged Circuit: 7.5% to kill mobs instantly."}},
    {"Radioactive", "9", "Infection", "10",
     {"Radioactive: 10% chance to inflict CORROSIVE to enemies", "Radioactive: 20% chance to inflict CORROSIVE to enemies",
      "Radioactive: 30% chance to inflict CORROSIVE to enemies", "Radioactive: 40% chance to inflict CORROSIVE to enemies",
      "Radioactive: 50% chance to inflict CORROSIVE to enemies"},
     {"Infection: Corroded enemies have 15% chance to infect other enemies when killed.",
      "Infection: Corroded enemies have 30% chance to infect other enemies when killed.",
      "Infection: Corroded enemies have 45% chance to infect other enemies when killed."}},
    {"Cold Strike", "5", "Frostbite", "6",
     {"Cold Strike: 5% chance inflict SLOW to enemies.", "Cold Strike: 10% chance inflict SLOW to enemies.",
      "Cold Strike: 15% chance inflict SLOW to enemies.", "Cold Strike: 20% chance inflict SLOW to enemies.",
      "Cold Strike: 25% chance inflict SLOW to enemies."},
     {"Frostbite: Slowed enemies explode when killed, deadling 50% base DMG.",
      "Frostbite: Slowed enemies explode when killed, deadling 100% base DMG.",
      "Frostbite: Slowed enemies explode when killed, deadling 150% base DMG."}},
}};

bool Valid(int ship) { return ship >= 0 && ship < kShipCount; }
// Indexes without a check; call it only after Valid has accepted the id.
const ShipSkills& Of(int ship) { return kSkills[static_cast<size_t>(ship)]; }

}  // namespace

std::string GetFirstSkillImg(int ship) { return Valid(ship) ? Of(ship).firstIcon : ""; }
std::string GetSecondSkillImg(int ship) { return Valid(ship) ? Of(ship).secondIcon : ""; }
std::string GetFirstSkillName(int ship) { return Valid(ship) ? Of(ship).firstName : ""; }
std::string GetSecondSkillName(int ship) { return Valid(ship) ? Of(ship).secondName : ""; }

// The rank is tested against the chosen skill's own range before it becomes an index. Ship 0 with
// skillId 0 and rank 3 reads first[2], the 15% text.
std::string GetSkillDescription(int ship, int skillId, int rank) {
    if (!Valid(ship)) return "";
    if (skillId == 0 && rank >= 1 && rank <= 5) return Of(ship).first[static_cast<size_t>(rank - 1)];
    // The second skill's array starts at rank 3: rank 3 reads entry 0 and rank 5 entry 2, the last
    // one. Rank 2 falls through to the empty text.
    if (skillId == 1 && rank >= kSecondSkillRank && rank <= 5)
        return Of(ship).second[static_cast<size_t>(rank - kSecondSkillRank)];
    return "";
}

// The lock is tested before the rank, so a locked ship of rank 5 still gets both buttons off.
// Owned and in-use ships are treated alike.
SkillButtons SkillButtonRule(int state, int rank) {
    if (state == kLocked) return {};
    return {true, rank >= kSecondSkillRank};
}

}  // namespace hangar
