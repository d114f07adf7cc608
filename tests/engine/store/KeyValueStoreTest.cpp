/*
 * Checks a typed key-value store that answers from memory and keeps its values in a SQLite file.
 * Changes are dirty until Commit hands them to a background writer; Flush also waits for the
 * result, and Close commits what is left. The tests follow values through reopening, a locked
 * database, damaged files and a store with no file at all. Reading the file through a second
 * connection, or opening it again, is what proves that a value got there.
 */
#include "engine/store/KeyValueStore.h"

#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

namespace eng {
namespace {

using storetest::LevelLog;
using storetest::ReadBytes;
using storetest::TempDir;
using storetest::WriteBytes;

// Quotes and SQL in keys and values prove they are bound, not pasted into SQL.
const std::string kNastyKey = "it's \"quoted\"; DROP TABLE kv;--";
// The zero byte is added as a string of its own, since inside the literal it would end the text
// and "tail" would be lost.
const std::string kNastyValue = std::string("line1\nline2 'x' \xc3\xa9") + std::string(1, '\0') + "tail";

TEST(KeyValueStore, ValuesSurviveCloseAndReopen) {
    TempDir dir;
    const auto file = dir / "sub/folder/prefs.db";  // parent folders are created
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetInt("lives", 3);
        s.SetInt("min", std::numeric_limits<int>::min());
        s.SetFloat("volume", 0.3f);
        s.SetFloat("inf", std::numeric_limits<float>::infinity());
        // SQLite stores a bound NaN as NULL, so this value could come back as a missing key. The
        // read below passes 1.0 as default to tell the two apart.
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetString("name", "Ada");
        s.SetString("", "empty key");
        s.SetString(kNastyKey, kNastyValue);
        s.SetString("doomed", "x");
        s.DeleteKey("doomed");  // deleted before it ever reached the file
        s.Commit();
        s.SetInt("late", 9);  // Close must commit this
        s.Close();
    }
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(file));
        EXPECT_EQ(s.GetInt("lives"), 3);
        EXPECT_EQ(s.GetInt("min"), std::numeric_limits<int>::min());
        EXPECT_EQ(s.GetFloat("volume"), 0.3f);  // exact: float survives the REAL column
        EXPECT_EQ(s.GetFloat("inf"), std::numeric_limits<float>::infinity());
        EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
        EXPECT_EQ(s.GetString("name"), "Ada");
        EXPECT_EQ(s.GetString(""), "empty key");
        EXPECT_EQ(s.GetString(kNastyKey), kNastyValue);
        EXPECT_FALSE(s.HasKey("doomed"));
        EXPECT_EQ(s.GetInt("late"), 9);

        // Overwrite with another type, delete and re-add, then reopen again.
        s.SetString("lives", "many");
        s.DeleteKey("volume");
        // A delete and a set of the same key within one commit: the later one must win, with its
        // new type.
        s.DeleteKey("name");
        s.SetInt("name", 42);
        s.Commit();
    }  // destructor closes
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(file));
        EXPECT_EQ(s.GetString("lives"), "many");
        EXPECT_EQ(s.GetInt("lives", -1), -1);
        EXPECT_FALSE(s.HasKey("volume"));
        EXPECT_EQ(s.GetInt("name"), 42);

        s.DeleteAll();
        s.SetInt("after", 1);  // a write after DeleteAll in the same commit must stay
        EXPECT_FALSE(s.HasKey("lives"));
        s.Close();
    }
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("after"), 1);
    for (const std::string key : {"lives", "min", "volume", "name", "", "late"})
        EXPECT_FALSE(s.HasKey(key)) << key;
    EXPECT_FALSE(s.HasKey(kNastyKey));
}

