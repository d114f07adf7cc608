// The writer thread behind a store's file, seen through the store.
#include "engine/store/StoreWriter.h"

#include "engine/store/KeyValueStore.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace eng {
namespace {

using storetest::TempDir;

int OnDisk(const std::filesystem::path& file, const std::string& key) {
    KeyValueStore reader;  // a second connection sees only what is written
    EXPECT_TRUE(reader.Open(file));
    return reader.GetInt(key, -1);
}

// Frames reach the file with no flush and no close: while they keep coming,
// and after a quiet spell long enough for the writer to fall asleep.
TEST(StoreWriter, HandOversAreWrittenWithoutAFlush) {
    TempDir dir;
    const auto file = dir / "p.db";
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    for (const int value : {1, 2}) {
        SCOPED_TRACE(value);
        s.SetInt("n", value);
        // Frames at about a frame's pace until the file shows the value (waiting
        // on the writer's thread is the point here; nothing is timed).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int seen = -1;
        while ((seen = OnDisk(file, "n")) != value && std::chrono::steady_clock::now() < deadline) {
            ASSERT_TRUE(s.Commit());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(seen, value);
        std::this_thread::sleep_for(StoreWriter::kIdle + 5 * StoreWriter::kPoll);  // the writer falls asleep
    }
}

}  // namespace
}  // namespace eng
