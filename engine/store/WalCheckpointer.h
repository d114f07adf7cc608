#pragma once
// Copies a WAL-mode database's log back into the file on a thread of its own,
// with its own connection, so the store writer's commits never wait for it.
// Passive checkpoints only: they take no lock that a commit waits for, and a
// commit stays durable from the moment it is in the log, as before.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace eng {

class WalCheckpointer {
public:
    // The log is copied back once it holds this many pages (SQLite's own default).
    static constexpr int kPages = 1000;
    // At a game's frame rate the worker keeps up long before this.
    static constexpr int kHardPages = 20 * kPages;

    explicit WalCheckpointer(std::filesystem::path file);
    // Stops after a checkpoint under way; the closing connection does the last one.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // From the commit's WAL hook: cheap, never waits for the worker.
    void Request();
    int checkpoints() const { return done_.load(); }

private:
    void Loop();

    std::filesystem::path file_;
    std::mutex mu_;
    std::condition_variable cv_;
    bool requested_ = false;
    bool stop_ = false;
    std::atomic<int> done_{0};
    std::thread thread_;
};

}  // namespace eng
