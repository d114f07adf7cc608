/*
 * Checks how a list of ints travels between memory, its {"Items":[...]} text and a file in the
 * data folder. The text tests call ToJson and FromJson directly, while the file tests go through
 * WriteFile and ReadFile in the folder owned by the fixture's HeadlessWorld. A failed read returns
 * an empty list, the same value as a genuinely empty one, so the tests for damaged input also look
 * in the log to tell the two apart.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "foundation/save/JsonHelper.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using Ints = std::vector<int>;

TEST(JsonHelperText, WritesTheWrapperWithoutSpacesAndReadsItBack) {
    EXPECT_EQ(JsonHelper::ToJson(Ints{3, 7, 12}), R"({"Items":[3,7,12]})");
    EXPECT_EQ(JsonHelper::ToJson(Ints{}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::FromJson(R"({"Items":[3,7,12]})"), (Ints{3, 7, 12}));
    EXPECT_EQ(JsonHelper::FromJson(R"({"Items":[]})"), Ints{});

    const Ints extremes{INT_MIN, -1, 0, INT_MAX};
    EXPECT_EQ(JsonHelper::FromJson(JsonHelper::ToJson(extremes)), extremes);
    // Hand-written spacing is still the same list.
    EXPECT_EQ(JsonHelper::FromJson(" { \"Items\" : [ 1 , 2 ] }\n"), (Ints{1, 2}));
}

TEST(JsonHelperText, AnythingElseReadsEmptyAndIsLogged) {
    // One bad element rejects the whole list: [1,"2"] gives nothing, not {1}. 4294967296 is 2^32,
    // which would turn into 0 if cut to 32 bits, and -2147483649 is one below INT_MIN, so the
    // range has to be checked before narrowing.
    const char* damaged[] = {
        "",
        "   ",
        R"({"Items":[3,7)",  // cut short
        "{",
        "garbage",
        "null",
        "[3,7,12]",
        R"({"Items":3})",
        R"({"Other":[1,2]})",
        R"({"Items":[1,"2"]})",
        R"({"Items":[1.5]})",
        R"({"Items":[null]})",
        R"({"Items":[4294967296]})",
        R"({"Items":[-2147483649]})",
        R"({"Items":[[1]]})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // A new capture for each text, so a message about an earlier one cannot satisfy the check.
        eng::LogCapture log;
        EXPECT_EQ(JsonHelper::FromJson(text, "test.txt"), Ints{});
        EXPECT_TRUE(log.Contains("test.txt")) << ::testing::PrintToString(log.Lines());
    }
}

class JsonHelperFile : public ::testing::Test {
protected:
    test::HeadlessWorld hw;  // its own data folder
    std::filesystem::path Path(const char* name) { return eng::DataFolder::PathOf(name); }
};

TEST_F(JsonHelperFile, RoundTripReplacesTheWholeFile) {
    ASSERT_TRUE(JsonHelper::WriteFile(JsonHelper::kStoryInfoFile, Ints{4, 0, 11, 2, 9}));
    // The leading slash means the data folder, not the root of the file system.
    EXPECT_EQ(Path("/StoryInfo.txt"), hw.dataDir() / "StoryInfo.txt");
    EXPECT_EQ(JsonHelper::ReadFile("/StoryInfo.txt"), (Ints{4, 0, 11, 2, 9}));

    // Shorter than the first list on purpose: if the file were not truncated, the tail of the old
    // text would follow the new one.
    ASSERT_TRUE(JsonHelper::WriteFile(JsonHelper::kStoryInfoFile, Ints{1}));
    std::ifstream in(Path("/StoryInfo.txt"));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, R"({"Items":[1]})");

    ASSERT_TRUE(JsonHelper::WriteFile(JsonHelper::kDailyQuestDataFile, Ints{}));
    EXPECT_EQ(JsonHelper::ReadFile("/DailyQuestData.txt"), Ints{});
    EXPECT_EQ(JsonHelper::ReadFile("/StoryInfo.txt"), Ints{1});
}

TEST_F(JsonHelperFile, MissingEmptyAndCutShortFilesReadEmptyAndAreLogged) {
    eng::LogCapture log;
    EXPECT_EQ(JsonHelper::ReadFile(JsonHelper::kStoryInfoFile), Ints{});
    EXPECT_TRUE(log.Contains("StoryInfo.txt"));

    for (const char* text : {"", R"({"Items":[3,7,1)", "\x01\x02\xff"}) {
        SCOPED_TRACE(text);
        std::ofstream(Path("/DailyQuestData.txt"), std::ios::binary | std::ios::trunc) << text;
        // One capture serves the whole test, so it must be emptied before each read.
        log.Clear();
        EXPECT_EQ(JsonHelper::ReadFile(JsonHelper::kDailyQuestDataFile), Ints{});
        EXPECT_TRUE(log.Contains("DailyQuestData.txt")) << ::testing::PrintToString(log.Lines());
    }
}

TEST_F(JsonHelperFile, NamesLeavingTheDataFolderAreRefused) {
    eng::LogCapture log;
    EXPECT_FALSE(JsonHelper::WriteFile("/../escape.txt", Ints{1}));
    // A false result alone would not show that nothing reached the disk.
    EXPECT_FALSE(std::filesystem::exists(hw.dataDir().parent_path() / "escape.txt"));
    EXPECT_EQ(JsonHelper::ReadFile("/../escape.txt"), Ints{});
}

}  // namespace