// Values are never converted between types: an int 7 read as a float gives the default, and so
// does the string "7" read as an int.
TEST(KeyValueStore, ReadingAnotherTypeGivesTheDefault) {
    TempDir dir;
    KeyValueStore s;
    ASSERT_TRUE(s.Open(dir / "p.db"));
    s.SetInt("i", 7);
    s.SetFloat("f", 7.0f);
    s.SetString("s", "7");
    // The same answers from memory and after the types went through the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "reopened");
        EXPECT_EQ(s.GetInt("i", -1), 7);
        EXPECT_EQ(s.GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(s.GetString("i", "def"), "def");
        EXPECT_EQ(s.GetInt("f", -1), -1);
        EXPECT_EQ(s.GetFloat("f", -1.0f), 7.0f);
        EXPECT_EQ(s.GetString("f", "def"), "def");
        EXPECT_EQ(s.GetInt("s", -1), -1);
        EXPECT_EQ(s.GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(s.GetString("s", "def"), "7");
        EXPECT_EQ(s.GetInt("missing", -1), -1);
        EXPECT_TRUE(s.HasKey("i") && s.HasKey("f") && s.HasKey("s"));
        EXPECT_FALSE(s.HasKey("missing"));
        // Nothing was committed by hand, so it is Close that brings the three values to the file
        // for the second pass.
        s.Close();
        ASSERT_TRUE(s.Open(dir / "p.db"));
    }
}

TEST(KeyValueStore, OnlyCommitReachesTheFile) {
    TempDir dir;
    const auto file = dir / "p.db";
    KeyValueStore writer;
    ASSERT_TRUE(writer.Open(file));
    writer.SetInt("a", 1);
    writer.SetInt("b", 2);
    writer.SetInt("a", 3);
    // Keys are counted, not calls: "a" was set twice and "b" once, which makes 2.
    EXPECT_EQ(writer.DirtyCount(), 2u);

    auto seen = [&](const std::string& key) {
        KeyValueStore reader;  // a second connection sees only committed rows
        EXPECT_TRUE(reader.Open(file));
        return reader.GetInt(key, -1);
    };
    EXPECT_EQ(seen("a"), -1);
    writer.Commit();
    EXPECT_EQ(writer.DirtyCount(), 0u);  // handed to the writer
    // A DirtyCount of 0 only means that the changes were handed over. Without waiting here, the
    // reader could open the file before the writer is done.
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(seen("a"), 3);
    EXPECT_EQ(seen("b"), 2);

    // Unchanged values and deleting what is not there leave nothing to write.
    writer.SetInt("a", 3);
    writer.DeleteKey("nope");
    EXPECT_EQ(writer.DirtyCount(), 0u);

    writer.DeleteKey("b");
    // There is no Commit before this one: Flush hands over the dirty changes itself.
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(seen("b"), -1);
}

// Every value held, one per line, for comparing memory with the file.
std::string Dump(const KeyValueStore& s) {
    std::string out;
    // Dumps are compared as plain text, so Items must list equal contents in the same order before
    // and after reopening.
    for (const auto& item : s.Items()) {
        out += item.key + "=";
        std::visit([&](const auto& v) {
            // std::to_string has no overload for strings, so the branch must be chosen at compile
            // time for each type the variant holds.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) out += v;
            else out += std::to_string(v);
        }, item.value);
        out += "\n";
    }
    return out;
}

TEST(KeyValueStore, FailedCommitIsLoggedOnceAndRetried) {
    TempDir dir;
    const auto file = dir / "p.db";
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    s.SetInt("kept", 1);
    ASSERT_TRUE(s.Flush());

    // Another connection holding the write lock makes our commits fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // block nobody yet.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LevelLog log;
    // Frames go on while nothing can be written: the first hand-overs fill the
    // writer's slots, later frames stay dirty and go as one. Each change below
    // would end differently if a hand-over were lost or written out of order.
    for (int frame = 1; frame <= 20; ++frame) {
        s.SetInt("frame", frame);
        if (frame == 1) s.SetInt("kept", 2), s.SetString("new", "x");
        if (frame == 2) s.SetInt("x", 2);
        if (frame == 3) s.DeleteKey("x");
        // This also wipes the "frame" value set a few lines above; frame 6 sets it again. "x" goes
        // through 2, deleted, wiped and 6, so a lost or late hand-over would leave another value.
        if (frame == 5) s.DeleteAll(), s.SetInt("after", 5);
        if (frame == 6) s.SetInt("x", 6);
        if (frame == 15) s.SetInt("late", 15);
        if (frame == 16) s.DeleteKey("late");
        s.Commit();
    }
    EXPECT_GT(s.DirtyCount(), 0u);  // the slots are full
    EXPECT_FALSE(s.Flush());
    EXPECT_FALSE(s.Flush());  // tried again, still locked
    EXPECT_FALSE(s.Commit());
    // Twenty commits and three more calls met the lock, yet there is one line: the error is logged
    // when the failures begin, not on each try.
    EXPECT_EQ(log.Count(LogLevel::Error, "commit failed"), 1) << log.All();
    // Memory is unaffected.
    EXPECT_EQ(s.GetInt("after"), 5);
    EXPECT_EQ(s.GetInt("x"), 6);
    EXPECT_FALSE(s.HasKey("kept") || s.HasKey("late"));
    // Taken while the file is still locked, so it shows what memory promised. The reopened store
    // must match it exactly.
    const std::string held = Dump(s);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(s.Flush());
    EXPECT_TRUE(s.Commit());
    EXPECT_EQ(s.DirtyCount(), 0u);
    EXPECT_TRUE(log.Has(LogLevel::Info, "commits again")) << log.All();
    EXPECT_TRUE(s.Close());

    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(Dump(s), held);
    EXPECT_EQ(s.GetInt("frame"), 20);
}

// One way to spoil a database file. The function gets a path where no file exists and must leave
// the damaged one there, closed, since its bytes are read next.
struct Damage {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

// The bytes follow a fixed formula, so each run gets the same file: 7, 138, 18 and so on. It does
// not start with SQLite's header and is no database at all.
void Garbage(const std::filesystem::path& file) {
    std::string bytes;
    for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 131 + 7) % 251);
    WriteBytes(file, bytes);
}

