/*
 * Checks slots, handles that reach a key's entry without looking the key up again, against the
 * same calls made by key. A slot is taken with SlotOf and may be used until the store's generation
 * changes, which happens when entries are erased. The tests cover what a slot reads and writes,
 * which actions move the generation, that two stores never share one, and that slot calls leave
 * the look-up count alone.
 */
#include "engine/store/KeyValueStore.h"

#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace eng {
namespace {

using storetest::TempDir;

TEST(StoreSlot, ReadsAndWritesExactlyWhatTheKeySees) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(file));
        const KeyValueStore::Slot ghost = s.SlotOf("ghost");  // never written
        const KeyValueStore::Slot n = s.SlotOf("n");
        // Taking a slot for an unwritten key makes no value: the read gives the default, HasKey
        // stays false and nothing is waiting to be written.
        EXPECT_EQ(s.GetInt(ghost, 7), 7);
        EXPECT_FALSE(s.HasKey("ghost"));
        EXPECT_EQ(s.DirtyCount(), 0u);

        s.SetInt(n, 3);
        EXPECT_EQ(s.GetInt("n"), 3);
        EXPECT_EQ(s.DirtyCount(), 1u);
        s.SetFloat("n", 2.5f);  // another type through the key
        // SetFloat replaced both value and type in the entry the slot refers to, so an int read
        // through the slot falls back to -1.
        EXPECT_EQ(s.GetInt(n, -1), -1);
        EXPECT_EQ(s.GetFloat(n), 2.5f);
        s.SetString(n, "x");
        EXPECT_EQ(s.GetString("n"), "x");
        EXPECT_EQ(s.GetFloat("n", 1.0f), 1.0f);
        s.SetInt(n, 4);
        s.Commit();
        s.SetInt(n, 4);  // unchanged: nothing to write
        EXPECT_EQ(s.DirtyCount(), 0u);

        // The entry itself stays until the commit, so the slot can still be read and written after
        // the key is deleted.
        s.DeleteKey("n");  // seen at once, before the commit
        EXPECT_EQ(s.GetInt(n, 9), 9);
        s.SetInt(n, 5);  // and written again through the slot
        EXPECT_EQ(s.GetInt("n"), 5);
        ASSERT_EQ(s.Items().size(), 1u);  // the slot alone adds no value
    }
    // The first store went out of scope with n = 5 never committed or closed by the test, so its
    // destruction has to write what was pending.
    KeyValueStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("n"), 5);
    EXPECT_FALSE(s.HasKey("ghost"));
    EXPECT_EQ(s.Items().size(), 1u);
}

// A slot taken before is good exactly while the generation holds.
TEST(StoreSlot, TheGenerationMovesWhenEntriesAreErasedAndOnlyThen) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    struct Case {
        const char* name;
        std::function<void(KeyValueStore&)> act;
        bool moves;
    };
    const Case cases[] = {
        {"a write", [](KeyValueStore& s) { s.SetInt("kept", 2); }, false},
        {"a new key", [](KeyValueStore& s) { s.SetString("new", "v"); }, false},
        {"a new slot", [](KeyValueStore& s) { s.SlotOf("other"); }, false},
        {"a commit of writes", [](KeyValueStore& s) { s.SetInt("kept", 3), s.Commit(); }, false},
        {"a deletion not yet committed", [](KeyValueStore& s) { s.DeleteKey("kept"); }, false},
        {"a commit of a deletion", [](KeyValueStore& s) { s.DeleteKey("kept"), s.Commit(); }, true},
        {"DeleteAll", [](KeyValueStore& s) { s.DeleteAll(); }, true},
        {"Close", [](KeyValueStore& s) { s.Close(); }, true},
        {"reopening the file", [&](KeyValueStore& s) { s.Open(file); }, true},
        {"going to memory only", [](KeyValueStore& s) { s.OpenInMemory(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyValueStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetInt("kept", 1);
        s.Commit();
        const KeyValueStore::Slot slot = s.SlotOf("kept");
        const auto before = s.Generation();
        c.act(s);
        EXPECT_EQ(s.Generation() != before, c.moves);
        if (!c.moves) {
            // Compared with the keyed read because the actions leave different values: 2 after a
            // write, 3 after the commit of one, and the default -1 after a deletion.
            EXPECT_EQ(s.GetInt(slot, -1), s.GetInt("kept", -1));
        }
        s.DeleteAll();
        s.Close();
    }
}

TEST(StoreSlot, NoTwoStoresShareAGenerationEvenAtOneAddress) {
    std::optional<KeyValueStore> s;
    s.emplace();
    const auto first = s->Generation();
    // An optional keeps its value inside itself, so the second store is built at the first one's
    // address. Comparing addresses could not tell them apart; the generation has to.
    const KeyValueStore* at = &*s;
    s.reset();
    s.emplace();
    ASSERT_EQ(&*s, at);
    EXPECT_NE(s->Generation(), first);
    // Never 0, so a remembered generation that starts at 0 matches neither store.
    EXPECT_NE(s->Generation(), 0u);
}

TEST(StoreSlot, OnlyKeyedCallsCountAsLookUps) {
    KeyValueStore s;
    s.OpenInMemory();
    const KeyValueStore::Slot slot = s.SlotOf("k");
    s.SetInt("k", 1);
    s.GetInt("k");
    const auto keyed = s.KeyLookups();
    // SlotOf, SetInt and GetInt each took the key once.
    EXPECT_EQ(keyed, 3u);
    s.SetInt(slot, 2);
    s.SetFloat(slot, 2.0f);
    s.GetFloat(slot);
    s.Commit();
    EXPECT_EQ(s.KeyLookups(), keyed);
}

}  // namespace
}  // namespace eng
