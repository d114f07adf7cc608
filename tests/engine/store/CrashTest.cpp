// A process killed at a random moment must leave its files either before or
// after a write, never in between.
#include "engine/store/AtomicFile.h"
#include "engine/store/KeyValueStore.h"

#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace eng {
namespace {
// Appended rather than concatenated: g++ 12 warns falsely on "k" + to_string.
std::string KeyName(int k) {
    std::string name = "k";
    name += std::to_string(k);
    return name;
}


using storetest::LevelLog;
using storetest::ReadBytes;
using storetest::TempDir;

constexpr int kKeys = 200;

// Runs 'loop' in a child that signals through a pipe once it has written at
// least once, lets it run a little longer, then kills it. The child never
// returns into the test framework.
void RunAndKill(const std::function<void(int readyFd)>& loop, int delayMs) {
    // Both processes hold both ends after the fork, so each closes the one it does not use. The
    // parent's copy of the write end must go before it waits, or the end of a dead child would
    // never show up as a closed pipe.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        loop(fds[1]);
        ::_exit(1);  // the loops never end on their own
    }
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    // The wait is capped at 20 seconds so a child stuck before its first write can't hang the
    // test. A child that exits early closes the pipe, which also wakes poll, but then the read
    // returns 0 bytes and ready becomes false.
    bool ready = ::poll(&p, 1, 20'000) == 1;
    char byte = 0;
    ready = ready && ::read(fds[0], &byte, 1) == 1;
    ::close(fds[0]);
    // Only the sleep depends on ready. The kill and waitpid run either way and come before the
    // checks on ready and status, so a failed check leaves no child behind.
    if (ready) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(ready) << "child never finished its first write";
    // The loops report their own failures through _exit(2) or _exit(3), which is a normal exit and
    // fails this check. The printed status is the raw wait value: on Linux, exit code 2 shows as
    // 512.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early: " << status;
}

void SignalReady(int fd) {
    char one = 1;
    (void)!::write(fd, &one, 1);
    ::close(fd);
}

int RandomDelayMs(std::mt19937& rng) { return std::uniform_int_distribution<int>(50, 150)(rng); }

TEST(KeyValueStoreCrash, KillLeavesOnlyWholeFrames) {
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        TempDir dir;
        const auto file = dir / "p.db";
        const int delay = RandomDelayMs(rng);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delay) + " ms");

        RunAndKill(
            [&](int readyFd) {
                Log::SetStderr(false);
                KeyValueStore s;
                if (!s.Open(file)) ::_exit(2);
                std::vector<std::string> keys;
                for (int k = 0; k < kKeys; ++k) keys.push_back(KeyName(k));
                for (int frame = 1;; ++frame) {
                    for (const auto& k : keys) s.SetInt(k, frame);
                    s.SetInt("frame", frame);
                    // The writer lags these frames: they go in whole hand-overs.
                    if (!s.Commit()) ::_exit(3);
                    if (frame == 1) {
                        if (!s.Flush()) ::_exit(3);
                        SignalReady(readyFd);
                    }
                }
            },
            delay);
        if (HasFatalFailure()) return;

        LevelLog log;
        KeyValueStore s;
        ASSERT_TRUE(s.Open(file));
        EXPECT_FALSE(log.Has(LogLevel::Error, "damaged")) << log.All();
        const int frame = s.GetInt("frame");
        EXPECT_GE(frame, 1);
        int torn = 0;
        for (int k = 0; k < kKeys; ++k)
            if (s.GetInt(KeyName(k), -1) != frame) ++torn;
        EXPECT_EQ(torn, 0) << "frame " << frame;
    }
}

TEST(AtomicFileCrash, KillLeavesOldOrNewContent) {
    const std::string a(1 << 20, 'a');
    const std::string b(1 << 20, 'b');
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        TempDir dir;
        const auto file = dir / "save.dat";
        ASSERT_TRUE(WriteFileAtomic(file, a));
        const int delay = RandomDelayMs(rng);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delay) + " ms");

        RunAndKill(
            [&](int readyFd) {
                Log::SetStderr(false);
                for (int n = 0;; ++n) {
                    // The file starts as a, so round 0 writes b, round 1 writes a, and so on. Each
                    // write changes all the bytes, which makes a mix of old and new visible.
                    if (!WriteFileAtomic(file, n % 2 == 0 ? b : a)) ::_exit(2);
                    if (n == 0) SignalReady(readyFd);
                }
            },
            delay);
        if (HasFatalFailure()) return;

        const std::string got = ReadBytes(file);
        // Size and first letter are enough to tell a short file from a mixed one without printing
        // a megabyte.
        EXPECT_TRUE(got == a || got == b) << "size " << got.size() << ", starts with '" << got.substr(0, 1)
                                          << "'";
    }
}

}  // namespace
}  // namespace eng
