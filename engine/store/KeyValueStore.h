#pragma once
// Preferences-style storage: ints, floats and strings under string keys,
// persisted in one SQLite file. All reads and writes hit an in-memory copy,
// which stays the truth. Commit(), called once per frame, hands what changed
// to the store's writer thread, which writes each hand-over in one
// transaction, in order: the file only ever holds whole frames. A crash or a
// kill loses the frames not yet written: at 60 fps the current one and at
// most the one before (the writer looks for hand-overs more often than
// frames come); while the disk is slower than that or failing, every frame
// since the last write that worked. Never part of a frame. The WAL is copied
// back into the file on a worker of its own. A store without a file has no
// threads.
// Not thread-safe: use it from the game thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/store/StoreBatch.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class StoreWriter;

class KeyValueStore {
    using Type = StoreBatch::Type;
    struct Entry {
        // None: absent, either a deletion not yet committed or a key only
        // looked up through a slot.
        Type type = Type::None;
        bool dirty = false;
        int i = 0;
        float f = 0.0f;
        std::string s;
    };
    using Map = std::unordered_map<std::string, Entry>;

public:
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating folders and file as needed) and loads every value. A
    // damaged file is logged, every row that still reads is copied into a new
    // store, and the file is moved aside as <file>.damaged[N]; that still
    // returns true. A file that can't be written (read-only folder, full disk)
    // is loaded read-only and left untouched; the store runs on its values,
    // keeps every change, says once that progress is not being saved, and
    // retries (see SetWriteRetryInterval) until writing works. False only when
    // not even the folder can be had; the store then works in memory only.
    bool Open(const std::filesystem::path& dbFile);
    // No file at all; Commit just forgets what is dirty.
    void OpenInMemory();
    // Flushes, then closes. The store is empty afterwards. False when changes
    // made for the file could not be written to it.
    bool Close();

    bool IsPersistent() const { return writer_ != nullptr; }
    // Loaded, but changes are only kept in memory until the file can be written.
    bool IsWaitingToWrite() const { return waitingToWrite_; }
    void SetWriteRetryInterval(std::chrono::steady_clock::duration d) { retryInterval_ = d; }
    const std::filesystem::path& File() const { return file_; }

    // Reading a key stored as another type gives the default.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, std::string def = "") const;
    bool HasKey(const std::string& key) const;
    // Every value held, sorted by key (dumps and tools, not the frame).
    struct Item {
        std::string key;
        std::variant<int, float, std::string> value;
    };
    std::vector<Item> Items() const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // One key's place in memory, for a caller that reads or writes the same
    // key again and again (a saved property): SlotOf hashes the key once,
    // reads and writes through the slot hash nothing and see exactly what the
    // string-keyed calls see. A slot is good while Generation() stays the
    // same; Open, Close, DeleteAll and a commit that drops deleted keys erase
    // entries and move it to a value no store has had, so a caller that
    // keeps the generation with the slot knows when to ask again.
    class Slot {
    public:
        Slot() = default;

    private:
        friend class KeyValueStore;
        explicit Slot(Map::value_type* node) : node_(node) {}
        Map::value_type* node_ = nullptr;
    };
    Slot SlotOf(const std::string& key);
    std::uint64_t Generation() const { return generation_; }

    int GetInt(Slot slot, int def = 0) const;
    float GetFloat(Slot slot, float def = 0.0f) const;
    std::string GetString(Slot slot, std::string def = "") const;
    void SetInt(Slot slot, int value);
    void SetFloat(Slot slot, float value);
    void SetString(Slot slot, std::string value);

    // String-keyed look-ups made so far (hashing the key), for tests and
    // probes that check a path makes none.
    std::uint64_t KeyLookups() const { return keyLookups_; }

    // Hands everything changed since the last hand-over to the writer; never
    // waits for it. While all of its slots still wait to be written (a slow
    // or failing disk), the changes stay dirty and a later commit hands them
    // over as one. A failed write is logged once by the writer and tried
    // again until it works. False while writes fail or the file can't be written.
    bool Commit();
    // Commits and waits until everything is in the file (a dump, a close).
    // True when nothing meant for the file is left unwritten.
    bool Flush();
    // Changes not yet handed to the writer.
    std::size_t DirtyCount() const { return dirty_.size() + (clearPending_ ? 1 : 0); }

private:
    enum class OpenResult { Ok, Damaged, Failed };
    struct OpenFailure;
    struct Row;
    // load: read every row into memory (false when memory is newer than the file).
    OpenFailure TryOpen(const std::filesystem::path& file, bool load);
    // Reads without writing anything, the WAL too when SQLite can; false if nothing reads.
    bool LoadReadOnly(const std::filesystem::path& file, std::string& error);
    // Every row of a damaged file that still reads; total is -1 when unknown.
    std::vector<Row> Salvage(const std::filesystem::path& file, long long& total);
    void RetryWrite();
    int LoadAll();  // an SQLite result code
    static bool ReadRow(sqlite3_stmt* st, Entry& e);  // false for an unknown type
    // False while every slot of the writer's waits.
    bool HandOver();
    void ForgetDirty();
    void CloseDb();
    void ResetMemory();
    Map::iterator Lookup(const std::string& key);
    Map::const_iterator Lookup(const std::string& key) const;
    Entry& Touch(const std::string& key);
    Entry& Touch(Map::value_type& node);
    const Entry* Find(const std::string& key) const;
    // Every erase goes through these: they move the generation.
    void EraseAll();
    void Erase(Map::iterator it);

    Map values_;
    std::uint64_t generation_;
    mutable std::uint64_t keyLookups_ = 0;
    // Nodes of an unordered_map never move, so the dirty list can point at
    // them; it is rebuilt or cleared whenever entries are erased.
    std::vector<Map::value_type*> dirty_;
    bool clearPending_ = false;
    bool waitingToWrite_ = false;
    bool wantsFile_ = false;   // Open was asked for: dropping changes is a loss
    bool unsaved_ = false;     // changes meant for the file that never reached it
    std::chrono::steady_clock::duration retryInterval_ = std::chrono::seconds(2);
    std::chrono::steady_clock::time_point nextRetry_{};

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;  // only while opening and loading
    std::unique_ptr<StoreWriter> writer_;
};

}  // namespace eng
