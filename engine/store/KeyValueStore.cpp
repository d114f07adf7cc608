#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/StoreWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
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
    // The low byte of an extended result code is its primary code: SQLITE_IOERR_READ is 266, and
    // 266 & 0xff is 10, SQLITE_IOERR.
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

// Appends to the whole name instead of replacing the extension, because SQLite looks for
// "a.db-wal" beside "a.db".
fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as a taken name.
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Renames the file and its WAL companions to <file>.damaged, or .damaged1,
// .damaged2, ... so earlier evidence is never overwritten.
bool MoveAside(const fs::path& file, fs::path& movedTo) {
    fs::path dest = WithSuffix(file, ".damaged");
    for (int n = 1; Exists(dest); ++n) dest = WithSuffix(file, ".damaged" + std::to_string(n));
    std::error_code ec;
    // The main file goes first: if this fails, nothing has moved and the store is still together
    // under its old name.
    fs::rename(file, dest, ec);
    if (ec) {
        Log::Error("cannot move damaged store " + file.string() + " aside: " + ec.message());
        return false;
    }
    // The companions take the new base name, so SQLite still finds the log when the moved file is
    // opened.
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

// Shared by every store, so no two layouts, even of stores that lived at the
// same address, ever have the same generation. Atomic: stores on other
// threads (tools, tests) take theirs from the same count.
std::uint64_t NextGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// SQLite integers have 64 bits: a stored 3000000000 is read as 2147483647 instead of wrapping.
int ClampToInt(sqlite3_int64 v) {
    if (v < INT_MIN) return INT_MIN;
    if (v > INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

}  // namespace

KeyValueStore::KeyValueStore() : generation_(NextGeneration()) {}
KeyValueStore::~KeyValueStore() { Close(); }

// Also carries success, as OpenResult::Ok with an empty error.
struct KeyValueStore::OpenFailure {
    OpenResult result;
    std::string error;
};

// A salvaged pair, held outside values_ because opening the replacement file may clear that map.
struct KeyValueStore::Row {
    std::string key;
    Entry entry;
};

KeyValueStore::OpenFailure KeyValueStore::TryOpen(const fs::path& file, bool load) {
    auto fail = [this, load](int rc, std::string what) {
        std::string msg = std::move(what);
        if (db_) msg += ": " + std::string(sqlite3_errmsg(db_));
        else msg += ": " + std::string(sqlite3_errstr(rc));
        CloseDb();
        if (load) EraseAll();  // a retry keeps memory: it is newer than the file
        return OpenFailure{IsEnvironmentError(rc) ? OpenResult::Failed : OpenResult::Damaged, msg};
    };

    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    // SQLite quietly falls back to reading a file it may not write.
    if (sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY, "open for writing");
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
    if (load && hasTable && (rc = LoadAll()) != SQLITE_OK) return fail(rc, "load");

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

    // From here on the connection is the writer's, used on its thread only.
    writer_ = std::make_unique<StoreWriter>(file, std::exchange(db_, nullptr));
    if ((rc = writer_->PrepareError()) != SQLITE_OK) {
        std::string msg = "prepare: " + writer_->PrepareMessage();
        writer_.reset();
        if (load) EraseAll();
        return {IsEnvironmentError(rc) ? OpenResult::Failed : OpenResult::Damaged, msg};
    }
    return {OpenResult::Ok, {}};
}

namespace {
// For a file: URI; SQLite wants %, ? and # escaped in the path.
std::string FileUri(const fs::path& file, const char* query) {
    // "/a#b" with the query "mode=ro" becomes "file:/a%23b?mode=ro". Unescaped, the # would end
    // the path early.
    std::string out = "file:";
    for (char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "?" + query;
}
}  // namespace

bool KeyValueStore::LoadReadOnly(const fs::path& file, std::string& error) {
    // Plain read-only first: it still sees the WAL. Where the WAL's index
    // can't be made (a read-only folder), the file alone is read as it stands.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
        if (rc == SQLITE_OK) {
            db_ = db;
            EraseAll();
            rc = LoadAll();
            db_ = nullptr;
            if (rc == SQLITE_ERROR && std::string(sqlite3_errmsg(db)).find("no such table") != std::string::npos)
                rc = SQLITE_OK;  // a file that never got its table holds nothing
        }
        if (rc != SQLITE_OK) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        if (rc == SQLITE_OK) {
            if (std::string(query) == "immutable=1" && Exists(WithSuffix(file, "-wal")))
                Log::Warning("store " + file.string() + ": changes still in its WAL can't be read here");
            return true;
        }
    }
    EraseAll();
    return false;
}

std::vector<KeyValueStore::Row> KeyValueStore::Salvage(const fs::path& file, long long& total) {
    std::vector<Row> rows;
    // -1 means the row count could not be read, which Open reports differently from a real count.
    total = -1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FileUri(file, "mode=ro").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        total = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    // One damaged page stops a scan: read up to it from the front, then from
    // the back, so only the rows on damaged pages are lost.
    std::unordered_map<std::string, bool> seen;
    // With keys a to e and c on a damaged page, the front scan gives a and b, the back scan e and
    // d. After a complete front scan the back scan stops at its first row.
    for (const char* sql : {"SELECT key, type, ival, fval, sval FROM kv ORDER BY key",
                            "SELECT key, type, ival, fval, sval FROM kv ORDER BY key DESC"}) {
        st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
            if (seen.count(key)) break;  // met the front scan
            Entry e;
            if (!ReadRow(st, e)) continue;
            seen.emplace(key, true);
            rows.push_back({std::move(key), std::move(e)});
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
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
        if (!ReadRow(st, e)) {
            ++skipped;
            continue;
        }
        values_.insert_or_assign(std::move(key), std::move(e));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        EraseAll();
        return rc;
    }
    if (skipped > 0)
        Log::Warning("store " + file_.string() + ": skipped " + std::to_string(skipped) +
                     " rows of unknown type");
    return SQLITE_OK;
}

// Expects the columns in the order key, type, ival, fval, sval; each SELECT that feeds it has to
// keep that order.
bool KeyValueStore::ReadRow(sqlite3_stmt* st, Entry& e) {
    // The numbers of Type are part of the file format: renumbering them would make existing rows
    // load as another kind or be skipped.
    switch (sqlite3_column_int(st, 1)) {
        case static_cast<int>(Type::Int):
            e.type = Type::Int;
            e.i = ClampToInt(sqlite3_column_int64(st, 2));
            return true;
        case static_cast<int>(Type::Float):
            e.type = Type::Float;
            // SQLite keeps NaN as NULL.
            e.f = sqlite3_column_type(st, 3) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                            : static_cast<float>(sqlite3_column_double(st, 3));
            return true;
        case static_cast<int>(Type::String): {
            e.type = Type::String;
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
            e.s.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 4)));
            return true;
        }
        default:
            return false;
    }
}

