/*
 * Checks the arithmetic behind the bosses' shots by calling it directly, with no scene or boss
 * object. Single angles, the sector given to one burst bullet and the chain of volleys from one
 * shot are each compared with tables worked out by hand. Nothing here is random and no state is
 * shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/boss/BossShotRules.h"

namespace {

using bossshot::BurstSector;

std::vector<float> Line(int n, float center, float between) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(bossshot::LineAngle(i, n, center, between));
    return out;
}

TEST(BossShotRules, FanLinesAroundTheirCentre) {
    // An odd fan puts bullet 0 on the centre and then alternates sides, one spacing further out
    // per pair. An even fan has no centre bullet: 4 bullets at spacing 20 start half a spacing
    // off, at 170 and 190.
    EXPECT_EQ(Line(5, 180, 10), (std::vector<float>{180, 190, 170, 200, 160}));
    EXPECT_EQ(Line(4, 180, 20), (std::vector<float>{170, 190, 150, 210}));
    EXPECT_EQ(Line(1, 90, 30), (std::vector<float>{90}));
}

TEST(BossShotRules, EvenBurstsKeepEveryBulletInsideTheSector) {
    struct Case {
        int n;
        std::vector<int> quarter;  // per bullet number
    };
    const Case cases[] = {
        {8, {0, 0, 1, 1, 2, 2, 3, 3}},
        {4, {0, 1, 2, 3}},
        {3, {0, 1, 2}},  // fewer than four: no division by a zero quarter size
        {1, {0}},
        {5, {0, 0, 1, 2, 3}},  // no number beyond the last quarter
        {6, {0, 0, 1, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        for (int m = 0; m < c.n; ++m) {
            const auto s = BurstSector(m, c.n, 0, 360, true);
            const float k = static_cast<float>(c.quarter[static_cast<size_t>(m)]);
            EXPECT_FLOAT_EQ(s.low, 90 * k);
            EXPECT_FLOAT_EQ(s.high, 90 * (k + 1));
        }
    }
    // A sector of 120 about 270, not spread: the whole of it.
    const auto whole = BurstSector(2, 3, 210, 330, false);
    EXPECT_FLOAT_EQ(whole.low, 210);
    EXPECT_FLOAT_EQ(whole.high, 330);
}

// The volleys one Shot fires: bullets per volley and the spacing of each.
std::vector<std::pair<int, float>> Volleys(BossId boss, int wayCount, int bullets, int wayNum, float between) {
    bossshot::Volley v{wayCount, bullets, wayNum, between};
    std::vector<std::pair<int, float>> out;
    // The guard bounds the loop at 20 volleys, so a rule that never ends its chain fails the
    // comparison instead of hanging the test.
    for (int guard = 0; guard < 20; ++guard) {
        out.push_back({v.bulletCount, v.betweenAngle});
        // NextVolley expects the volley just fired to be taken off the count already. With this
        // order BOSS_2 with count 3 gives three volleys, while BOSS_6 goes on at zero and gives
        // three for count 2.
        v.count -= 1;
        float pause = 0;
        if (!bossshot::NextVolley(boss, v, 0.2f, pause)) break;
    }
    return out;
}

TEST(BossShotRules, VolleysPerBoss) {
    using V = std::vector<std::pair<int, float>>;
    EXPECT_EQ(Volleys(BossId::BOSS_1, 4, 5, 5, 10), (V{{5, 10}, {4, 10}, {5, 10}, {4, 10}}));
    EXPECT_EQ(Volleys(BossId::BOSS_2, 3, 6, 3, 10), (V{{6, 10}, {6, 10}, {6, 10}}));
    EXPECT_EQ(Volleys(BossId::BOSS_6, 2, 6, 6, 150), (V{{6, 150}, {6, 180}, {6, 30}}));
    EXPECT_EQ(Volleys(BossId::BOSS_6, 1, 6, 6, 30).size(), 2u);
    EXPECT_EQ(Volleys(BossId::BOSS_7, 5, 6, 6, 30).size(), 1u);
    EXPECT_EQ(Volleys(BossId::BOSS_3, 5, 6, 6, 30).size(), 1u);
}

}  // namespace