void BrokenPages(const std::filesystem::path& file) {
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(file));
        // 2000 values of 100 characters make at least 200,000 bytes, far more than the 4096 that
        // are left intact below.
        for (int i = 0; i < 2000; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'v'));
        s.Close();
    }
    // Keep the valid header, wreck the pages behind it.
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 16384u);
    for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
    WriteBytes(file, bytes);
}

// SQLite finds nothing wrong with this file. Only the columns of "kv" differ from what the store
// needs, so it has to notice that itself.
void WrongTable(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Damage. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class KeyValueStoreDamaged : public ::testing::TestWithParam<Damage> {};

TEST_P(KeyValueStoreDamaged, IsMovedAsideAndStartsEmpty) {
    TempDir dir;
    const auto file = dir / "p.db";
    // Twice, so the second copy must not overwrite the first.
    for (const char* aside : {"p.db.damaged", "p.db.damaged1"}) {
        SCOPED_TRACE(aside);
        // On the second pass this removes the good database the first one left behind; otherwise
        // WrongTable could not create its "kv" table.
        std::filesystem::remove(file);
        GetParam().make(file);
        // An ASSERT inside a helper only leaves the helper, so its failure has to be checked for
        // here.
        ASSERT_FALSE(HasFatalFailure());
        const std::string before = ReadBytes(file);

        LevelLog log;
        KeyValueStore s;
        EXPECT_TRUE(s.Open(file));
        EXPECT_TRUE(log.Has(LogLevel::Error, "damaged")) << log.All();
        EXPECT_TRUE(s.IsPersistent());
        EXPECT_FALSE(s.HasKey("key0"));
        // Compared inside EXPECT_TRUE so that a mismatch does not print both binary files.
        EXPECT_TRUE(ReadBytes(dir / aside) == before) << "the damaged file was not kept as it was";

        s.SetInt("fresh", 1);
        s.Close();
        ASSERT_TRUE(s.Open(file));
        EXPECT_EQ(s.GetInt("fresh"), 1);
        s.Close();
    }
}

// The last argument names each case after its damage instead of a number. GoogleTest needs these
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, KeyValueStoreDamaged,
                         ::testing::Values(Damage{"Garbage", Garbage}, Damage{"BrokenPages", BrokenPages},
                                           Damage{"WrongTable", WrongTable}),
                         [](const auto& info) { return std::string(info.param.name); });

int ThreadCount() {
    int n = 0;
    // Linux keeps one entry in this folder for each thread of the process.
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST(KeyValueStore, WithoutAFileItStillWorksInMemory) {
    TempDir dir;
    WriteBytes(dir / "blocker", "a file where a folder should be");
    // Counted before either store exists, so a thread started by one of them would raise the
    // number.
    const int threads = ThreadCount();
    LevelLog log;
    KeyValueStore s;
    // The parent of the path is a file, so the folder cannot be created. Open returns false, but
    // the store can still be used.
    EXPECT_FALSE(s.Open(dir / "blocker/p.db"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "memory only")) << log.All();
    EXPECT_FALSE(s.IsPersistent());

    KeyValueStore mem;
    mem.OpenInMemory();
    for (KeyValueStore* st : {&s, &mem}) {
        st->SetInt("a", 1);
        st->SetString("b", "x");
        st->Commit();
        // With no file to write, Commit still clears the dirty changes, so they do not pile up
        // over a long session.
        EXPECT_EQ(st->DirtyCount(), 0u);
        EXPECT_EQ(st->GetInt("a"), 1);
        st->DeleteKey("a");
        st->Commit();
        EXPECT_FALSE(st->HasKey("a"));
        EXPECT_EQ(st->GetString("b"), "x");
    }
    EXPECT_EQ(ThreadCount(), threads) << "a store without a file started threads";
    KeyValueStore real;
    ASSERT_TRUE(real.Open(dir / "p.db"));
    EXPECT_GT(ThreadCount(), threads);  // the count sees a writer's thread
}

}  // namespace
}  // namespace eng
