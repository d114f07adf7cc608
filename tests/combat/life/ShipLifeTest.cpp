/*
 * Checks the ship's health arithmetic on plain values, without a scene. Time is passed in as a
 * number, so protection windows can be tested at exact instants. Hit and Crash only lower the
 * shield or the health; a separate CheckDie call then turns spent health into an extra life or a
 * destroyed ship. Once destroyed, the ship ignores damage and heals until Revive.
 */
#include "combat/life/ShipLife.h"

#include <gtest/gtest.h>

namespace {

// Gives a ship at full health with no shield capacity; tests that need a shield set it themselves.
ShipLife Ship(float hp = 1000) {
    ShipLife s;
    s.maxHp = s.currentHp = hp;
    return s;
}

// The hit and crash orders: shield first and whole, then the reductions in turn.
TEST(ShipLifeTest, DamagePipelineOrder) {
    // Crash takes no roll, so that column has no effect in the crash rows. The shown value is the
    // damage reported back, which can differ from the health lost when the shield takes the hit.
    struct Case {
        const char* name;
        bool crash;
        float shield;
        DamageModifiers m;
        float roll;
        float dmg;
        float hpAfter, shieldAfter, shown;
    };
    DamageModifiers none;
    // Mastery cuts 100 to 90, and aura and fortress together leave 0.5625 of that, which is
    // 50.625.
    DamageModifiers mastery5AuraFortress{0.10f, true, true, false, 0, 0};
    // The crash row ends at 49; counting the 10% mastery as well would give 44.1.
    DamageModifiers auraThruster{0.10f, true, false, true, 0, 0};  // mastery ignored by crashes
    // The roll avoids the hit when it is at or below the chance: 0.3 avoids, 0.31 does not.
    DamageModifiers avoidHit{0, false, false, false, 0.3f, 0};
    DamageModifiers defender{0, false, false, false, 0, 0.2f};
    const Case cases[] = {
        {"plain hit", false, 0, none, 1, 100, 900, 0, 100},
        {"shield takes all, past zero", false, 50, mastery5AuraFortress, 1, 200, 1000, -150, 200},
        {"mastery then aura then fortress", false, 0, mastery5AuraFortress, 1, 100, 1000 - 50.625f, 0, 50.625f},
        {"avoided hit", false, 0, avoidHit, 0.3f, 100, 1000, 0, 0},
        {"avoid missed", false, 0, avoidHit, 0.31f, 100, 900, 0, 100},
        {"defender share", false, 0, defender, 1, 100, 920, 0, 80},
        {"crash ignores shield and mastery", true, 500, auraThruster, 1, 100, 951, 500, 49},
        {"crash with defender", true, 0, defender, 1, 100, 920, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipLife s = Ship();
        s.currentVirtualHp = s.maxVirtualHp = c.shield;
        DamageResult r = c.crash ? s.Crash(c.dmg, c.m, 0) : s.Hit(c.dmg, c.m, c.roll, 0);
        // An avoided hit deals 0 but is not reported as ignored; that result is kept for a ship
        // that cannot be damaged at all.
        EXPECT_FALSE(r.ignored);
        EXPECT_NEAR(s.currentHp, c.hpAfter, 1e-3);
        EXPECT_NEAR(s.currentVirtualHp, c.shieldAfter, 1e-3);
        EXPECT_NEAR(r.dmg, c.shown, 1e-3);
        EXPECT_EQ(r.shieldTook, !c.crash && c.shield > 0);
    }
}

TEST(ShipLifeTest, ShieldBelowZeroLetsTheNextHitThrough) {
    ShipLife s = Ship();
    s.currentVirtualHp = 50;
    // The shield goes to 50 - 200 = -150 and the excess does not spill into health. Being below
    // zero, it no longer stops the next hit.
    s.Hit(200, {}, 1, 0);
    EXPECT_FALSE(s.isReceivedDamage);
    s.Hit(100, {}, 1, 0);
    EXPECT_FLOAT_EQ(s.currentHp, 900);
    EXPECT_TRUE(s.isReceivedDamage);
    // Only the current shield was set above, so the capacity is still 0 and the refill gives 0.
    s.ResetVirtualHp();  // a wave change refills to capacity
    EXPECT_FLOAT_EQ(s.currentVirtualHp, 0);
}

TEST(ShipLifeTest, HealsAreCappedAndSkipADeadShip) {
    ShipLife s = Ship(1000);
    s.currentHp = 950;
    // The return value is the amount asked for, 200, although the cap lets only 50 through.
    EXPECT_FLOAT_EQ(s.Heal(200), 200);
    EXPECT_FLOAT_EQ(s.currentHp, 1000);
    s.IncreaseHp(0.25f);
    EXPECT_FLOAT_EQ(s.maxHp, 1250);
    EXPECT_FLOAT_EQ(s.currentHp, 1250);
    s.currentHp = 100;
    // This one refills completely: adding just the 125 gained to the current 100 would give 225.
    s.FixerIncreaseHp(0.1f);
    EXPECT_FLOAT_EQ(s.maxHp, 1375);
    EXPECT_FLOAT_EQ(s.currentHp, 1375);

    int lives = 0;
    s.Hit(5000, {}, 1, 0);
    ASSERT_EQ(s.CheckDie(lives, 0), DeathOutcome::Destroyed);
    EXPECT_FLOAT_EQ(s.Heal(500), 0);
    EXPECT_FLOAT_EQ(s.currentHp, 0);
}

// The revival, the invincibility core and the piercer dash used to share one
// flag, so whichever ended first reopened damage for all.
TEST(ShipLifeTest, OverlappingProtectionWindowsKeepTheLatestEnd) {
    ShipLife s = Ship();
    s.ProtectFor(2.0f, 10.0);  // revival 10..12
    s.ProtectFor(1.0f, 10.5);  // dash 10.5..11.5 ends first
    // At 11.6 the dash window has ended but the revival window still holds. The end itself is
    // outside the window, so a hit at 12.0 counts.
    EXPECT_TRUE(s.Hit(100, {}, 1, 11.6).ignored);
    EXPECT_TRUE(s.Crash(100, {}, 11.9).ignored);
    EXPECT_FALSE(s.Hit(100, {}, 1, 12.0).ignored);
    EXPECT_FLOAT_EQ(s.currentHp, 900);
}

TEST(ShipLifeTest, DeadShipTakesNoDamageEvenWhenAProtectionEnds) {
    ShipLife s = Ship(100);
    int lives = 0;
    s.Hit(150, {}, 1, 0);
    ASSERT_EQ(s.CheckDie(lives, 0), DeathOutcome::Destroyed);
    EXPECT_FLOAT_EQ(s.currentHp, 0);
    s.ProtectFor(2, 0);  // e.g. a core window that opens and closes while dead
    // The window closed at 2, so at 5 it is death alone that blocks the damage.
    EXPECT_TRUE(s.Hit(10, {}, 1, 5).ignored);
    EXPECT_TRUE(s.Crash(10, {}, 5).ignored);
    EXPECT_EQ(s.CheckDie(lives, 5), DeathOutcome::Alive);  // no second death
    // Revive refills the health and protects for two seconds, from 6 up to but not including 8.
    s.Revive(6);
    EXPECT_FALSE(s.dead());
    EXPECT_FLOAT_EQ(s.currentHp, 100);
    EXPECT_TRUE(s.Hit(10, {}, 1, 7.9).ignored);
    EXPECT_FALSE(s.Hit(10, {}, 1, 8.0).ignored);
}

TEST(ShipLifeTest, ExtraLifeThenSecondDeath) {
    ShipLife s = Ship(1000);
    int lives = 1;
    s.Hit(1200, {}, 1, 0);
    // The counter is passed by reference and spent here. The ship returns with 30% of its maximum,
    // 300, and two seconds of protection.
    ASSERT_EQ(s.CheckDie(lives, 0), DeathOutcome::ExtraLife);
    EXPECT_EQ(lives, 0);
    EXPECT_FLOAT_EQ(s.currentHp, 300);
    EXPECT_TRUE(s.Hit(1000, {}, 1, 1.9).ignored);
    s.Hit(1000, {}, 1, 2.0);
    EXPECT_EQ(s.CheckDie(lives, 2.0), DeathOutcome::Destroyed);
}

TEST(ShipLifeTest, ReflectorAndDamageOffBlockEverything) {
    ShipLife s = Ship();
    s.reflector = true;
    EXPECT_TRUE(s.Hit(100, {}, 1, 0).ignored);
    s.reflector = false;
    s.damageOff = true;
    EXPECT_TRUE(s.Hit(1e9f, {}, 1, 0).ignored);
    EXPECT_TRUE(s.Crash(1e9f, {}, 0).ignored);
    EXPECT_FLOAT_EQ(s.currentHp, 1000);
}

TEST(ShipLifeTest, RageShareIsCapped) {
    ShipLife s = Ship(1000);
    s.currentHp = 250;
    // The share grows with missing health: 750 of 1000 gone gives 0.75 of the 0.0075 cap, which is
    // reached at zero health.
    EXPECT_FLOAT_EQ(s.RagePercent(), 0.75f * 0.0075f);
    s.currentHp = 0;
    EXPECT_FLOAT_EQ(s.RagePercent(), 0.0075f);
}

}  // namespace
