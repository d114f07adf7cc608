#pragma once
// Preferences-style storage: ints, floats and strings under string keys,
// persisted in one SQLite file. All reads and writes hit an in-memory copy;
// Commit(), called once per frame, writes what changed in one transaction, so
// a crash loses at most the current frame and never leaves a half-written one.
// Not thread-safe: use it from the game thread.
#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class KeyValueStore {
public:
    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating folders and file as needed) and loads every value. A
    // damaged file is logged, moved aside as <file>.damaged[N] and replaced by
    // an empty store; that still returns true. False only when no usable file
    // can be had at all; the store then keeps working in memory only.
    bool Open(const std::filesystem::path& dbFile);
    // No file at all; Commit just forgets what is dirty.
    void OpenInMemory();
    // Commits, then closes. The store is empty afterwards.
    void Close();

    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

    // Reading a key stored as another type gives the default.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, std::string def = "") const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes everything changed since the last successful commit in one
    // transaction. On failure it logs and keeps the changes for the next try.
    void Commit();
    std::size_t DirtyCount() const { return dirty_.size() + (clearPending_ ? 1 : 0); }

private:
    enum class Type : int { None = 0, Int = 1, Float = 2, String = 3 };  // stored in the file
    struct Entry {
        Type type = Type::None;  // None marks a deletion not yet committed
        bool dirty = false;
        int i = 0;
        float f = 0.0f;
        std::string s;
    };
    using Map = std::unordered_map<std::string, Entry>;

    enum class OpenResult { Ok, Damaged, Failed };
    struct OpenFailure;
    OpenFailure TryOpen(const std::filesystem::path& file);
    bool Prepare();
    int LoadAll();  // an SQLite result code
    bool WriteDirty();
    void CloseDb();
    void ResetMemory();
    Entry& Touch(const std::string& key);
    const Entry* Find(const std::string& key) const;

    Map values_;
    // Nodes of an unordered_map never move, so the dirty list can point at
    // them; it is rebuilt or cleared whenever entries are erased.
    std::vector<Map::value_type*> dirty_;
    bool clearPending_ = false;
    bool commitFailing_ = false;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
};

}  // namespace eng
