/*
 * Carries the side effects behind the run's saved properties. A GameWave write stores the wave,
 * lifts the chapter's record if beaten, reports that to analytics and then notifies listeners. The
 * chapter is looked up during that write, so it must be set before the wave. Writing 1 to NewGame
 * resets the run fields here and in PlayerData.
 */
#include "foundation/save/GameData.h"

#include "foundation/save/AnalyticsSink.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/PlayerData.h"

namespace {

// The best-wave record of a chapter, or nullptr for a chapter that has none.
Saved<int>* RecordOf(int chapter) {
    switch (chapter) {
        case 0: return &GameData::HighestLevelWorld1;
        case 1: return &GameData::HighestLevelWorld2;
        case 2: return &GameData::HighestLevelWorld3;
        case 3: return &GameData::HighestLevelWorld4;
        default: return nullptr;
    }
}

constexpr int kWavesPerChapter = 40;

}  // namespace

int GameData::SelectEquippedShip() {
    int id = MainShipData::MainShip;
    // An id outside 0..4, say 7, falls back to the default ship 1; the saved MainShip itself is
    // left as it was.
    if (!MainShipData::ValidId(id)) id = MainShipData::MainShip.Default();
    if (CurrentMainShipId != id) CurrentMainShipId = id;
    return id;
}

void GameData::SetGameWave(const Saved<int>& self, int value) {
    allowLogLevelTop = false;
    self.Store(value);
    const int chapter = Chapter;
    // A chapter outside 0..3 has no record: its wave is still stored and the event raised, but
    // nothing is logged.
    if (Saved<int>* record = RecordOf(chapter)) {
        const int wave = self.Get();
        if (record->Get() < wave) {
            *record = wave;
            allowLogLevelTop = true;
            // Counted across chapters: wave 3 of the second chapter is level 43.
            LogLevelTop(wave + chapter * kWavesPerChapter);
        }
    }
    OnGameWaveChanged.Raise();
}

void GameData::SetNewGame(const Saved<int>& self, int value) {
    self.Store(value);
    if (self.Get() == 1) ResetGame();
}

void GameData::ResetGame() {
    // This write raises the level event before the lines below run, so a listener can still find
    // the old run's Node and CurrentExp.
    PlayerLevel = 1;
    NodePreviousWave = 5;
    Node = 5;
    NodeFromBot = 0;
    CurrentExp = 0.0f;
    MaxExp = 0.0f;
    SkillPicksOwed = 0;
    BossDeadWave = 0;
    GiftTakenWave = 0;
    ResetDotDataType();
    PlayerData::GemBonus = 0;
    PlayerData::CoinBonus = 0;
    PlayerData::GemClear = 0;
    PlayerData::CoinClear = 0;
}

void GameData::ResetDotDataType() { DotDataType = kDefaultDotData; }

void GameData::LogLevelTop(int level) {
    if (!allowLogLevelTop) return;
    SendAnalyticsEvent("player_reach_level_" + std::to_string(level));
}
