// The ship's life and the built-in player's steering in the whole run scene.
#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/AutoPlayer.h"
#include "autoplay/PulseTableTask.h"
#include "combat/GameController.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/life/Unit.h"
#include "combat/pulse/DotsController.h"
#include "combat/ui/GameUIController.h"
#include "enemies/kinds/EnemyKinds.h"
#include "enemies/EnemyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunScene.h"

namespace {

class ShipLifeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;  // a resumed run: no roulette, no overlay
        GameData::GameWave = 3;
        GameData::DieCounterCount = 0;
        PlayerData::PlayerHpData = 750;
        ui.AttachInput(input);
    }
    void TearDown() override { scenes::ClearGamePlayHooks(); }

    void BuildRun() {
        scenes::AddGamePlayHook([](scenes::GamePlayBuild&) { autoplay::Attach(); });
        test::BuildWholeRunScene(hw);
        hw.Step(5);
        // The built-in player first lays out the pulse table (the run stands still meanwhile).
        ASSERT_TRUE(hw.StepUntil(
            [] {
                const DotsController* t = DotsController::Instance.Get();
                const GameUIController* gui = GameUIController::Instance.Get();
                return t && gui && !autoplay::NextSlotToTap(t->model()) && !gui->pulseTableBg->activeInHierarchy();
            },
            600));
    }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
};

// No video ready: the ship dies once, the offer is declined, the run ends.
TEST_F(ShipLifeRunTest, DeathLogsOnceAndTheRunEnds) {
    BuildRun();
    Unit* unit = Unit::Instance.Get();
    GameUIController* gui = GameUIController::Instance.Get();
    ASSERT_TRUE(unit && gui);
    eng::LogCapture log;
    unit->TakeDamage({1e6f});
    unit->TakeCrashDamage(1e6f);
    ASSERT_TRUE(hw.StepUntil([&] { return gui->runEnd().ended(); }, 60 * 15));
    EXPECT_EQ(log.Count("ship: dead"), 1);
    EXPECT_TRUE(log.Contains("run: end result="));
    EXPECT_LE(PlayerData::PlayerHpData.Get(), 0.0f);  // the menu starts a new run
}

// A threat close above the ship: the built-in player takes the stick with its
// own finger and the ship moves away.
TEST_F(ShipLifeRunTest, SteersAwayFromAnEnemyBodyThroughTheJoystick) {
    BuildRun();
    GameController* game = GameController::Instance.Get();
    EnemyController* enemies = EnemyController::Find();
    ASSERT_TRUE(game && game->player && enemies);
    const eng::Vector3 ship = game->player->transform().position();
    eng::GameObject* threat = eng::NewObject("Threat");
    threat->tag = "Enemy";
    threat->transform().SetPosition({ship.x, ship.y + 2.5f, 0});
    Enemy* bot = threat->AddComponent<Enemy000>();
    enemies->listEnemies.emplace_back(bot);
    TestJoy* joy = PlayerMovement::Instance->ActiveJoystick();
    bool tookStick = false;
    for (int i = 0; i < 90; ++i) {
        threat->transform().SetPosition({ship.x, ship.y + 2.5f, 0});
        hw.Step();
        tookStick = tookStick || joy->isTouching;
    }
    EXPECT_TRUE(tookStick);
    const eng::Vector3 now = game->player->transform().position();
    EXPECT_GT(std::hypot(now.x - ship.x, now.y - (ship.y + 2.5f)), 3.0f);
}

}  // namespace
