/*
 * Pins the skill texts, names, icons and button locks of the hangar's ships to literal values.
 * Text lookups take a ship, a skill slot and a rank, and answer with an empty string when one of
 * them is out of range or the slot is not open yet. The button rule depends on the ship's state as
 * well as its rank.
 */
#include "meta/hangar/MainShipSkills.h"

#include <gtest/gtest.h>

#include "meta/hangar/MainShipTable.h"

namespace {

using namespace hangar;

TEST(MainShipSkillsTest, TextsByShipSkillAndRank) {
    const struct {
        int ship, skill, rank;
        const char* text;
    } cases[] = {
        {0, 0, 1, "Revitalize: 5% chance to heal HP when killing enemies."},
        {0, 1, 3, "Metallicize: +1% Max HP everytime you Level Up"},
        {1, 0, 5, "Burner Shoot: 50% chance to inflict BURN to enemies"},
        {1, 1, 4, "Fire Tribute: +10% Gold drop from burned enemies"},
        {2, 1, 5, "Rigged Circuit: 7.5% to kill mobs instantly."},
        {3, 1, 3, "Infection: Corroded enemies have 15% chance to infect other enemies when killed."},
        {4, 0, 2, "Cold Strike: 10% chance inflict SLOW to enemies."},
        {4, 1, 5, "Frostbite: Slowed enemies explode when killed, deadling 150% base DMG."},
        {0, 1, 2, ""},  // the second skill opens at rank 3
        {0, 0, 0, ""},
        {0, 0, 6, ""},
        {0, 2, 3, ""},
        {5, 0, 1, ""},
        {-1, 0, 1, ""},
    };
    // The streamed ship, skill and rank identify the failing row, since EXPECT_EQ lets the loop
    // carry on.
    for (const auto& c : cases)
        EXPECT_EQ(GetSkillDescription(c.ship, c.skill, c.rank), c.text) << c.ship << " " << c.skill << " " << c.rank;
}

TEST(MainShipSkillsTest, NamesAndIcons) {
    EXPECT_EQ(GetFirstSkillName(2), "Electrodynamics");
    EXPECT_EQ(GetSecondSkillName(3), "Infection");
    EXPECT_EQ(GetFirstSkillImg(4), "5");
    EXPECT_EQ(GetSecondSkillImg(3), "10");
    EXPECT_EQ(GetFirstSkillName(7), "");
}

TEST(MainShipSkillsTest, ButtonsLockByStateAndRank) {
    // Rank 5 would open both buttons, so the locked state must win over rank.
    EXPECT_FALSE(SkillButtonRule(kLocked, 5).firstOn);
    EXPECT_FALSE(SkillButtonRule(kLocked, 5).secondOn);
    EXPECT_TRUE(SkillButtonRule(kOwned, 1).firstOn);
    // Rank 2 is one short of the second skill's opening rank, even on an owned ship.
    EXPECT_FALSE(SkillButtonRule(kOwned, 2).secondOn);
    EXPECT_TRUE(SkillButtonRule(kInUse, 3).secondOn);
}

}  // namespace
