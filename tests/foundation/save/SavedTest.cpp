// A property keeps where its key lives in the store, never the value: every
// read sees the store as it is now, whatever changed it since the last read.
#include <functional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/Masteries.h"
#include "foundation/save/Saved.h"
#include "tests/support/SaveFixture.h"

namespace {

class SavedTest : public savetest::SaveTest {};

constexpr int kDefault = 5;
constexpr const char* kKey = "SlotKey";

TEST_F(SavedTest, EveryReadAndWriteSeesTheStoreAsItIsNow) {
    eng::KeyValueStore other;
    other.OpenInMemory();
    other.SetInt(kKey, 13);
    const auto file = hw.dataDir() / "prefs.db";

    struct Case {
        const char* name;
        std::function<void()> change;
        int expected;           // what the property reads afterwards
        bool writes = true;     // a write through it reaches the store in use
    };
    Saved<int> twin{kKey, kDefault};
    const Case cases[] = {
        {"another property of the same key", [&] { twin = 9; }, 9},
        {"a write by key", [&] { hw.store().SetInt(kKey, 8); }, 8},
        {"a write of another type", [&] { hw.store().SetFloat(kKey, 1.5f); }, kDefault},
        {"a deletion", [&] { hw.store().DeleteKey(kKey); }, kDefault},
        {"a committed deletion", [&] { hw.store().DeleteKey(kKey), hw.store().Commit(); }, kDefault},
        {"DeleteAll", [&] { hw.store().DeleteAll(); }, kDefault},
        {"a store reopened on a file written elsewhere",
         [&] {
             hw.store().Close();
             eng::KeyValueStore writer;
             writer.Open(file);
             writer.SetInt(kKey, 11);
             writer.Close();
             hw.store().Open(file);
         },
         11},
        {"a store with no file", [&] { hw.store().OpenInMemory(); }, kDefault},
        {"another store in use", [&] { eng::Prefs::Use(&other); }, 13},
        {"no store at all", [&] { eng::Prefs::Use(nullptr); }, kDefault, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Prefs::Use(&hw.store());
        hw.store().Open(file);
        Saved<int> p{kKey, kDefault};
        p = 3;
        ASSERT_EQ(p.Get(), 3);  // the slot is taken
        c.change();
        EXPECT_EQ(p.Get(), c.expected);
        p += 10;
        if (eng::KeyValueStore* s = eng::Prefs::Current()) {
            EXPECT_EQ(s->GetInt(kKey, -1), c.expected + 10);
        }
        EXPECT_EQ(twin.Get(), c.writes ? c.expected + 10 : kDefault);
        hw.store().DeleteAll();
    }
}

// The selected property keeps one slot per key: moving the selector between
// reads never mixes them up.
TEST_F(SavedTest, ASelectedPropertyReadsTheKeyItsSelectorPicksNow) {
    for (int round = 0; round < 2; ++round) {
        for (int id = 0; id < 8; ++id) {
            GameData::MasteriesId = id;
            GameData::MasteriesLevel = id * 10 + round;
        }
        for (int id = 7; id >= 0; --id) {
            GameData::MasteriesId = id;
            EXPECT_EQ(GameData::MasteriesLevel.Get(), id * 10 + round);
            EXPECT_EQ(hw.store().GetInt(GameData::MasteriesLevel.Keys()[static_cast<size_t>(id)]), id * 10 + round);
        }
        hw.RestartStore();
    }
}

// Once each key's slot is taken, reads and writes hash no key: the bullets'
// own path reads the masteries and adds to the damage counters many times a
// frame.
TEST_F(SavedTest, ReadsAndWritesAfterTheFirstLookUpNoKey) {
    auto once = [] {
        Masteries::GetMasteriesIncreaseDmg(100.0f);
        Masteries::GetMasteriesHp(750.0f);
        DailyQuestData::DealDamage += 12.5f;
        DailyQuestData::DealCriticalDamage = DailyQuestData::DealCriticalDamage + 1.0f;
        ++DailyQuestData::TotalEnemyDestroyed;
        GameData::DotDataType = GameData::kDefaultDotData;
        (void)GameData::GameWave.Get();
        (void)GameData::Chapter.Get();
    };
    once();
    const auto before = hw.store().KeyLookups();
    for (int i = 0; i < 100; ++i) once();
    hw.Step();  // the frame's commit
    once();
    EXPECT_EQ(hw.store().KeyLookups(), before);
    EXPECT_EQ(DailyQuestData::DealDamage.Get(), 102 * 12.5f);
}

}  // namespace
