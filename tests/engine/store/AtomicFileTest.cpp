/*
 * Checks that a file is written whole or not at all, and that reading it back tells a missing file
 * from an unreadable one. The write goes to a temp file that is then renamed over the target, so
 * the tests also count the folder's entries to catch leftovers.
 */
#include "engine/store/AtomicFile.h"

#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using storetest::LevelLog;
using storetest::TempDir;

size_t EntriesIn(const std::filesystem::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(AtomicFile, WritesReplaceAndReadBack) {
    TempDir dir;
    const auto file = dir / "save.json";
    // The third entry passes its length, 8, because a string built from the bare literal would
    // stop at the zero byte. The short last one follows 1 MiB of 'z', so any old tail left in
    // place would show.
    const std::string contents[] = {
        "", "{\"level\": 3}\n", std::string("bin\0ary\xff", 8), std::string(1 << 20, 'z'), "short again",
    };
    for (const auto& c : contents) {
        SCOPED_TRACE("size " + std::to_string(c.size()));
        ASSERT_TRUE(WriteFileAtomic(file, c));
        EXPECT_EQ(ReadTextFile(file), c);
        EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "a temp file was left behind";
    }
}

TEST(AtomicFile, FailedWriteLeavesNoTempAndLogs) {
    TempDir dir;
    // A folder where the file should go: the final rename fails after the temp
    // file was fully written.
    std::filesystem::create_directory(dir / "taken");
    // A folder that does not exist: no temp file can even be made.
    for (const auto& target : {dir / "taken", dir / "missing/save.json"}) {
        SCOPED_TRACE(target.string());
        LevelLog log;
        EXPECT_FALSE(WriteFileAtomic(target, "data"));
        EXPECT_TRUE(log.Has(LogLevel::Error, "cannot write")) << log.All();
        // The one entry is "taken". For the second target this also shows that the "missing"
        // folder was not created on the way.
        EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
}

TEST(AtomicFile, ReadReportsMissingAndUnreadable) {
    TempDir dir;
    {
        LevelLog log;
        EXPECT_EQ(ReadTextFile(dir / "nothing.txt"), std::nullopt);
        // A missing file is an ordinary case and is logged as Info; a path that exists but cannot
        // be read as a file, like the folder below, is an Error.
        EXPECT_TRUE(log.Has(LogLevel::Info, "nothing.txt")) << log.All();
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    }
    {
        LevelLog log;
        EXPECT_EQ(ReadTextFile(dir.Path()), std::nullopt);
        EXPECT_TRUE(log.Has(LogLevel::Error, "cannot read")) << log.All();
    }
}

}  // namespace
}  // namespace eng
