#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT"
    ") WITHOUT ROWID";

// Errors that say nothing about the file's contents: moving the file aside for
// these would throw away good data because of a lock or a full disk.
bool IsEnvironmentError(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Renames the file and its WAL companions to <file>.damaged, or .damaged1,
// .damaged2, ... so earlier evidence is never overwritten.
bool MoveAside(const fs::path& file, fs::path& movedTo) {
    fs::path dest = WithSuffix(file, ".damaged");
    for (int n = 1; Exists(dest); ++n) dest = WithSuffix(file, ".damaged" + std::to_string(n));
    std::error_code ec;
    fs::rename(file, dest, ec);
    if (ec) {
        Log::Error("cannot move damaged store " + file.string() + " aside: " + ec.message());
        return false;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        fs::path from = WithSuffix(file, companion);
        if (!Exists(from)) continue;
        fs::rename(from, WithSuffix(dest, companion), ec);
        // A stale companion next to the fresh file would be replayed into it.
        if (ec) fs::remove(from, ec);
    }
    movedTo = dest;
    return true;
}

int ClampToInt(sqlite3_int64 v) {
    if (v < INT_MIN) return INT_MIN;
    if (v > INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

}  // namespace

KeyValueStore::~KeyValueStore() { Close(); }

struct KeyValueStore::OpenFailure {
    OpenResult result;
    std::string error;
};

KeyValueStore::OpenFailure KeyValueStore::TryOpen(const fs::path& file) {
    auto fail = [this](int rc, std::string what) {
        std::string msg = std::move(what);
        if (db_) msg += ": " + std::string(sqlite3_errmsg(db_));
        else msg += ": " + std::string(sqlite3_errstr(rc));
        CloseDb();
        values_.clear();
        return OpenFailure{IsEnvironmentError(rc) ? OpenResult::Failed : OpenResult::Damaged, msg};
    };

    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_busy_timeout(db_, 250);

    // Everything up to the load only reads, so a file found damaged is moved
    // aside exactly as it was. The first read of the header also catches a
    // file that is not a database at all.
    sqlite3_stmt* st = nullptr;
    std::string check;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            check = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) return fail(rc, "quick check");
    if (check != "ok") {
        CloseDb();
        return {OpenResult::Damaged, "quick check: " + check};
    }

    bool hasTable = false;
    st = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'kv'", -1,
                            &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        hasTable = rc == SQLITE_ROW;
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) return fail(rc, "schema");
    if (hasTable && (rc = LoadAll()) != SQLITE_OK) return fail(rc, "load");

    st = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (mode != "wal") Log::Warning("store " + file.string() + " runs in journal mode " + mode);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) return fail(rc, "journal mode");

    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "synchronous");
    rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "create table");
    if (!Prepare()) return fail(sqlite3_errcode(db_), "prepare");
    return {OpenResult::Ok, {}};
}

bool KeyValueStore::Prepare() {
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

int KeyValueStore::LoadAll() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, ival, fval, sval FROM kv", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        Entry e;
        switch (sqlite3_column_int(st, 1)) {
            case static_cast<int>(Type::Int):
                e.type = Type::Int;
                e.i = ClampToInt(sqlite3_column_int64(st, 2));
                break;
            case static_cast<int>(Type::Float):
                e.type = Type::Float;
                // SQLite keeps NaN as NULL.
                e.f = sqlite3_column_type(st, 3) == SQLITE_NULL
                          ? std::numeric_limits<float>::quiet_NaN()
                          : static_cast<float>(sqlite3_column_double(st, 3));
                break;
            case static_cast<int>(Type::String): {
                e.type = Type::String;
                const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
                e.s.assign(s ? s : "", static_cast<size_t>(sqlite3_column_bytes(st, 4)));
                break;
            }
            default:
                ++skipped;
                continue;
        }
        values_.insert_or_assign(std::move(key), std::move(e));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        values_.clear();
        return rc;
    }
    if (skipped > 0)
        Log::Warning("store " + file_.string() + ": skipped " + std::to_string(skipped) +
                     " rows of unknown type");
    return SQLITE_OK;
}