bool KeyValueStore::Open(const fs::path& dbFile) {
    Close();
    file_ = dbFile;
    wantsFile_ = true;

    std::error_code ec;
    if (dbFile.has_parent_path()) fs::create_directories(dbFile.parent_path(), ec);
    if (ec) {
        Log::Error("cannot create folder for store " + dbFile.string() + ": " + ec.message() +
                   "; keeping values in memory only");
        return false;
    }
    const auto kind = fs::status(dbFile, ec).type();
    if (kind != fs::file_type::not_found && kind != fs::file_type::regular) {
        Log::Error("store " + dbFile.string() + " is not a regular file; keeping values in memory only");
        return false;
    }

    OpenFailure r = TryOpen(dbFile, true);
    if (r.result == OpenResult::Damaged) {
        long long total = -1;
        std::vector<Row> rows = Salvage(dbFile, total);
        fs::path movedTo;
        if (MoveAside(dbFile, movedTo)) {
            std::string counts = "kept " + std::to_string(rows.size()) + " rows, lost ";
            counts += total >= 0 ? std::to_string(std::max(0LL, total - static_cast<long long>(rows.size())))
                                 : std::string("those on its damaged pages");
            Log::Error("store " + dbFile.string() + " is damaged (" + r.error + "); " + counts + "; moved it to " +
                       movedTo.string());
            r = TryOpen(dbFile, true);
            if (r.result == OpenResult::Ok) {
                for (Row& row : rows) Touch(row.key) = Entry{row.entry.type, true, row.entry.i, row.entry.f,
                                                             std::move(row.entry.s)};
                Commit();
            }
        } else {
            r.result = OpenResult::Failed;
        }
    }
    if (r.result == OpenResult::Ok) return true;

    // Can't write: run on what the file holds and leave it as it is.
    std::string readError;
    const bool exists = Exists(dbFile);
    if (exists && !LoadReadOnly(dbFile, readError)) {
        Log::Error("cannot open store " + dbFile.string() + " (" + r.error + "; reading: " + readError +
                   "); keeping values in memory only");
        EraseAll();
        return false;
    }
    waitingToWrite_ = true;
    nextRetry_ = std::chrono::steady_clock::now() + retryInterval_;
    Log::Error("progress is not being saved: cannot write store " + dbFile.string() + " (" + r.error + "); " +
               (exists ? "running on the " + std::to_string(values_.size()) + " values read from it"
                       : std::string("running on defaults")) +
               " and trying again");
    return true;
}

