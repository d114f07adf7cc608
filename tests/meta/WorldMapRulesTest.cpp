// The world map's rules: the zone a planet grows in, which worlds can be
// pressed, and the best wave shown per world.
#include <gtest/gtest.h>

#include "foundation/save/GameData.h"
#include "meta/map/WorldMapRules.h"
#include "tests/support/HeadlessWorld.h"

namespace {

TEST(WorldMapRules, ZoneScaleGrowsTowardTheMiddle) {
    EXPECT_FLOAT_EQ(*worldmap::ZoneScale(0.0f), 1.2f);
    EXPECT_FLOAT_EQ(*worldmap::ZoneScale(0.925f), 0.95f);
    EXPECT_FLOAT_EQ(*worldmap::ZoneScale(-0.925f), 0.95f);
    EXPECT_FALSE(worldmap::ZoneScale(1.85f));
    EXPECT_FALSE(worldmap::ZoneScale(-2.5f));
    EXPECT_NEAR(*worldmap::ZoneScale(1.8499f), 0.7f, 1e-3f);
}

TEST(WorldMapRules, OnlyOpenWorldsInsideTheZoneArePressable) {
    struct Case {
        int world, highest;
        float x;
        bool pressable;
    } cases[] = {
        {0, 0, 0.0f, true},   {1, 0, 0.0f, false},  // locked, even in the middle
        {2, 2, 1.0f, true},   {3, 2, 0.0f, false},  {2, 2, 1.85f, false},
        {3, 4, 0.0f, true},   // every world cleared: the last stays open
        {0, -3, 0.0f, true},  // a damaged record still opens the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " highest " << c.highest << " x " << c.x);
        EXPECT_EQ(worldmap::Pressable(c.world, c.x, c.highest), c.pressable);
    }
    EXPECT_EQ(worldmap::OpenWorld(4), 3);
    EXPECT_EQ(worldmap::OpenWorld(2), 2);
}

TEST(WorldMapRules, TopStagePerWorld) {
    test::HeadlessWorld hw;
    GameData::HighestLevelWorld1 = 40;
    GameData::HighestLevelWorld2 = 23;
    GameData::HighestLevelWorld4 = 7;
    EXPECT_EQ(worldmap::TopStageText(1), "Top Stage: 23/40");
    EXPECT_EQ(worldmap::TopStage(0), 40);
    EXPECT_EQ(worldmap::TopStage(2), 0);
    EXPECT_EQ(worldmap::TopStage(3), 7);
    EXPECT_EQ(worldmap::TopStage(4), 0);
    EXPECT_EQ(worldmap::TopStage(-1), 0);
    EXPECT_EQ(worldmap::kPlanetInfos.size(), 4u);
}

}  // namespace
