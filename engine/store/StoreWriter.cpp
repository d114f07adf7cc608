/*
 * Drains a ring of batches into SQLite on one thread, with the game thread as the only producer.
 * That thread fills the slot from Free(), publishes it with HandOver() and wakes a sleeper with
 * Nudge(). Loop() calls WriteAll(), which passes each batch to Write() and advances tail_ only
 * once its transaction has committed, so a failed batch stays first in line. The counters head_
 * and tail_ pass batches without a lock, while mu_ guards the wait flags and the attempt count
 * that Flush() watches.
 */
#include "engine/store/StoreWriter.h"

#include "engine/core/Log.h"
#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

namespace eng {

StoreWriter::StoreWriter(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {
    if (!Prepare()) {
        // Copied at once, because later calls on the connection overwrite its error state. The
        // connection is still owned here and closed by the destructor.
        prepareError_ = sqlite3_errcode(db_);
        prepareMessage_ = sqlite3_errmsg(db_);
        return;
    }
    // The hook replaces SQLite's own checkpoint at commit, which would hold up
    // the next hand-overs behind its syncs.
    checkpointer_ = std::make_unique<WalCheckpointer>(file_);
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3* db, const char*, int pages) {
            if (pages >= WalCheckpointer::kPages) static_cast<WalCheckpointer*>(self)->Request();
            // Commits faster than the worker's syncs keep it from ever catching
            // up: past this the writer copies back itself so the log stays bounded.
            if (pages >= WalCheckpointer::kHardPages)
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            // SQLite would report any other code as a failure of the COMMIT itself, so a failed
            // copy-back must not make a written batch look unwritten.
            return SQLITE_OK;
        },
        checkpointer_.get());
    // Started last, since the loop uses the statements and the hook set up above.
    thread_ = std::thread([this] { Loop(); });
}

StoreWriter::~StoreWriter() {
    // Not joinable when Prepare() failed, as no thread was started.
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mu_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // Before the statements and the connection: its last checkpoint may be running.
    checkpointer_.reset();
    // sqlite3_close refuses while statements remain, so they go first; finalizing a null one does
    // nothing.
    for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_, erase_, eraseAll_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

bool StoreWriter::Prepare() {
    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } const all[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO kv(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&erase_, "DELETE FROM kv WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM kv"},
    };
    for (const auto& s : all)
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK)
            return false;
    return true;
}

// Calling this again before HandOver() returns the same slot, emptied again.
StoreBatch* StoreWriter::Free() {
    // Relaxed is enough, as only the calling thread changes head_. Unsigned subtraction keeps the
    // fill count right across the wrap: head 2 and tail 4294967290 give 8, a full ring.
    const std::uint32_t head = head_.load(std::memory_order_relaxed);
    // Acquire: the writer is done reading the slot it gave back.
    if (head - tail_.load(std::memory_order_acquire) >= kSlots) return nullptr;
    StoreBatch* batch = &slots_[head % kSlots];
    batch->Clear();
    return batch;
}

// Sequentially consistent with asleep_: either the thread, falling asleep,
// sees the new hand-over, or Nudge sees it asleep.
void StoreWriter::HandOver() { head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_seq_cst); }

bool StoreWriter::Pending() const {
    return head_.load(std::memory_order_seq_cst) != tail_.load(std::memory_order_acquire);
}

