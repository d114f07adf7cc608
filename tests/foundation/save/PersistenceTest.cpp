/*
 * Checks that saved values are still there after a restart of the store and on disk after one
 * frame's commit, and that the store recovers when its file has been overwritten with noise.
 * WriteSome and ExpectSome are a pair, so a value changed in one has to be changed in the other.
 * Together they cover ints, floats, strings and amounts, as well as values reached through a
 * selector.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/SaveFixture.h"

namespace {

class PersistenceTest : public savetest::SaveTest {
protected:
    void WriteSome() {
        GameData::Chapter = 2;
        // Written after the chapter, so it also sets HighestLevelWorld3 to 17, which ExpectSome
        // reads back.
        GameData::GameWave = 17;
        GameData::DotDataType = "1-0-1";
        GameData::CurrentMainShipId = 3;
        GameData::MainShipHp = 812.5f;
        GameData::MasteriesId = 6;
        GameData::MasteriesLevel = 4;
        // This is 2 to the power of 24, up to which a float holds every whole number; amounts are
        // stored as floats.
        PlayerData::Coin = 16'777'216;
        PlayerData::SetShipButtonSkillRank(5, 3);
        DailyQuestData::DealDamage += 1234.5f;
        AchievementData::BotDestroyedDone = 1;
    }
    void ExpectSome() {
        EXPECT_EQ(GameData::Chapter.Get(), 2);
        EXPECT_EQ(GameData::GameWave.Get(), 17);
        EXPECT_EQ(GameData::HighestLevelWorld3.Get(), 17);
        EXPECT_EQ(GameData::DotDataType.Get(), "1-0-1");
        EXPECT_EQ(GameData::CurrentMainShipId.Get(), 3);
        EXPECT_EQ(GameData::MainShipHp.Get(), 812.5f);
        // MasteriesId is not saved, so it is selected again, while CurrentMainShipId comes back
        // from the store and leads MainShipHp to MsPoisonHp.
        GameData::MasteriesId = 6;
        EXPECT_EQ(GameData::MasteriesLevel.Get(), 4);
        EXPECT_EQ(PlayerData::Coin.Get(), 16'777'216);
        EXPECT_EQ(PlayerData::GetShipButtonSkillRank(5), 3);
        EXPECT_EQ(DailyQuestData::DealDamage.Get(), 1234.5f);
        EXPECT_EQ(AchievementData::BotDestroyedDone.Get(), 1);
        EXPECT_EQ(AchievementData::DroneGotDone.Get(), 0);
    }
};

TEST_F(PersistenceTest, WritesSurviveARestartOfTheStore) {
    WriteSome();
    hw.RestartStore();
    ExpectSome();
}

TEST_F(PersistenceTest, TheFrameCommitAloneReachesTheFile) {
    WriteSome();
    hw.Step();
    ASSERT_TRUE(hw.store().Flush());  // the frame only hands over; its writer writes
    // A second connection sees only what is on disk.
    eng::KeyValueStore other;
    ASSERT_TRUE(other.Open(hw.dataDir() / "prefs.db"));
    EXPECT_EQ(other.GetInt("GameWave", 0), 17);
    EXPECT_EQ(other.GetFloat("DealDamage", 0), 1234.5f);
    EXPECT_EQ(other.GetFloat("MsPoisonHp", 0), 812.5f);
    other.Close();
}

TEST_F(PersistenceTest, ADamagedStoreStartsFromDefaultsAndIsLogged) {
    WriteSome();
    const auto file = hw.dataDir() / "prefs.db";
    hw.store().Close();
    // These are SQLite's write-ahead log and its index. Left in place, the log could bring pages
    // of the old database back over the noise. A missing one is fine, as remove then just returns
    // false.
    for (const char* extra : {"-wal", "-shm"}) std::filesystem::remove(file.string() + extra);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "this is not a database, just noise left by a bad write " << std::string(4096, '\x5a');
    }
    eng::LogCapture log;
    hw.store().Open(file);

    EXPECT_TRUE(log.Contains("damaged")) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(GameData::GameWave.Get(), 1);
    EXPECT_EQ(GameData::NewGame.Get(), 1);
    EXPECT_EQ(GameData::DotDataType.Get(),
              "1-1-1-1-1-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0");
    EXPECT_EQ(PlayerData::Coin.Get(), 200);
    EXPECT_EQ(DailyQuestData::DealDamage.Get(), 0.0f);
    // And it keeps working: new writes persist.
    GameData::GameWave = 4;
    hw.RestartStore();
    EXPECT_EQ(GameData::GameWave.Get(), 4);
}

}  // namespace
