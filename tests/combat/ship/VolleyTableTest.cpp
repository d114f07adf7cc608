/*
 * Checks two sets of plain functions that need no scene or frames: the plan for one column of a
 * volley and the wrap of a point around the screen. The column tests pass a four-character key
 * with the starting damage and critical values, and compare the shot number and the values that
 * come back. The wrap test feeds points just past each edge and corner, and points inside.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/ship/ScreenWrap.h"
#include "combat/ship/VolleyTable.h"

namespace {

TEST(VolleyTable, EveryPatternFiresItsShotAndOverloadScalesByNodeCount) {
    struct Case {
        const char* key;
        int shot;
        float dmg, chance, crit;  // with the overload, from 100 / 0.1 / 2
    };
    // Shot numbers go up by node count: 0 to 3 for one node, 4 to 9 for two, 10 to 13 for three
    // and 14 for four. Overload multiplies damage, chance and critical damage by 1.1, 1.03 and
    // 1.12 for two nodes, by 1.2, 1.06 and 1.25 for three, and by 1.3, 1.1 and 1.4 for four.
    const Case cases[] = {
        {"1000", 0, 100, 0.1f, 2},       {"0100", 1, 100, 0.1f, 2},       {"0010", 2, 100, 0.1f, 2},
        {"0001", 3, 100, 0.1f, 2},       {"1100", 4, 110, 0.103f, 2.24f}, {"1010", 5, 110, 0.103f, 2.24f},
        {"1001", 6, 110, 0.103f, 2.24f}, {"0110", 7, 110, 0.103f, 2.24f}, {"0101", 8, 110, 0.103f, 2.24f},
        {"0011", 9, 110, 0.103f, 2.24f}, {"1110", 10, 120, 0.106f, 2.5f}, {"1101", 11, 120, 0.106f, 2.5f},
        {"1011", 12, 120, 0.106f, 2.5f}, {"0111", 13, 120, 0.106f, 2.5f}, {"1111", 14, 130, 0.11f, 2.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const volley::ColumnShot plain = volley::PlanColumn(c.key, false, 100, 0.1f, 2);
        EXPECT_EQ(plain.shotId, c.shot);
        EXPECT_FLOAT_EQ(plain.playerDamage, 100);
        EXPECT_FLOAT_EQ(plain.criticalChance, 0.1f);
        EXPECT_FLOAT_EQ(plain.criticalDamage, 2);
        const volley::ColumnShot over = volley::PlanColumn(c.key, true, 100, 0.1f, 2);
        EXPECT_EQ(over.shotId, c.shot);
        EXPECT_NEAR(over.playerDamage, c.dmg, 1e-3);
        EXPECT_NEAR(over.criticalChance, c.chance, 1e-5);
        EXPECT_NEAR(over.criticalDamage, c.crit, 1e-5);
    }
}

TEST(VolleyTable, EmptyColumnAndJunkFireNothingButStillResetTheDamage) {
    // Apart from 0000, these keys break the rule of exactly four characters of 0 and 1: wrong
    // length, another digit, a letter, a space, a trailing newline. Overload is on below, yet the
    // values come back unscaled.
    for (const char* key : {"0000", "", "1", "10000", "100", "2000", "abcd", "1 00", "0000\n"}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        EXPECT_FALSE(volley::Find(key).has_value());
        const volley::ColumnShot s = volley::PlanColumn(key, true, 80, 0.05f, 1.5f);
        EXPECT_EQ(s.shotId, -1);
        EXPECT_FLOAT_EQ(s.playerDamage, 80);
        EXPECT_FLOAT_EQ(s.criticalChance, 0.05f);
        EXPECT_FLOAT_EQ(s.criticalDamage, 1.5f);
    }
}

TEST(ScreenWrap, EachEdgeAndCornerComesBackOppositeAndInsideStaysPut) {
    const float W = 16, H = 9;
    struct Case {
        eng::Vector2 in, out;
        bool right;
    };
    // throughRight is set for the right edge alone; leaving by a corner on the right does not set
    // it.
    const Case cases[] = {
        {{1, 9.5f}, {1, -9}, false},        // top
        {{-3, -9.5f}, {-3, 9}, false},      // bottom
        {{16.5f, 2}, {-16, 2}, true},       // right
        {{-16.5f, -2}, {16, -2}, false},    // left
        {{16.5f, 9.5f}, {-16, -9}, false},  // top-right
        {{16.5f, -9.5f}, {-16, 9}, false},  // bottom-right
        {{-16.5f, -9.5f}, {16, 9}, false},  // bottom-left
        {{-16.5f, 9.5f}, {16, -9}, false},  // top-left
        {{0, 0}, {0, 0}, false},            // inside
        {{15.9f, -8.9f}, {15.9f, -8.9f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y);
        const shipwrap::Wrap w = shipwrap::ThroughScreen(c.in, W, H);
        EXPECT_FLOAT_EQ(w.position.x, c.out.x);
        EXPECT_FLOAT_EQ(w.position.y, c.out.y);
        EXPECT_EQ(w.moved, c.in.x != c.out.x || c.in.y != c.out.y);
        EXPECT_EQ(w.throughRight, c.right);
    }
}

}  // namespace
