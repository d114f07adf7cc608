/*
 * Checks the arithmetic behind the shots without a scene: the offset of each bullet in a fan, the
 * bullet kind by index, the angle range of a random bullet, and the turn counts. The two checks
 * that accept or reject a tuning return a message, which is empty when the tuning is accepted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/shots/ShotPattern.h"

using namespace shots;

namespace {
// Lays out a whole shot: w is the place within a line and returns to 0 after wayNum bullets, so
// with 8 and 4 the second line repeats the first.
std::vector<float> Fan(int amount, int wayNum, float between, float center) {
    std::vector<float> out;
    for (int i = 0, w = 0; i < amount; ++i, ++w) {
        if (w >= wayNum) w = 0;
        out.push_back(center + FanOffset(w, wayNum, between));
    }
    return out;
}
}  // namespace

// An odd line has a bullet on the centre; an even one has none there, so 4 bullets at 10 degrees
// sit at -5, 5, -15 and 15.
TEST(ShotPattern, FansFillOutwardAlternatelyAndCentreEvenCounts) {
    struct Case {
        int amount, wayNum;
        float between, center;
        std::vector<float> want;
    } cases[] = {
        {1, 1, 10, 0, {0}},
        {2, 2, 10, 0, {-5, 5}},
        {3, 3, 10, 0, {0, 10, -10}},
        {4, 4, 10, 0, {-5, 5, -15, 15}},
        {8, 4, 10, 90, {85, 95, 75, 105, 85, 95, 75, 105}},  // two lines of four
        {5, 5, 20, 180, {180, 200, 160, 220, 140}},
        {3, 1, 10, 30, {30, 30, 30}},  // one bullet per line
    };
    for (const Case& c : cases) {
        auto got = Fan(c.amount, c.wayNum, c.between, c.center);
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_FLOAT_EQ(got[i], c.want[i]) << c.amount << "/" << c.wayNum << " bullet " << i;
    }
}

TEST(ShotPattern, MixingPicksKindTurnAndWaitByIndex) {
    auto kinds = [](WayInfo w, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "SPEA"[static_cast<int>(MixFor(w, i).kind)];
        return s;
    };
    EXPECT_EQ(kinds(WayInfo::B1111, 8), "EEEEAAEE");
    EXPECT_EQ(kinds(WayInfo::B1100, 6), "SEESEE");
    EXPECT_EQ(kinds(WayInfo::B1110, 6), "EEEAAE");
    EXPECT_EQ(kinds(WayInfo::B1011, 5), "EEAAE");
    EXPECT_EQ(kinds(WayInfo::B0111, 6), "PPPAAP");
    EXPECT_EQ(kinds(WayInfo::B1000, 3), "SSS");
    EXPECT_EQ(kinds(WayInfo::MineDeploy, 2), "SS");

    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(MixFor(WayInfo::B1111, i).waitsTurn);
        EXPECT_FALSE(MixFor(WayInfo::B1111, i).usesTurnRate);
    }
    EXPECT_TRUE(MixFor(WayInfo::B1100, 0).usesTurnRate);
    EXPECT_FALSE(MixFor(WayInfo::B1100, 1).usesTurnRate);
    EXPECT_FALSE(MixFor(WayInfo::B0101, 0).waitsTurn);
    EXPECT_TRUE(MixFor(WayInfo::B0101, 0).usesTurnRate);
    EXPECT_TRUE(MixFor(WayInfo::B1110, 0).waitsTurn);
    EXPECT_TRUE(MixFor(WayInfo::B1101, 2).waitsTurn);
}

TEST(ShotPattern, EvenSpreadPutsEachQuarterItsShareAndSpillsTheRemainder) {
    // 8 bullets over 360 degrees around 180: two per quarter.
    int perSector[4] = {};
    for (int j = 0; j < 8; ++j) {
        AngleRange r = RandomRange(j, 8, 180, 360, true);
        EXPECT_FLOAT_EQ(r.hi - r.lo, 90);
        // The range starts at 180 - 180 = 0, so lo / 90 is the sector number.
        perSector[static_cast<int>(r.lo / 90)]++;
    }
    for (int n : perSector) EXPECT_EQ(n, 2);
    // 6 bullets: q = 1, so indices 4 and 5 land in sectors past hi.
    AngleRange spill = RandomRange(5, 6, 0, 80, true);
    // A sector is 80 / 4 = 20 wide and the first starts at -40, so index 5 covers 60 to 80,
    // although the spread itself ends at 40.
    EXPECT_FLOAT_EQ(spill.lo, -40 + 20 * 5);
    EXPECT_FLOAT_EQ(spill.hi, -40 + 20 * 6);
    AngleRange whole = RandomRange(3, 3, 10, 40, false);
    EXPECT_FLOAT_EQ(whole.lo, -10);
    EXPECT_FLOAT_EQ(whole.hi, 30);
}

TEST(ShotPattern, TurnCountsAndTheTuningsThatWouldDivideByZero) {
    EXPECT_EQ(NwayTurnCount(8, 4), 2);
    EXPECT_EQ(NwayTurnCount(3, 3), 1);
    // The bullet left over from 5 / 2 does not add a turn.
    EXPECT_EQ(NwayTurnCount(5, 2), 2);
    EXPECT_EQ(RandomTurnCount(12), 2);
    EXPECT_EQ(RandomTurnCount(4), 0);

    EXPECT_EQ(CheckNway(8, 4), "");
    EXPECT_EQ(CheckNway(1, 1), "");
    EXPECT_NE(CheckNway(8, 0), "");
    EXPECT_NE(CheckNway(8, -2), "");
    EXPECT_NE(CheckNway(-1, 1), "");
    EXPECT_EQ(CheckRandom(4, true), "");
    // Three bullets are refused only for an even spread, where 3 / 4 leaves no bullet per sector.
    EXPECT_EQ(CheckRandom(3, false), "");
    EXPECT_NE(CheckRandom(3, true), "");
    EXPECT_NE(CheckRandom(0, true), "");
    // Even a tuning that slipped past the check divides by nothing.
    EXPECT_EQ(NwayTurnCount(8, 0), 0);
    // An even spread of 3 has no share per sector, so the whole range from -180 to 180 comes back.
    AngleRange r = RandomRange(2, 3, 0, 360, true);
    EXPECT_FLOAT_EQ(r.lo, -180);
    EXPECT_FLOAT_EQ(r.hi, 180);
}
