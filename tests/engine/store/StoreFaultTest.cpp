// A store that can't be written, a damaged page, something that is not a file:
// the game keeps every value that still reads and says what it lost.
#include "engine/store/KeyValueStore.h"

#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace eng {
namespace {

using storetest::LevelLog;
using storetest::ReadBytes;
using storetest::TempDir;
using storetest::WriteBytes;

constexpr int kRows = 2000;

void Fill(const std::filesystem::path& file) {
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    for (int i = 0; i < kRows; ++i) s.SetString("key" + std::to_string(10000 + i), std::string(100, 'v'));
    s.SetInt("LaunchCount", 3);
    ASSERT_TRUE(s.Close());
}

int CountRows(const KeyValueStore& s) {
    int n = 0;
    for (int i = 0; i < kRows; ++i) n += s.HasKey("key" + std::to_string(10000 + i));
    return n;
}

TEST(StoreStates, EveryRowThatStillReadsIsLoaded) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        bool persistent;
        int minRows, maxRows;
        const char* line;
    };
    const Case cases[] = {
        {"healthy", Fill, true, kRows, kRows, ""},
        {"one damaged page",
         [](const std::filesystem::path& f) {
             Fill(f);
             std::string bytes = ReadBytes(f);
             ASSERT_GT(bytes.size(), 30u * 4096);
             for (size_t i = 19 * 4096; i < 20 * 4096; ++i) bytes[i] = static_cast<char>(0x5A ^ (i & 0xff));
             WriteBytes(f, bytes);
         },
         true, kRows * 9 / 10, kRows - 1, "rows, lost"},
        {"a pipe where the file goes", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         false, 0, 0, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "p.db";
        c.make(file);
        ASSERT_FALSE(HasFatalFailure());
        LevelLog log;
        KeyValueStore s;
        s.Open(file);
        EXPECT_EQ(s.IsPersistent(), c.persistent);
        const int rows = CountRows(s);
        EXPECT_GE(rows, c.minRows);
        EXPECT_LE(rows, c.maxRows);
        if (*c.line) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.line)) << log.All();
        }
        s.Close();
        if (!c.persistent) continue;
        // What was kept is in the new file.
        ASSERT_TRUE(s.Open(file));
        EXPECT_EQ(CountRows(s), rows);
    }
}

// Checks run in a child, as an ordinary user when the tests run as root, so
// a folder's permissions really hold. Returns the failed check's line, or 0.
int InChild(const std::filesystem::path& dir, const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(1);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    (void)dir;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

#define CHECK_OR_RETURN(cond) \
    if (!(cond)) return __LINE__ % 250 + 2

TEST(StoreStates, AFolderThatCantBeWrittenKeepsTheSavedValuesAndRetries) {
    TempDir dir;
    const auto file = dir / "p.db";
    Fill(file);
    ASSERT_FALSE(HasFatalFailure());
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.Path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    const std::string before = ReadBytes(file);
    const int failedLine = InChild(dir.Path(), [&] {
        CHECK_OR_RETURN(::chmod(dir.Path().c_str(), 0555) == 0);
        LevelLog log;
        KeyValueStore s;
        s.SetWriteRetryInterval(std::chrono::steady_clock::duration::zero());
        CHECK_OR_RETURN(s.Open(file));
        CHECK_OR_RETURN(s.GetInt("LaunchCount") == 3);  // not the defaults
        CHECK_OR_RETURN(CountRows(s) == kRows);
        CHECK_OR_RETURN(s.IsWaitingToWrite());
        s.SetInt("LaunchCount", 4);
        for (int i = 0; i < 3; ++i) CHECK_OR_RETURN(!s.Commit());
        CHECK_OR_RETURN(log.Count(LogLevel::Error, "progress is not being saved") == 1);
        CHECK_OR_RETURN(ReadBytes(file) == before);  // nothing on disk changed
        CHECK_OR_RETURN(s.GetInt("LaunchCount") == 4);

        CHECK_OR_RETURN(::chmod(dir.Path().c_str(), 0755) == 0);
        CHECK_OR_RETURN(s.Commit());
        CHECK_OR_RETURN(log.Has(LogLevel::Info, "progress is being saved"));
        CHECK_OR_RETURN(s.Close());
        CHECK_OR_RETURN(s.Open(file) && s.GetInt("LaunchCount") == 4 && CountRows(s) == kRows);
        return 0;
    });
    EXPECT_EQ(failedLine, 0) << "check failed near line " << failedLine;
}

TEST(StoreStates, CloseSaysWhetherTheLastChangesReachedTheFile) {
    TempDir dir;
    const auto file = dir / "p.db";
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Close());

    ASSERT_TRUE(s.Open(file));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LevelLog log;
    s.SetInt("a", 2);
    EXPECT_FALSE(s.Close());
    EXPECT_TRUE(log.Has(LogLevel::Error, "could not be saved")) << log.All();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// The log is copied back on the store's worker, so at a frame's pace it is
// restarted from its beginning although no commit checkpoints it.
TEST(StoreStates, TheLogIsCopiedBackOffTheFrame) {
    TempDir dir;
    const auto file = dir / "p.db";
    const auto wal = dir / "p.db-wal";
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    int frame = 0;
    auto commit = [&] {
        s.SetInt("counter", ++frame);
        ASSERT_TRUE(s.Commit());
    };
    while (std::filesystem::file_size(wal) < 4100u * 1024) commit();  // past the worker's threshold
    // Frames at a frame's pace let the worker catch up (waiting on it is the
    // point here: it runs on its own thread). Once it has, the log is written
    // from its start again and stops growing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int steady = 0;
    for (auto last = std::filesystem::file_size(wal); steady < 50 && std::chrono::steady_clock::now() < deadline;) {
        commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = std::filesystem::file_size(wal);
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
    ASSERT_EQ(steady, 50) << "the log kept growing";
    const auto size = std::filesystem::file_size(wal);
    for (int i = 0; i < 500; ++i) commit();
    EXPECT_EQ(std::filesystem::file_size(wal), size) << "the log was not restarted";
    ASSERT_TRUE(s.Close());
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("counter"), frame);
}

}  // namespace
}  // namespace eng
