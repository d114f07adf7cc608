/*
 * Builds a run controller in a headless world and checks what it takes from the saved data, how it
 * reacts to later changes and what it writes back on quitting. Saved values are set before Build,
 * because the controller picks them up while the scene comes up. GameController::Instance,
 * GameData and PlayerData are static and outlive a single controller, so tests that build twice
 * empty the instance in between.
 */
#include <gtest/gtest.h>

#include "combat/GameController.h"
#include "combat/ship/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"

namespace {

class GameControllerTest : public ::testing::Test {
protected:
    void TearDown() override { test::ResetRunInstances(); }

    // Makes a controller with its music source on the same object. The result is carried out of
    // the scene callback through captured variables, and music then refers to the source of the
    // latest build.
    GameController* Build() {
        GameController* gc = nullptr;
        hw.BuildScene("Run", [&] {
            eng::GameObject* go = eng::NewObject("GameController");
            music = go->AddComponent<eng::AudioSource>();
            gc = go->AddComponent<GameController>();
            gc->bgMusic = music;
        });
        return gc;
    }

    test::HeadlessWorld hw;
    eng::AudioSource* music = nullptr;
};

// The saved tutorial flag decides the starting state: 1 starts the run moving, 0 starts it paused.
TEST_F(GameControllerTest, PausedOnlyOutsideTheTutorial) {
    GameData::TutorialPlay = 1;
    EXPECT_FALSE(Build()->isPausing);
    GameController::Instance = nullptr;
    GameData::TutorialPlay = 0;
    EXPECT_TRUE(Build()->isPausing);
}

// NewGame chooses the case: with 0 the saved wave 7 survives, with 1 it is overwritten by 1.
TEST_F(GameControllerTest, NewRunStartsAtWaveOneAndResumeKeepsTheWave) {
    GameData::GameWave = 7;
    GameData::NewGame = 0;
    Build();
    EXPECT_EQ(GameData::GameWave, 7);
    GameController::Instance = nullptr;
    GameData::NewGame = 1;
    Build();
    EXPECT_EQ(GameData::GameWave, 1);
}

TEST_F(GameControllerTest, ReadsTheChosenShip) {
    GameController* gc = Build();  // nothing saved: ship 1 at rank and level 1
    EXPECT_EQ(gc->mainShipId, 1);
    EXPECT_EQ(gc->mainShipRank, 1);
    EXPECT_EQ(gc->mainShipLevel, 1);

    GameController::Instance = nullptr;
    eng::Prefs::SetInt("MainShip", 3);
    // Rank and level are stored under keys that depend on the ship; for ship 3 they begin with
    // LSnak.
    eng::Prefs::SetInt("LSnak_rank", 4);
    eng::Prefs::SetInt("LSnak_level", 57);
    gc = Build();
    EXPECT_EQ(gc->mainShipRank, 4);
    EXPECT_EQ(gc->mainShipLevel, 57);

    // An unknown ship leaves rank and level as they were.
    eng::Prefs::SetInt("MainShip", 9);
    // Reading again on the same controller matters here: a new one would not hold the earlier rank
    // 4 to keep.
    gc->GetMainShipInfo();
    EXPECT_EQ(gc->mainShipId, 9);
    EXPECT_EQ(gc->mainShipRank, 4);
}

TEST_F(GameControllerTest, MusicFollowsTheSettingAtOnce) {
    PlayerData::Music = 0;
    Build();
    EXPECT_TRUE(music->mute);
    // No frame is stepped after this assignment, so the unmuting has to come from the change
    // itself and not from a check in an update.
    PlayerData::Music = 1;
    EXPECT_FALSE(music->mute);
}

TEST_F(GameControllerTest, QuittingPutsTheNodeCountBackToTheWaveStart) {
    GameData::NodePreviousWave = 6;
    GameData::Node = 8;  // two pickups this wave
    Build();
    hw.Step();
    hw.world().Quit();
    // The count goes from 8 back to the 6 saved at the wave start, so pickups from an unfinished
    // wave are not kept.
    EXPECT_EQ(GameData::Node, 6);
}

TEST_F(GameControllerTest, TakesTheShipThatWakesAfterIt) {
    PlayerController* ship = nullptr;
    GameController* gc = nullptr;
    hw.BuildScene("Run", [&] {
        // The controller is added while no ship exists, so it cannot find one at that moment and
        // has to link to it by the end of the next step.
        gc = eng::NewObject("GameController")->AddComponent<GameController>();
        eng::GameObject* go = eng::NewObject("Player");
        go->tag = "Player";
        ship = go->AddComponent<PlayerController>();
    });
    hw.Step();
    EXPECT_EQ(gc->playerController.Get(), ship);
    EXPECT_EQ(gc->player.Get(), ship->gameObject());
    PlayerController::Instance = nullptr;
}

TEST_F(GameControllerTest, UpCriticalRaisesBasesAndCurrentValues) {
    GameController* gc = Build();
    gc->baseCriticalChance = 0.05f;
    gc->criticalChance = 0.3f;
    gc->baseCriticalDamage = 2.0f;
    gc->UpCritical(0.1f, 0.5f);
    // The current chance is rebuilt from the raised base, 0.05 + 0.1 = 0.15, and not from its old
    // value, which would give 0.4. The damage likewise becomes 2.0 + 0.5.
    EXPECT_FLOAT_EQ(gc->criticalChance, 0.15f);
    EXPECT_FLOAT_EQ(gc->baseCriticalChance, 0.15f);
    EXPECT_FLOAT_EQ(gc->criticalDamage, 2.5f);
}

TEST_F(GameControllerTest, OverlappingSizeUpsEndWithTheFirst) {
    GameController* gc = Build();
    hw.Step();
    gc->SizeUp();
    hw.StepSeconds(4);
    gc->SizeUp();
    EXPECT_TRUE(gc->sizeUp);
    // This lands 8.1 s after the first call but just 4.1 s after the second; the end of the first
    // clears the flag for both.
    hw.StepSeconds(4.1);
    EXPECT_FALSE(gc->sizeUp);
}

}  // namespace
