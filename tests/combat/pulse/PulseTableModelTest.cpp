/*
 * Checks the model of a pulse table with 32 slots in 8 columns and 4 rows, where a slot's number
 * is row * 8 + column. A layout is parsed from text, stored with SetLayout and then lit with
 * LightLayout. After that DotSelect moves nodes between slots and a pile of tokens, and AddDot
 * puts a new node into a free slot. The tests compare what is lit, what is taken and what the
 * stored layout says, since the tutorial lets these differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/pulse/PulseTableModel.h"

namespace {

using Model = PulseTableModel;

// The text must be a valid layout, because the parse result is dereferenced unchecked. Storing a
// layout does not light it, hence the separate call.
Model FromLayout(const std::string& text) {
    Model m;
    m.SetLayout(*Model::ParseLayout(text));
    m.LightLayout();
    return m;
}

std::string Layout(std::initializer_list<int> lit) {
    Model::Layout l{};
    for (int s : lit) l[static_cast<size_t>(s)] = true;
    return Model::FormatLayout(l);
}

// One string per column, with the top row first: slots 3, 11 and 27 give column 3 the pattern
// 1101.
std::vector<std::string> Patterns(const Model& m) {
    std::vector<std::string> p;
    for (int c = 0; c < Model::kColumns; ++c) p.push_back(m.ColumnPattern(c));
    return p;
}

// A pulse counts as repeated when all eight columns are alike and not empty; an empty table is
// alike too but does not count.
TEST(PulseTableModelTest, LayoutsGiveColumnPatternsAndTheRepeatedPulseTest) {
    std::vector<int> row0, rows02, full;
    for (int c = 0; c < 8; ++c) {
        row0.push_back(c);
        rows02.push_back(c);
        // Adding 16 moves two rows down in the same column.
        rows02.push_back(16 + c);
    }
    for (int s = 0; s < 32; ++s) full.push_back(s);
    auto layoutOf = [](const std::vector<int>& v) {
        Model::Layout l{};
        for (int s : v) l[static_cast<size_t>(s)] = true;
        return Model::FormatLayout(l);
    };
    struct Case {
        const char* name;
        std::string layout;
        std::vector<std::string> patterns;
        bool repeated;
    } cases[] = {
        {"default", Model::FormatLayout(Model::DefaultLayout()),
         {"1000", "1000", "1000", "1000", "1000", "0000", "0000", "0000"}, false},
        {"empty", layoutOf({}), std::vector<std::string>(8, "0000"), false},
        {"row 0 full", layoutOf(row0), std::vector<std::string>(8, "1000"), true},
        {"rows 0 and 2", layoutOf(rows02), std::vector<std::string>(8, "1010"), true},
        {"full", layoutOf(full), std::vector<std::string>(8, "1111"), true},
        {"column 3 mixed", Layout({3, 11, 27}),
         {"0000", "0000", "0000", "1101", "0000", "0000", "0000", "0000"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = FromLayout(c.layout);
        EXPECT_EQ(Patterns(m), c.patterns);
        EXPECT_EQ(m.CheckRepeatedPulse(), c.repeated);
    }
    // One more lit slot in row 1 breaks the alike columns.
    Model m = FromLayout(layoutOf(rows02));
    // The lowest free slot is 8, so column 0 becomes 1110 while the others stay 1010.
    m.AddDot();
    EXPECT_FALSE(m.CheckRepeatedPulse());
}

TEST(PulseTableModelTest, MovingANodeFromSlot3To11) {
    // The default layout lights slots 0 to 4, which makes five nodes.
    Model m = FromLayout(Model::FormatLayout(Model::DefaultLayout()));
    EXPECT_EQ(m.DotSelect(3), Model::Tap::TookOff);
    EXPECT_EQ(m.ShownTokens(), 1);
    // Slot 11 is row 1 of column 3, so that column turns from 1000 to 0100. The token from slot 3
    // pays for it.
    EXPECT_EQ(m.DotSelect(11), Model::Tap::Placed);
    EXPECT_EQ(m.ShownTokens(), 0);
    EXPECT_EQ(m.ColumnPattern(3), "0100");
    EXPECT_FALSE(m.layout()[3]);
    EXPECT_TRUE(m.layout()[11]);
    // Entries are one character with a separator between them, so entry n sits at position 2n.
    EXPECT_EQ(m.LayoutText().substr(6, 1), "0");   // entry 3
    EXPECT_EQ(m.LayoutText().substr(22, 1), "1");  // entry 11
    EXPECT_EQ(m.OwnedNodes(), 5);
}

TEST(PulseTableModelTest, TwoNodesOffLightOnlyTwoOfThreeSlots) {
    Model m = FromLayout(Model::FormatLayout(Model::DefaultLayout()));
    m.DotSelect(0);
    m.DotSelect(1);
    EXPECT_EQ(m.DotSelect(20), Model::Tap::Placed);
    EXPECT_EQ(m.DotSelect(21), Model::Tap::Placed);
    // Both tokens are spent, so the tap changes nothing and the number of lit nodes is back at
    // five.
    EXPECT_EQ(m.DotSelect(22), Model::Tap::Nothing);
    EXPECT_FALSE(m.IsLit(22));
    EXPECT_EQ(m.LitCount(), 5);
    // A lit slot can always be taken off.
    EXPECT_EQ(m.DotSelect(21), Model::Tap::TookOff);
}

TEST(PulseTableModelTest, TakenSlotsStayEqualToLitSlotsOutsideTheTutorial) {
    Model m = FromLayout(Model::FormatLayout(Model::DefaultLayout()));
    for (int s : {2, 2, 4}) m.DotSelect(s);  // off, on again, off
    for (int s = 0; s < Model::kSlots; ++s) EXPECT_EQ(m.IsTaken(s), m.IsLit(s)) << s;
    // The freed slot is the next one a pickup fills.
    EXPECT_EQ(m.LowestFree(), 4);
}

TEST(PulseTableModelTest, TutorialButtonsWriteNoLayoutAndKeepTheirSlotTaken) {
    Model m;
    m.SetLayout(Model::Layout{});
    // The false leaves the stored layout alone, so the node is lit without becoming part of what
    // would be saved.
    m.AddDot(false);  // slot 0, layout untouched
    EXPECT_TRUE(m.IsLit(0));
    EXPECT_FALSE(m.layout()[0]);
    // The last argument keeps the slot taken after its light goes out, so the next free slot is 1
    // and not 0.
    EXPECT_EQ(m.DotSelect(0, false, true), Model::Tap::TookOff);
    EXPECT_FALSE(m.IsLit(0));
    EXPECT_TRUE(m.IsTaken(0));
    EXPECT_EQ(m.LowestFree(), 1);
    // The search starts at slot 2 and passes over slot 1, although that one is free.
    EXPECT_EQ(m.AddDot(false, 2), 2);  // the tutorial searches from its own slot
}

TEST(PulseTableModelTest, APickupGoesToTheLowestFreeSlot) {
    Model m = FromLayout(Layout({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Slots 0 to 9 are full, so the node lands in 10, which is row 1 of column 2.
    EXPECT_EQ(m.AddDot(), 10);
    EXPECT_EQ(m.ColumnPattern(2), "1100");
    EXPECT_TRUE(m.layout()[10]);
}

TEST(PulseTableModelTest, AFullTableAddsNothing) {
    Model::Layout all;
    all.fill(true);
    Model m;
    m.SetLayout(all);
    m.LightLayout();
    EXPECT_EQ(m.LowestFree(), std::nullopt);
    EXPECT_EQ(m.AddDot(), std::nullopt);
    EXPECT_EQ(m.LitCount(), 32);
    // A starting slot beyond the last one, 31, finds nothing either.
    EXPECT_EQ(m.AddDot(true, 40), std::nullopt);
}

TEST(PulseTableModelTest, APileWithNoEmptyPlaceKeepsTheNodeOnItsSlot) {
    Model m(1);  // a pile of one token
    m.SetLayout(*Model::ParseLayout(Layout({0, 1})));
    m.LightLayout();
    EXPECT_EQ(m.DotSelect(0), Model::Tap::TookOff);
    // The pile already holds its one token, so the second node stays lit instead of being lost.
    EXPECT_EQ(m.DotSelect(1), Model::Tap::Nothing);
    EXPECT_TRUE(m.IsLit(1));
    // Owned nodes include those in the pile: one lit and one waiting.
    EXPECT_EQ(m.OwnedNodes(), 2);
    // With no room in the pile at all, even the first node cannot be taken off.
    Model none(0);
    none.SetLayout(Model::DefaultLayout());
    none.LightLayout();
    EXPECT_EQ(none.DotSelect(0), Model::Tap::Nothing);
}

TEST(PulseTableModelTest, OnlyExactLayoutsParse) {
    const std::string good = Model::FormatLayout(Model::DefaultLayout());
    EXPECT_TRUE(Model::ParseLayout(good));
    // Single-character edits, so each case differs from a good layout in one way.
    auto edited = [&good](size_t at, char c) {
        std::string s = good;
        s[at] = c;
        return s;
    };
    // A good layout has exactly 32 entries. The last string here ends in a space where a digit
    // belongs.
    const std::string bad[] = {
        "",
        "junk",
        good.substr(0, good.size() - 2),             // 31 entries
        good + "-0",                                  // 33 entries
        edited(0, '2'),                               // not 0 or 1
        edited(1, '+'),                               // wrong separator
        edited(1, '0'),                               // two characters in one entry
        "1-1-1-1-1-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0- ",
    };
    for (const std::string& b : bad) EXPECT_FALSE(Model::ParseLayout(b)) << "'" << b << "'";
}

}  // namespace