void KeyValueStore::RetryWrite() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextRetry_) return;
    // Moved on before the attempt, so a failing open, which may wait for a lock, is not repeated
    // on each call.
    nextRetry_ = now + retryInterval_;
    // Memory is newer than the file now: open it without loading.
    OpenFailure r = TryOpen(file_, false);
    if (r.result != OpenResult::Ok) return;
    waitingToWrite_ = false;
    // Everything in memory goes in, as the file may still hold rows we dropped.
    clearPending_ = true;
    // Rebuilt from nothing, because keys already queued would otherwise be listed twice. Deleted
    // entries are queued as well, and Commit then removes them from the map.
    dirty_.clear();
    for (auto& node : values_) {
        node.second.dirty = true;
        dirty_.push_back(&node);
    }
    Log::Info("store " + file_.string() + " can be written again; progress is being saved");
}

void KeyValueStore::OpenInMemory() {
    // Close leaves wantsFile_ false, so a Commit without a connection counts as success here.
    Close();
}

bool KeyValueStore::Flush() {
    Commit();
    bool written = true;
    // Changes kept dirty while every slot waited go once one is free.
    while (writer_ && (written = writer_->Flush()) && DirtyCount() > 0) Commit();
    return written && !unsaved_ && !(wantsFile_ && DirtyCount() > 0);
}

bool KeyValueStore::Close() {
    const bool saved = Flush();
    if (!saved)
        Log::Error("store " + file_.string() + ": changes made this run could not be saved");
    CloseDb();
    ResetMemory();
    file_.clear();
    return saved;
}

