/*
 * Checks the skill table, the list of skills a roulette may offer, and the file that keeps a run's
 * picks. The offer is worked out from the picks so far: a skill drops out once it reaches its cap.
 * The file tests write raw text and read it back through ReadRunSkills, which drops single bad
 * entries, treats an unreadable file as an empty list and logs what it left out.
 */
#include <algorithm>
#include <fstream>
#include <vector>

#include "combat/skills/RunSkillSave.h"
#include "combat/skills/SkillOffer.h"
#include "combat/skills/SkillTable.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using Ints = std::vector<int>;

bool Has(const Ints& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

TEST(SkillTableData, ThirtyRowsInIdOrderWithOnlyTheDroneLeftOut) {
    EXPECT_TRUE(skills::ValidateSkillTable());
    EXPECT_EQ(skills::SkillName(5), "Bullet Time");
    EXPECT_EQ(skills::SkillText(2), "Crit chance and crit damage increased! ");
    // Ids run from 1 to 30, so 0 and 31 are the nearest ones outside on either side.
    EXPECT_EQ(skills::SkillName(0), "");
    EXPECT_EQ(skills::SkillText(31), "");
    EXPECT_EQ(skills::SupportPackageText(7), "Restores HP Partially");
    EXPECT_EQ(skills::SupportPackageText(8), "");
    // The row can still be looked up, though it does nothing.
    EXPECT_EQ(skills::FindSkill(14)->effectCount, 0);
}

TEST(SkillRoulette, OffersEverySkillBelowItsCapAndNeverTheDrone) {
    const Ints fresh = skills::OfferableSkills({});
    // Thirty rows less the excluded one.
    EXPECT_EQ(fresh.size(), 29u);
    EXPECT_FALSE(Has(fresh, skills::kExcludedSkill));

    const Ints repeatable{1, 2, 3, 4, 6, 11, 12, 19, 21, 22};
    Ints takenAll;
    for (int id = 1; id <= 30; ++id) takenAll.push_back(id);
    // The list now holds the ids 1 to 30 once and these ten a second time. They are still on offer
    // after two picks, while the others are used up after one.
    takenAll.insert(takenAll.end(), repeatable.begin(), repeatable.end());  // twice for those
    const Ints later = skills::OfferableSkills(takenAll);
    // Compares the order too: the offer comes in rising id order.
    EXPECT_EQ(later, repeatable);

    // One "once" skill taken: gone; one "repeat" taken: still there.
    const Ints afterFive = skills::OfferableSkills(Ints{5, 1});
    EXPECT_FALSE(Has(afterFive, 5));
    EXPECT_TRUE(Has(afterFive, 1));
    // Only the 5 is lost, so 29 becomes 28.
    EXPECT_EQ(afterFive.size(), 28u);
}

class RunSkillSaveFile : public ::testing::Test {
protected:
    test::HeadlessWorld hw;
    // Writes past WriteRunSkills, so that a test can put text in the file that the game itself
    // would not.
    void WriteRaw(const std::string& text) {
        std::ofstream(eng::DataFolder::PathOf("/StoryInfo.txt")) << text;
    }
    std::string ReadRaw() {
        std::ifstream in(eng::DataFolder::PathOf("/StoryInfo.txt"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(RunSkillSaveFile, KeepsThePicksInOrderWithRepeats) {
    EXPECT_TRUE(skills::WriteRunSkills(Ints{}));
    EXPECT_EQ(ReadRaw(), R"({"Items":[]})");
    EXPECT_TRUE(skills::WriteRunSkills(Ints{5, 1, 1, 19}));
    EXPECT_EQ(ReadRaw(), R"({"Items":[5,1,1,19]})");
    EXPECT_EQ(skills::ReadRunSkills(), (Ints{5, 1, 1, 19}));
}

TEST_F(RunSkillSaveFile, JunkIdsAreSkippedAndAMissingOrDamagedFileIsEmpty) {
    {
        eng::LogCapture log;
        WriteRaw(R"({"Items":[0,5,31,-3,30,1000000,1]})");
        // 0, 31, -3 and 1000000 lie outside 1 to 30; the others stay in file order.
        EXPECT_EQ(skills::ReadRunSkills(), (Ints{5, 30, 1}));
        EXPECT_TRUE(log.Contains("skipping unknown skill id 31"));
        EXPECT_TRUE(log.Contains("skipping unknown skill id -3"));
    }
    for (const char* damaged : {"", "{\"Items\":[5,1", "not json", "{\"Items\":\"x\"}"}) {
        SCOPED_TRACE(damaged);
        eng::LogCapture log;
        WriteRaw(damaged);
        EXPECT_EQ(skills::ReadRunSkills(), Ints{});
        // An unreadable file must leave a trace in the log, or the lost picks could not be
        // explained.
        EXPECT_FALSE(log.Lines().empty());
    }
    std::filesystem::remove(eng::DataFolder::PathOf("/StoryInfo.txt"));
    eng::LogCapture log;
    EXPECT_EQ(skills::ReadRunSkills(), Ints{});
    EXPECT_TRUE(log.Contains("StoryInfo.txt"));
}

// One bad item costs that item only, not the run's other picks.
TEST_F(RunSkillSaveFile, ABadItemIsSkippedAlone) {
    // The first two do not fit a 32-bit int: 4294967296 cut to 32 bits would be 0, and -2147483649
    // would turn into a large positive number. The others are not whole numbers at all.
    for (const char* bad : {"4294967296", "-2147483649", "\"x\"", "2.5", "null", "[3]"}) {
        SCOPED_TRACE(bad);
        eng::LogCapture log;
        WriteRaw(std::string(R"({"Items":[5,)") + bad + ",12]}");
        EXPECT_EQ(skills::ReadRunSkills(), (Ints{5, 12}));
        EXPECT_EQ(log.Count("skipped 1 items"), 1);
    }
}

// A list longer than any run can pick is cut, with one warning, and the cut
// list is what a run replays.
TEST_F(RunSkillSaveFile, AnOverLongListIsCutToWhatARunHolds) {
    std::string raw = R"({"Items":[)";
    for (int i = 0; i < 5000; ++i) {
        if (i) raw += ',';
        // Ids go round from 1 to 30, so i = 29 gives 30 and i = 30 gives 1 again; no entry is
        // dropped as unknown.
        raw += std::to_string(i % 30 + 1);
    }
    WriteRaw(raw + "]}");
    eng::LogCapture log;
    const Ints got = skills::ReadRunSkills();
    ASSERT_EQ(got.size(), skills::kMaxRunSkills);
    EXPECT_EQ(got.front(), 1);
    // The front of the list is kept: the last index kept leaves 21 when divided by 30, which gives
    // id 22.
    EXPECT_EQ(got.back(), 22);
    // One line for the whole cut, not one for each entry dropped.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("more than a run can pick"));
}

}  // namespace