bool KeyValueStore::Open(const fs::path& dbFile) {
    Close();
    file_ = dbFile;

    std::error_code ec;
    if (dbFile.has_parent_path()) fs::create_directories(dbFile.parent_path(), ec);
    if (ec) {
        Log::Error("cannot create folder for store " + dbFile.string() + ": " + ec.message() +
                   "; keeping values in memory only");
        return false;
    }

    OpenFailure r = TryOpen(dbFile);
    if (r.result == OpenResult::Damaged) {
        fs::path movedTo;
        if (MoveAside(dbFile, movedTo)) {
            Log::Error("store " + dbFile.string() + " is damaged (" + r.error + "); moved it to " +
                       movedTo.string() + " and started empty");
            r = TryOpen(dbFile);
        } else {
            r.result = OpenResult::Failed;
        }
    }
    if (r.result != OpenResult::Ok) {
        Log::Error("cannot open store " + dbFile.string() + " (" + r.error +
                   "); keeping values in memory only");
        values_.clear();
        return false;
    }
    return true;
}

void KeyValueStore::OpenInMemory() {
    Close();
}

void KeyValueStore::Close() {
    Commit();
    CloseDb();
    ResetMemory();
    file_.clear();
}

void KeyValueStore::CloseDb() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void KeyValueStore::ResetMemory() {
    values_.clear();
    dirty_.clear();
    clearPending_ = false;
    commitFailing_ = false;
}

const KeyValueStore::Entry* KeyValueStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type == Type::None) return nullptr;
    return &it->second;
}

KeyValueStore::Entry& KeyValueStore::Touch(const std::string& key) {
    auto it = values_.try_emplace(key).first;
    if (!it->second.dirty) {
        it->second.dirty = true;
        dirty_.push_back(&*it);
    }
    return it->second;
}

int KeyValueStore::GetInt(const std::string& key, int def) const {
    const Entry* e = Find(key);
    return e && e->type == Type::Int ? e->i : def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) const {
    const Entry* e = Find(key);
    return e && e->type == Type::Float ? e->f : def;
}

std::string KeyValueStore::GetString(const std::string& key, std::string def) const {
    const Entry* e = Find(key);
    return e && e->type == Type::String ? e->s : def;
}

bool KeyValueStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

void KeyValueStore::SetInt(const std::string& key, int value) {
    // Hit counters call this many times a frame; an unchanged value costs one lookup.
    auto it = values_.find(key);
    if (it != values_.end() && it->second.type == Type::Int && it->second.i == value) return;
    Entry& e = Touch(key);
    e.type = Type::Int;
    e.i = value;
    e.s.clear();
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    Entry& e = Touch(key);
    e.type = Type::Float;
    e.f = value;
    e.s.clear();
}

void KeyValueStore::SetString(const std::string& key, std::string value) {
    Entry& e = Touch(key);
    e.type = Type::String;
    e.s = std::move(value);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    // Every stored row is in memory, so a key missing here is missing on disk too.
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type == Type::None) return;
    Entry& e = Touch(key);
    e.type = Type::None;
    e.s.clear();
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearPending_ = true;
}

bool KeyValueStore::WriteDirty() {
    auto run = [](sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    };

    bool ok = run(begin_);
    if (ok && clearPending_) ok = run(eraseAll_);
    for (size_t n = 0; ok && n < dirty_.size(); ++n) {
        const std::string& key = dirty_[n]->first;
        const Entry& e = dirty_[n]->second;
        const int keyLen = static_cast<int>(key.size());
        if (e.type == Type::None) {
            sqlite3_bind_text(erase_, 1, key.data(), keyLen, SQLITE_STATIC);
            ok = run(erase_);
            continue;
        }
        sqlite3_bind_text(upsert_, 1, key.data(), keyLen, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(e.type));
        if (e.type == Type::Int) sqlite3_bind_int(upsert_, 3, e.i);
        if (e.type == Type::Float) sqlite3_bind_double(upsert_, 4, e.f);
        if (e.type == Type::String)
            sqlite3_bind_text(upsert_, 5, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
        ok = run(upsert_);
    }
    if (ok) ok = run(commit_);
    if (ok) {
        if (commitFailing_) Log::Info("store " + file_.string() + " commits again");
        commitFailing_ = false;
        return true;
    }

    std::string error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
    // Logged once per run of failures: this is retried every frame.
    if (!commitFailing_)
        Log::Error("store " + file_.string() + ": commit failed (" + error + "); will retry");
    commitFailing_ = true;
    return false;
}

void KeyValueStore::Commit() {
    if (dirty_.empty() && !clearPending_) return;
    if (db_ && !WriteDirty()) return;
    for (auto* node : dirty_) {
        node->second.dirty = false;
        if (node->second.type == Type::None) values_.erase(values_.find(node->first));
    }
    dirty_.clear();
    clearPending_ = false;
}

}  // namespace eng
