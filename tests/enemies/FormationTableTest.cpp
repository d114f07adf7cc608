/*
 * Checks the formation table and the draws made from it. Find looks up a row by id, and Draw turns
 * that row and a price factor into a plan with a count, a group, a cost and a wait. Since draws
 * are random, the tests assert ranges or relations between a plan's fields. The last test covers
 * the capped search for a point far enough from another.
 */
#include <gtest/gtest.h>

#include <set>

#include "enemies/CappedDraw.h"
#include "enemies/FormationTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace formations;

TEST(FormationTable, KnowsExactlyTheRowsOfTheTable) {
    // These 21 ids are the gaps in 0 to 70, which leaves 71 - 21 = 50 rows.
    const std::set<int> rowless = {7, 16, 17, 19, 22, 23, 27, 30, 33, 34, 39, 41, 46, 47, 52, 53, 56, 57, 65, 67, 69};
    int rows = 0;
    // Runs past both ends, so ids below 0 and above 70 must give null as well.
    for (int id = -2; id <= 72; ++id) {
        const Row* r = Find(id);
        const bool want = id >= 0 && id <= 70 && !rowless.count(id);
        EXPECT_EQ(r != nullptr, want) << id;
        if (r) {
            ++rows;
            EXPECT_EQ(r->id, id);
            EXPECT_GE(r->tmpl, 0);
            EXPECT_LT(r->tmpl, kFormationTemplates);
        }
    }
    EXPECT_EQ(rows, 50);
    EXPECT_EQ(static_cast<int>(Rows().size()), 50);
}

TEST(FormationTable, CostsAndTimings) {
    // A fixed seed makes a failing draw repeatable.
    eng::Random::InitState(7);
    // With P = 1.35 formation 0 deducts 13 (13.5 truncated).
    Plan p0 = Draw(*Find(0), 1.35f);
    EXPECT_EQ(p0.deducted, 13);
    EXPECT_EQ(p0.resourceConsumption, 13);
    EXPECT_EQ(p0.count, 5);
    EXPECT_GE(p0.group, 0);
    EXPECT_LE(p0.group, 3);
    EXPECT_GE(p0.timeToNextSpawn, 3.0f);
    EXPECT_LE(p0.timeToNextSpawn, 4.0f);
    for (int i = 0; i < 50; ++i) {
        // 38 costs P x 4 whatever it spawns.
        Plan p38 = Draw(*Find(38), 2.0f);
        // The price is 2.0 x 4 = 8 even though the count varies; only the wait follows the count,
        // so 4 enemies would give 3 seconds.
        EXPECT_EQ(p38.deducted, 8);
        EXPECT_FLOAT_EQ(p38.timeToNextSpawn, p38.count * 0.75f);
        // 45: P x n plus 3n unscaled, recording P x n alone.
        Plan p45 = Draw(*Find(45), 2.0f);
        // With 3 enemies, 6 + 9 = 15 leaves the budget but only 6 is recorded, so the two fields
        // can't stand in for each other.
        EXPECT_EQ(p45.deducted, 2 * p45.count + 3 * p45.count);
        EXPECT_EQ(p45.resourceConsumption, 2 * p45.count);
        // 6 may draw none: nothing spawned, nothing deducted, no wait.
        Plan p6 = Draw(*Find(6), 1.0f);
        EXPECT_EQ(p6.deducted, 10 * p6.count);
        if (p6.count == 0) {
            EXPECT_EQ(p6.timeToNextSpawn, 0.0f);
        }
        Plan p2 = Draw(*Find(2), 1.0f);
        EXPECT_EQ(p2.deducted, 2 * p2.count);
        // Formation 2 leaves the group at -1, so a plan's group must be checked before it is used
        // as an index.
        EXPECT_EQ(p2.group, -1);
    }
    EXPECT_EQ(Draw(*Find(63), 1).timeToNextSpawn, 1.0f);
    EXPECT_EQ(Draw(*Find(25), 1).timeToNextSpawn, 4.0f);
}

TEST(FormationTable, GroupsHoldWhatTheTableNeeds) {
    struct Case {
        int group, points;
    } cases[] = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 10}, {5, 4}, {6, 16}, {7, 0}, {8, 12}, {14, 12},
                 {15, 2}, {22, 2}, {23, 4}, {30, 4}, {31, 3}, {33, 2}, {35, 4}, {36, 4}, {37, 5}, {38, 4},
                 {39, 4}, {40, 3}};
    // A group may need no points at all, as group 7 does.
    for (const auto& c : cases) EXPECT_EQ(PointsNeeded(c.group), c.points) << c.group;
}

TEST(FormationTable, BossSummons) {
    // Ids just outside the range give null, so callers must check before reading a summon.
    EXPECT_EQ(FindSummon(-1), nullptr);
    EXPECT_EQ(FindSummon(8), nullptr);
    EXPECT_EQ(FindSummon(1)->tmpl, 6);
    EXPECT_EQ(FindSummon(1)->nMax, 1);
    EXPECT_EQ(FindSummon(4)->nMin, 5);
    EXPECT_EQ(FindSummon(4)->nMax, 10);
}

TEST(CappedDraw, AcceptsFarPointsAndGivesUpWithTheBest) {
    eng::LogCapture log;
    int calls = 0;
    // The candidates are 10, 20 and 30 away, so the third is the first to reach 24.
    auto far = enemies::DrawFarFrom([&] { ++calls; return eng::Vector2{calls * 10.0f, 0}; }, {0, 0}, 24, "test");
    EXPECT_FALSE(far.capped);
    EXPECT_EQ(far.attempts, 3);
    EXPECT_FLOAT_EQ(far.point.x, 30.0f);

    // Nothing is ever far enough: the cap ends it with the farthest candidate.
    float xs[] = {1, 5, 3};
    // Cycling through 1, 5, 3 makes the 64th and last candidate a 1. A result of 5 therefore
    // proves that the farthest point is kept, not the latest.
    int i = 0;
    auto near = enemies::DrawFarFrom([&] { return eng::Vector2{xs[i++ % 3], 0}; }, {0, 0}, 24, "ring");
    EXPECT_TRUE(near.capped);
    EXPECT_EQ(near.attempts, enemies::kDrawAttemptCap);
    EXPECT_FLOAT_EQ(near.point.x, 5.0f);
    EXPECT_TRUE(log.Contains("draw: ring gave up after 64 attempts"));
}
