/*
 * Checks the process-wide list that turns sorting layer names into indices, with 0 at the bottom.
 * Define replaces the list, Register adds to its end, and IndexOf looks a name up, taking an
 * unknown one for "Default". The tests change that shared list, so they run on a fixture that
 * saves it first and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayer.h"

using namespace eng;

namespace {
struct Dot : Drawable {
    void Draw(RenderContext&) override {}
};

// The layers are process-wide: each test puts back those it found.
struct SortingLayerTest : ::testing::Test {
    // Filled when the fixture is built, before the test body can call Define. The list read here
    // already holds "Default", so defining it again in TearDown gives back the same order.
    std::vector<std::string> saved = SortingLayer::Names();
    LogCapture log;
    void TearDown() override { SortingLayer::Define(saved); }
};
}  // namespace

TEST_F(SortingLayerTest, DefinedLayersDrawInOrderAndUnknownOnesAsDefault) {
    SortingLayer::Define({"Back", "Default", "Front"});
    EXPECT_EQ(SortingLayer::IndexOf("Back"), 0);
    EXPECT_EQ(SortingLayer::IndexOf("Default"), 1);
    EXPECT_EQ(SortingLayer::IndexOf("Front"), 2);
    EXPECT_EQ(SortingLayer::IndexOf("NoSuchLayerHere"), 1);
    EXPECT_EQ(SortingLayer::IndexOf("NoSuchLayerHere"), 1);
    EXPECT_EQ(log.Count("'NoSuchLayerHere' is not registered"), 1) << "an unknown name is logged once";
}

// "Default" is added at index 0 only when the given list lacks it; a list that names it elsewhere
// keeps it there.
TEST_F(SortingLayerTest, DefineKeepsDefaultAndFirstPlaces) {
    struct Case {
        std::vector<std::string> given, want;
    } cases[] = {
        {{}, {"Default"}},
        {{"A", "B"}, {"Default", "A", "B"}},             // no Default: it goes to the bottom
        {{"A", "Default", "A", "B"}, {"A", "Default", "B"}},  // a repeat keeps the first place
    };
    for (const Case& c : cases) {
        SortingLayer::Define(c.given);
        EXPECT_EQ(SortingLayer::Names(), c.want);
    }
}

TEST_F(SortingLayerTest, RegisterAppendsOnTopAndAKnownNameKeepsItsPlace) {
    SortingLayer::Define({"Default", "A"});
    EXPECT_EQ(SortingLayer::Register("B"), 2);
    EXPECT_EQ(SortingLayer::Register("A"), 1);
    EXPECT_TRUE(SortingLayer::Exists("B"));
    EXPECT_EQ(SortingLayer::Names(), (std::vector<std::string>{"Default", "A", "B"}));
}

TEST_F(SortingLayerTest, ADrawableFollowsARedefinedOrder) {
    SortingLayer::Define({"Default", "A"});
    Dot d;
    d.sortingLayerName = "A";
    EXPECT_EQ(d.sortingLayerIndex(), 1);
    SortingLayer::Define({"A", "Default"});
    // The name was not set again, yet the index went from 1 to 0: it has to follow the current
    // list, so an index remembered from the first lookup would fail here.
    EXPECT_EQ(d.sortingLayerIndex(), 0);
    d.sortingLayerName = "Default";
    EXPECT_EQ(d.sortingLayerIndex(), 1);
}
