#pragma once
// Writes a store's hand-overs to its file on a thread of its own, with its
// own connection: each hand-over in one transaction, in the order handed
// over, so the file only ever holds whole frames.
//
// The game thread fills a free slot of a small ring and publishes it; it
// never waits for the thread (Flush, at close, does). While hand-overs keep
// coming the thread looks for them every kPoll, so a frame pays no system
// call to wake it; after kIdle without one it sleeps until the next. A failed
// write is kept and tried again at each look, ahead of everything after it;
// meanwhile the ring fills and the store keeps its changes dirty, so memory
// never waits on the disk.
#include "engine/store/StoreBatch.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class WalCheckpointer;

class StoreWriter {
public:
    // Hand-overs that may wait for the thread: in a running game at most one;
    // more only while frames outrun it (tests, benchmarks) or its writes fail.
    static constexpr std::uint32_t kSlots = 8;
    static_assert((kSlots & (kSlots - 1)) == 0, "counters that wrap at 2^32 index the ring only if kSlots divides 2^32");
    // Shorter than a 60 fps frame, so the thread looks between any two
    // hand-overs: a kill loses the current frame and at most the one before.
    // measured: waking the thread at each hand-over instead cost the frame
    // nearly what the write had (futex_wake 2.9 % of the heavy frame's
    // profile, the commit 3.6 % before).
    static constexpr std::chrono::milliseconds kPoll{10};
    static constexpr std::chrono::milliseconds kIdle{200};

    // Takes the connection (open, in WAL mode, its table made) and closes it
    // when done. The thread starts only when the statements could be made.
    StoreWriter(std::filesystem::path file, sqlite3* db);
    // Stops the thread after the write under way; Flush first to wait for all.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // 0 when ready, else the SQLite code of the statement that could not be made.
    int PrepareError() const { return prepareError_; }
    const std::string& PrepareMessage() const { return prepareMessage_; }

    // Game thread. The next slot to fill, emptied; nullptr while every slot
    // waits for the thread.
    StoreBatch* Free();
    // Publishes the slot Free gave.
    void HandOver();
    // Wakes a sleeping thread that has hand-overs to write: at each commit,
    // since a wake that found the thread busy falling asleep is left to the next.
    void Nudge();
    // The last write failed (logged once by the thread); it is tried again.
    bool Failing() const { return failing_.load(std::memory_order_acquire); }
    // Waits until every hand-over is in the file (true), or until a write
    // tried after this call failed (false).
    bool Flush();

private:
    void Loop();
    // Writes what is published, in order, up to a failure; false when nothing was there.
    bool WriteAll();
    bool Write(const StoreBatch& batch);
    bool Prepare();
    bool Pending() const;

    const std::filesystem::path file_;
    sqlite3* db_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    int prepareError_ = 0;
    std::string prepareMessage_;
    std::unique_ptr<WalCheckpointer> checkpointer_;

    std::array<StoreBatch, kSlots> slots_;
    std::atomic<std::uint32_t> head_{0};  // hand-overs published (game thread)
    std::atomic<std::uint32_t> tail_{0};  // hand-overs written (writer)
    std::atomic<bool> failing_{false};
    std::atomic<bool> asleep_{false};     // waiting for a wake, not looking
    std::mutex mu_;
    std::condition_variable wake_;  // to the writer
    std::condition_variable done_;  // from the writer, after each write tried
    bool woken_ = false;            // under mu_
    bool stop_ = false;             // under mu_
    std::uint64_t attempts_ = 0;    // under mu_
    std::thread thread_;
};

}  // namespace eng