void KeyValueStore::CloseDb() {
    writer_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void KeyValueStore::ResetMemory() {
    EraseAll();
    dirty_.clear();
    clearPending_ = false;
    waitingToWrite_ = false;
    wantsFile_ = false;
    unsaved_ = false;
}

void KeyValueStore::EraseAll() {
    values_.clear();
    generation_ = NextGeneration();
}

void KeyValueStore::Erase(Map::iterator it) {
    values_.erase(it);
    generation_ = NextGeneration();
}

KeyValueStore::Map::iterator KeyValueStore::Lookup(const std::string& key) {
    ++keyLookups_;
    return values_.find(key);
}

KeyValueStore::Map::const_iterator KeyValueStore::Lookup(const std::string& key) const {
    ++keyLookups_;
    return values_.find(key);
}

const KeyValueStore::Entry* KeyValueStore::Find(const std::string& key) const {
    auto it = Lookup(key);
    if (it == values_.end() || it->second.type == Type::None) return nullptr;
    return &it->second;
}

KeyValueStore::Entry& KeyValueStore::Touch(const std::string& key) {
    ++keyLookups_;
    return Touch(*values_.try_emplace(key).first);
}

KeyValueStore::Entry& KeyValueStore::Touch(Map::value_type& node) {
    if (!node.second.dirty) {
        node.second.dirty = true;
        dirty_.push_back(&node);
    }
    return node.second;
}

KeyValueStore::Slot KeyValueStore::SlotOf(const std::string& key) {
    ++keyLookups_;
    // An absent key gets an entry of type None, which reads as absent.
    return Slot(&*values_.try_emplace(key).first);
}

int KeyValueStore::GetInt(Slot slot, int def) const {
    const Entry& e = slot.node_->second;
    return e.type == Type::Int ? e.i : def;
}

float KeyValueStore::GetFloat(Slot slot, float def) const {
    const Entry& e = slot.node_->second;
    return e.type == Type::Float ? e.f : def;
}

std::string KeyValueStore::GetString(Slot slot, std::string def) const {
    const Entry& e = slot.node_->second;
    return e.type == Type::String ? e.s : def;
}

void KeyValueStore::SetInt(Slot slot, int value) {
    // Hit counters call this many times a frame: an unchanged value is no change.
    Entry& old = slot.node_->second;
    if (old.type == Type::Int && old.i == value) return;
    Entry& e = Touch(*slot.node_);
    e.type = Type::Int;
    e.i = value;
    e.s.clear();
}

void KeyValueStore::SetFloat(Slot slot, float value) {
    Entry& e = Touch(*slot.node_);
    e.type = Type::Float;
    e.f = value;
    e.s.clear();
}

void KeyValueStore::SetString(Slot slot, std::string value) {
    Entry& e = Touch(*slot.node_);
    e.type = Type::String;
    e.s = std::move(value);
}

// Types are not converted: a key stored as a float gives 'def' here.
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

std::vector<KeyValueStore::Item> KeyValueStore::Items() const {
    std::vector<Item> out;
    out.reserve(values_.size());
    for (const auto& [key, e] : values_) {
        switch (e.type) {
            case Type::Int: out.push_back({key, e.i}); break;
            case Type::Float: out.push_back({key, e.f}); break;
            case Type::String: out.push_back({key, e.s}); break;
            case Type::None: break;  // a deletion not yet committed
        }
    }
    std::sort(out.begin(), out.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    return out;
}

void KeyValueStore::SetInt(const std::string& key, int value) { SetInt(SlotOf(key), value); }

void KeyValueStore::SetFloat(const std::string& key, float value) { SetFloat(SlotOf(key), value); }

void KeyValueStore::SetString(const std::string& key, std::string value) {
    SetString(SlotOf(key), std::move(value));
}

void KeyValueStore::DeleteKey(const std::string& key) {
    // Every stored row is in memory, so a key missing here is missing on disk too.
    auto it = Lookup(key);
    if (it == values_.end() || it->second.type == Type::None) return;
    Entry& e = Touch(*it);
    e.type = Type::None;
    e.s.clear();
}

void KeyValueStore::DeleteAll() {
    EraseAll();
    dirty_.clear();
    clearPending_ = true;
}

bool KeyValueStore::HandOver() {
    StoreBatch* batch = writer_->Free();
    if (!batch) return false;
    if (clearPending_) batch->ClearFirst();
    for (const Map::value_type* node : dirty_) {
        const Entry& e = node->second;
        if (e.type == Type::None) batch->Erase(node->first);
        else batch->Put(node->first, e.type, e.i, e.f, e.s);
    }
    writer_->HandOver();
    return true;
}

void KeyValueStore::ForgetDirty() {
    for (auto* node : dirty_) {
        node->second.dirty = false;
        if (node->second.type == Type::None) Erase(values_.find(node->first));
    }
    dirty_.clear();
    clearPending_ = false;
}

bool KeyValueStore::Commit() {
    if (waitingToWrite_) {
        if (dirty_.empty() && !clearPending_) return true;
        RetryWrite();
        if (waitingToWrite_) return false;  // everything stays dirty for when it works
    }
    const bool changed = !dirty_.empty() || clearPending_;
    if (writer_) {
        const bool ok = !writer_->Failing();
        // While every slot waits, the changes stay dirty until one is free.
        if (changed && HandOver()) ForgetDirty();
        writer_->Nudge();
        return ok;
    }
    if (!changed) return !unsaved_;
    // Opened for a file that could not be had: the changes live in memory only.
    unsaved_ = wantsFile_;
    ForgetDirty();
    return !unsaved_;
}

}  // namespace eng
