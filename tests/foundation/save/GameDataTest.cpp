/*
 * Checks what writes to the game state do beyond storing a value: a wave write raises the
 * chapter's record and logs the level reached, a write of 1 to NewGame resets the run, and
 * per-ship and mastery properties switch key with their selector. The tests drive the static
 * properties of GameData, then look at the store, at the events kept by the fixture's sink and at
 * the calls counted through Record. The order of writes matters, as the chapter or the selector
 * has to be set before the property that depends on it.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/SaveFixture.h"

namespace {

using Strings = std::vector<std::string>;

class GameDataTest : public savetest::SaveTest {};

// The logged level is chapter * 40 + wave, so wave 3 in chapter 1 gives 43. The record starts at
// 2, one below the wave written, so the first write is the one that beats it.
TEST_F(GameDataTest, GameWaveRaisesTheChapterRecordAndLogsTheLevelAcrossChapters) {
    auto waveChanged = Record(GameData::OnGameWaveChanged);
    GameData::Chapter = 1;
    GameData::HighestLevelWorld2 = 2;

    GameData::GameWave = 3;
    EXPECT_EQ(GameData::HighestLevelWorld2.Get(), 3);
    EXPECT_EQ(sink.events, Strings{"player_reach_level_43"});
    EXPECT_TRUE(GameData::allowLogLevelTop);
    EXPECT_EQ(waveChanged->size(), 1u);

    GameData::GameWave = 3;  // no new record: nothing logged, still raised
    EXPECT_EQ(sink.events.size(), 1u);
    // The flag follows the last wave write: true after a new record, false after a write that set
    // none.
    EXPECT_FALSE(GameData::allowLogLevelTop);
    EXPECT_EQ(waveChanged->size(), 2u);

    GameData::GameWave = 1;  // a lower wave never lowers the record
    EXPECT_EQ(GameData::GameWave.Get(), 1);
    EXPECT_EQ(GameData::HighestLevelWorld2.Get(), 3);
    EXPECT_EQ(waveChanged->size(), 3u);
    EXPECT_EQ(GameData::HighestLevelWorld1.Get(), 0);
}

// Wave 7 gives 7, 47, 87 and 127 for chapters 0 to 3, a step of 40. Chapters 4 and -1 are the
// nearest values outside that range: no record and no log, but the change event is still raised
// once.
TEST_F(GameDataTest, EachChapterHasItsOwnRecordAndOffset) {
    struct Case {
        int chapter;
        const char* recordKey;  // nullptr: the chapter has no record
        const char* logged;
    };
    const Case cases[] = {
        {0, "HighestLevelWorld1", "player_reach_level_7"},
        {1, "HighestLevelWorld2", "player_reach_level_47"},
        {2, "HighestLevelWorld3", "player_reach_level_87"},
        {3, "HighestLevelWorld4", "player_reach_level_127"},
        {4, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    const char* records[] = {"HighestLevelWorld1", "HighestLevelWorld2", "HighestLevelWorld3",
                             "HighestLevelWorld4"};
    auto waveChanged = Record(GameData::OnGameWaveChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Each case needs records at 0 and empty event lists, or wave 7 would be judged against
        // what the case before left behind.
        eng::Prefs::DeleteAll();
        sink.events.clear();
        waveChanged->clear();
        // Has to come before the wave, since the wave write picks its record by the chapter held
        // at that moment.
        GameData::Chapter = c.chapter;
        GameData::GameWave = 7;
        for (const char* key : records) {
            const bool mine = c.recordKey && std::string(key) == c.recordKey;
            EXPECT_EQ(eng::Prefs::GetInt(key, 0), mine ? 7 : 0) << key;
        }
        EXPECT_EQ(sink.events, c.logged ? Strings{c.logged} : Strings{});
        EXPECT_EQ(waveChanged->size(), 1u);
    }
}

TEST_F(GameDataTest, WithoutASinkTheLevelEventGoesToTheLog) {
    // With the sink set to null the event ends up in the engine log, which LogCapture collects. No
    // chapter is set, so the default 0 adds nothing and wave 12 logs level 12.
    SetAnalyticsSink(nullptr);
    eng::LogCapture log;
    GameData::GameWave = 12;
    EXPECT_TRUE(log.Contains("player_reach_level_12")) << ::testing::PrintToString(log.Lines());

    // LogLevelTop on its own logs only while a record write allows it.
    log.Clear();
    GameData::allowLogLevelTop = false;
    GameData::LogLevelTop(99);
    EXPECT_FALSE(log.Contains("player_reach_level_99"));
}

// Every value ResetGame puts back, set away from its fresh-run value, plus
// the run keys it must leave alone.
void DirtyTheRun() {
    GameData::PlayerLevel = 7;
    GameData::NodePreviousWave = 3;
    GameData::Node = 2;
    GameData::NodeFromBot = 4;
    GameData::CurrentExp = 10.5f;
    GameData::MaxExp = 20.0f;
    GameData::DotDataType = "0-1";
    PlayerData::GemBonus = 9;
    PlayerData::CoinBonus = 8;
    PlayerData::GemClear = 7;
    PlayerData::CoinClear = 6;
    // With chapter 2 set first, the wave write below counts as level 92 (2 * 40 + 12) and belongs
    // to HighestLevelWorld3.
    GameData::Chapter = 2;
    GameData::GameWave = 12;
    GameData::DieCounterCount = 1;
    GameData::BossKilled = 2;
}

void ExpectFreshRun() {
    EXPECT_EQ(GameData::PlayerLevel.Get(), 1);
    EXPECT_EQ(GameData::NodePreviousWave.Get(), 5);
    EXPECT_EQ(GameData::Node.Get(), 5);
    EXPECT_EQ(GameData::NodeFromBot.Get(), 0);
    EXPECT_EQ(GameData::CurrentExp.Get(), 0.0f);
    EXPECT_EQ(GameData::MaxExp.Get(), 0.0f);
    EXPECT_EQ(GameData::DotDataType.Get(),
              "1-1-1-1-1-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0");
    EXPECT_EQ(PlayerData::GemBonus.Get(), 0);
    EXPECT_EQ(PlayerData::CoinBonus.Get(), 0);
    EXPECT_EQ(PlayerData::GemClear.Get(), 0);
    EXPECT_EQ(PlayerData::CoinClear.Get(), 0);
    // Not part of the reset.
    EXPECT_EQ(GameData::GameWave.Get(), 12);
    EXPECT_EQ(GameData::DieCounterCount.Get(), 1);
    EXPECT_EQ(GameData::BossKilled.Get(), 2);
}

TEST_F(GameDataTest, NewGameResetsTheRunEachTimeOneIsWritten) {
    DirtyTheRun();
    // Recorded only after DirtyTheRun, so that its write to PlayerLevel cannot be counted; the
    // clear before the second reset is there for the same reason.
    auto levelChanged = Record(GameData::OnPlayerLevelInGameChanged);

    GameData::NewGame = 0;
    EXPECT_EQ(GameData::NewGame.Get(), 0);
    EXPECT_EQ(GameData::PlayerLevel.Get(), 7);
    EXPECT_EQ(GameData::Node.Get(), 2);
    EXPECT_EQ(PlayerData::CoinClear.Get(), 6);
    EXPECT_TRUE(levelChanged->empty());

    GameData::NewGame = 1;
    ExpectFreshRun();
    EXPECT_EQ(levelChanged->size(), 1u);

    DirtyTheRun();
    levelChanged->clear();
    GameData::NewGame = 1;  // already 1: resets again
    ExpectFreshRun();
    EXPECT_EQ(levelChanged->size(), 1u);
}

TEST_F(GameDataTest, PerShipPropertiesFollowTheCurrentShip) {
    auto pieces = Record(GameData::OnPieceOfMainShipChanged);
    GameData::CurrentMainShipId = 2;
    GameData::CoinRequireToUpMainShipLevel = 300;
    EXPECT_EQ(eng::Prefs::GetInt("CoinThunder", 0), 300);
    EXPECT_EQ(pieces->size(), 1u);
    GameData::MainShipHp = 900.0f;
    // The read finds no MsThunderDmg and so starts from the default 100; 100 + 25 is stored as
    // 125.
    GameData::MainShipDmg += 25.0f;
    EXPECT_EQ(eng::Prefs::GetFloat("MsThunderHp", 0), 900.0f);
    EXPECT_EQ(eng::Prefs::GetFloat("MsThunderDmg", 0), 125.0f);

    GameData::CurrentMainShipId = 4;  // the same properties now address another ship
    EXPECT_EQ(GameData::CoinRequireToUpMainShipLevel.Get(), 100);
    EXPECT_EQ(GameData::MainShipHp.Get(), 750.0f);
    GameData::CurrentMainShipId = 2;
    EXPECT_EQ(GameData::CoinRequireToUpMainShipLevel.Get(), 300);
    EXPECT_EQ(GameData::MainShipDmg.Get(), 125.0f);
}

TEST_F(GameDataTest, SelectorsOutOfRangeReadZeroWriteNothingRaiseNothing) {
    auto pieces = Record(GameData::OnPieceOfMainShipChanged);
    // Valid ships are 0 to 4, so -1 and 5 sit right outside the range; masteries, tested further
    // down, run from 0 to 7.
    for (int ship : {-1, 5, 100}) {
        SCOPED_TRACE(ship);
        GameData::CurrentMainShipId = ship;
        hw.Step();  // commit, so anything written below shows as dirty
        EXPECT_EQ(GameData::MainShipHp.Get(), 0.0f);
        EXPECT_EQ(GameData::MainShipDmg.Get(), 0.0f);
        EXPECT_EQ(GameData::CoinRequireToUpMainShipLevel.Get(), 0);
        EXPECT_EQ(GameData::MainShipHp.Key(), "");
        GameData::MainShipHp = 1.0f;
        GameData::MainShipDmg = 1.0f;
        GameData::CoinRequireToUpMainShipLevel = 1;
        GameData::CoinRequireToUpMainShipLevel += 5;
        EXPECT_EQ(hw.store().DirtyCount(), 0u);
        EXPECT_TRUE(pieces->empty());
    }
    for (int mastery : {-1, 8}) {
        SCOPED_TRACE(mastery);
        // No Step is needed here: MasteriesId is not saved, so setting it adds nothing to the
        // dirty count.
        GameData::MasteriesId = mastery;
        EXPECT_EQ(GameData::MasteriesLevel.Get(), 0);
        GameData::MasteriesLevel = 3;
        ++GameData::MasteriesLevel;
        EXPECT_EQ(hw.store().DirtyCount(), 0u);
    }
    GameData::MasteriesId = 5;
    EXPECT_EQ(GameData::MasteriesLevel.Key(), "M_LevelStartPulse");
    GameData::MasteriesLevel = 2;
    EXPECT_EQ(eng::Prefs::GetInt("M_LevelStartPulse", 0), 2);
}

TEST_F(GameDataTest, AssigningOnePropertyToAnotherCopiesTheStoredValue) {
    GameData::NodePreviousWave = 9;
    GameData::Node = GameData::NodePreviousWave;
    EXPECT_EQ(GameData::Node.Get(), 9);
    EXPECT_EQ(GameData::Node.Key(), "Node");  // the property itself is untouched
    EXPECT_EQ(GameData::NodePreviousWave.Get(), 9);
}

TEST_F(GameDataTest, NoSetterValidates) {
    GameData::Node = -3;
    EXPECT_EQ(GameData::Node.Get(), -3);
    GameData::GameWave = -5;  // below any record: stored, nothing logged
    EXPECT_EQ(GameData::GameWave.Get(), -5);
    EXPECT_TRUE(sink.events.empty());
}

}  // namespace
