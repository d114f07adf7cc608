#include "engine/store/WalCheckpointer.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace eng {

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {
    thread_ = std::thread([this] { Loop(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mu_);
        stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

void WalCheckpointer::Request() {
    // try_lock: the worker holds the mutex only to take a request, but the
    // frame must not wait even for that.
    std::unique_lock lock(mu_, std::try_to_lock);
    if (!lock.owns_lock()) return;  // asked again at the next commit
    requested_ = true;
    lock.unlock();
    cv_.notify_one();
}

void WalCheckpointer::Loop() {
    sqlite3* db = nullptr;
    bool failedOnce = false;
    std::unique_lock lock(mu_);
    for (;;) {
        cv_.wait(lock, [this] { return stop_ || requested_; });
        if (stop_) break;
        requested_ = false;
        lock.unlock();
        // A fresh connection learns the file is in WAL mode only from a first read.
        if (!db && (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
                    sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)) {
            sqlite3_close(db);
            db = nullptr;
        }
        int rc = db ? sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr)
                    : SQLITE_CANTOPEN;
        if (rc == SQLITE_OK) {
            ++done_;
        } else if (rc != SQLITE_BUSY && !failedOnce) {
            // The log then just grows until the next launch checkpoints it.
            failedOnce = true;
            Log::Warning("store " + file_.string() + ": background checkpoint failed: " +
                         (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        }
        lock.lock();
    }
    lock.unlock();
    if (db) sqlite3_close(db);
}

}  // namespace eng
