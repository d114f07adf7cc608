/*
 * Checks that Prefs passes its static calls to whichever store was last given to Use, by writing
 * on one side and reading on the other. With a null store, writes are dropped and reads give the
 * caller's default.
 */
#include "engine/store/Prefs.h"

#include "engine/store/KeyValueStore.h"
#include "tests/support/StoreFixture.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using storetest::LevelLog;

class PrefsTest : public ::testing::Test {
protected:
    // The current store is static while the stores are locals of the tests, so without this the
    // next test could begin with a pointer to one already destroyed.
    void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsTest, ForwardsToTheCurrentStore) {
    KeyValueStore store;
    store.OpenInMemory();
    Prefs::Use(&store);
    EXPECT_EQ(Prefs::Current(), &store);

    Prefs::SetInt("i", 4);
    Prefs::SetFloat("f", 1.25f);
    Prefs::SetString("s", "hi");
    EXPECT_EQ(store.GetInt("i"), 4);
    EXPECT_EQ(store.GetFloat("f"), 1.25f);
    EXPECT_EQ(store.GetString("s"), "hi");

    store.SetInt("direct", 8);
    EXPECT_EQ(Prefs::GetInt("direct"), 8);
    EXPECT_EQ(Prefs::GetFloat("f"), 1.25f);
    EXPECT_EQ(Prefs::GetString("s"), "hi");
    // The key holds the int 4. A read as another type gives the default, not "4".
    EXPECT_EQ(Prefs::GetString("i", "def"), "def");

    Prefs::DeleteKey("i");
    EXPECT_FALSE(Prefs::HasKey("i"));
    EXPECT_TRUE(Prefs::HasKey("s"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("s"));
}

TEST_F(PrefsTest, WithoutAStoreActsEmptyAndWarnsOnce) {
    LevelLog log;
    Prefs::Use(nullptr);
    EXPECT_EQ(Prefs::Current(), nullptr);
    Prefs::SetInt("i", 4);
    Prefs::SetFloat("f", 1.0f);
    Prefs::SetString("s", "x");
    EXPECT_EQ(Prefs::GetInt("i", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("f", 2.0f), 2.0f);
    EXPECT_EQ(Prefs::GetString("s", "d"), "d");
    EXPECT_FALSE(Prefs::HasKey("i"));
    Prefs::DeleteKey("i");
    Prefs::DeleteAll();
    EXPECT_EQ(log.Count(LogLevel::Warning, "no store"), 1) << log.All();

    // Writes made while detached must not show up once a store is attached.
    KeyValueStore store;
    store.OpenInMemory();
    Prefs::Use(&store);
    EXPECT_FALSE(Prefs::HasKey("i"));
    Prefs::Use(nullptr);
    // Attaching a store ended the first silent stretch, so one read is now enough to warn again.
    Prefs::GetInt("i");
    EXPECT_EQ(log.Count(LogLevel::Warning, "no store"), 2);  // a new stretch warns again
}

}  // namespace
}  // namespace eng