void StoreWriter::Nudge() {
    if (!asleep_.load(std::memory_order_seq_cst) || !Pending()) return;
    // Held by the thread only around its waits: if busy, the next commit nudges again.
    std::unique_lock lock(mu_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    woken_ = true;
    lock.unlock();
    wake_.notify_one();
}

bool StoreWriter::Flush() {
    std::unique_lock lock(mu_);
    // A failure from before the call is not taken as the answer: with 5 attempts counted, false
    // needs the count to move past 5.
    const std::uint64_t start = attempts_;
    woken_ = true;  // no waiting for the next look
    wake_.notify_one();
    done_.wait(lock, [&] { return !Pending() || (attempts_ != start && Failing()); });
    return !Pending();
}

void StoreWriter::Loop() {
    auto idleSince = std::chrono::steady_clock::now();
    std::unique_lock lock(mu_);
    while (!stop_) {
        // Cleared before looking for work, so a wake that arrives during WriteAll() stays set and
        // ends the next wait at once.
        woken_ = false;
        // WriteAll() takes mu_ itself and may spend long on the disk, so the lock can't be held
        // across it.
        lock.unlock();
        const bool wrote = WriteAll();
        lock.lock();
        done_.notify_all();
        const auto now = std::chrono::steady_clock::now();
        if (wrote) idleSince = now;
        // While failing, the thread keeps polling instead of sleeping, because the retry needs no
        // new hand-over to trigger it.
        if (Failing() || now - idleSince < kIdle) {
            wake_.wait_for(lock, kPoll, [this] { return stop_ || woken_; });
            continue;
        }
        // Set before the wait checks Pending(); in the other order the thread could sleep through
        // a batch whose Nudge() still saw it awake.
        asleep_.store(true, std::memory_order_seq_cst);
        wake_.wait(lock, [this] { return stop_ || woken_ || Pending(); });
        asleep_.store(false, std::memory_order_relaxed);
        idleSince = std::chrono::steady_clock::now();
    }
}

bool StoreWriter::WriteAll() {
    std::uint32_t tail = tail_.load(std::memory_order_relaxed);
    const std::uint32_t first = tail;
    while (tail != head_.load(std::memory_order_acquire)) {
        const bool ok = Write(slots_[tail % kSlots]);
        // Set before the count goes up, so a Flush() that sees the new count also sees this
        // result.
        failing_.store(!ok, std::memory_order_release);
        {
            std::lock_guard lock(mu_);
            ++attempts_;
        }
        if (!ok) break;
        // Gives the slot back only after its last read. With tail 3 and head 5, a failure on the
        // second batch leaves tail_ at 4, and the next look starts there.
        tail_.store(++tail, std::memory_order_release);
    }
    return tail != first || Failing();
}

bool StoreWriter::Write(const StoreBatch& batch) {
    auto run = [](sqlite3_stmt* st) {
        // Clearing the bindings leaves unused value columns NULL in the next row and drops
        // pointers into the batch's buffer, which SQLITE_STATIC does not copy.
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    };

    bool ok = run(begin_);
    if (ok && batch.ClearsFirst()) ok = run(eraseAll_);
    for (auto op = batch.Ops().begin(); ok && op != batch.Ops().end(); ++op) {
        const std::string_view key = batch.Key(*op);
        const int keyLength = static_cast<int>(key.size());
        if (op->type == StoreBatch::Type::None) {
            sqlite3_bind_text(erase_, 1, key.data(), keyLength, SQLITE_STATIC);
            ok = run(erase_);
            continue;
        }
        sqlite3_bind_text(upsert_, 1, key.data(), keyLength, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(op->type));
        if (op->type == StoreBatch::Type::Int) sqlite3_bind_int(upsert_, 3, op->i);
        if (op->type == StoreBatch::Type::Float) sqlite3_bind_double(upsert_, 4, op->f);
        if (op->type == StoreBatch::Type::String) {
            const std::string_view text = batch.Text(*op);
            sqlite3_bind_text(upsert_, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        ok = run(upsert_);
    }
    if (ok) ok = run(commit_);
    const bool wasFailing = Failing();
    if (ok) {
        if (wasFailing) Log::Info("store " + file_.string() + " commits again; progress is being saved");
        return true;
    }

    // Copied before the rollback, which would replace the message.
    std::string error = sqlite3_errmsg(db_);
    // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself; then there
    // is no transaction to undo.
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
    // Logged once per run of failures: this is retried at every look.
    if (!wasFailing)
        Log::Error("store " + file_.string() + ": commit failed (" + error +
                   "); progress is not being saved until a retry works");
    return false;
}

}  // namespace eng
