/*
 * Puts the ship controller in a headless run scene and checks its damage figures, the wave change,
 * the screen wrap and the auto-aim. The fixture builds the scene and steps it once before it reads
 * the two singletons the tests work through. Damage calls act at once and are checked right after
 * the call. Decay, wrapping, aiming and the end of a wave change need the world to be stepped
 * first.
 */
#include <gtest/gtest.h>

#include "combat/GameController.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

class PlayerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved values are static and outlast a test, so both are set before the scene is built.
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        test::BuildRunScene(hw);
        hw.Step();
        ship = PlayerController::Instance.Get();
        game = GameController::Instance.Get();
    }
    void TearDown() override {
        test::ResetRunInstances();
    }

    test::HeadlessWorld hw;
    PlayerController* ship = nullptr;
    GameController* game = nullptr;
};

TEST_F(PlayerControllerTest, EachColumnStartsFromTheRageDamageAndOverloadOnlyLastsItsColumn) {
    ASSERT_NE(ship, nullptr);
    ship->SetBaseDamage(100);
    game->pulseOverload = true;
    game->baseCriticalChance = 0.1f;
    game->baseCriticalDamage = 2.0f;
    // With the overload on, 100 becomes 130, the chance 0.1 becomes 0.11 and the critical damage
    // 2.0 becomes 2.8.
    ship->Shot("1111");
    EXPECT_EQ(ship->lastShotId(), 14);
    EXPECT_FLOAT_EQ(ship->playerDamage(), 130);
    EXPECT_FLOAT_EQ(game->criticalChance, 0.11f);
    EXPECT_FLOAT_EQ(game->criticalDamage, 2.8f);
    ship->Warmonger();  // a bonus between two columns
    EXPECT_GT(ship->playerDamage(), 100);
    // This column starts again from 100: neither the overload's 30 nor the Warmonger bonus carries
    // over, though the test leaves pulseOverload alone.
    ship->Shot("1000");
    EXPECT_EQ(ship->lastShotId(), 0);
    EXPECT_FLOAT_EQ(ship->playerDamage(), 100);
    EXPECT_FLOAT_EQ(game->criticalChance, 0.1f);
    // A column with no node set and a string that is no column both give -1, and the damage stays
    // at 100.
    ship->Shot("0000");
    EXPECT_EQ(ship->lastShotId(), -1);
    ship->Shot("junk");
    EXPECT_EQ(ship->lastShotId(), -1);
    EXPECT_FLOAT_EQ(ship->playerDamage(), 100);
}

TEST_F(PlayerControllerTest, DamageUpRaisesTheSpeedBonusCeilingAndRageBuildsOnTheBase) {
    ship->SetBaseDamage(100);
    EXPECT_FLOAT_EQ(ship->maxDamage(), 200);
    // The raises compound: 100, 130, 169, 219.7. The ceiling stays at twice the base, 439.4.
    for (int i = 0; i < 3; ++i) ship->DamageUp(0.3f);
    EXPECT_NEAR(ship->baseDamage(), 219.7f, 1e-3);
    // Never below the damage a volley starts from.
    EXPECT_NEAR(ship->maxDamage(), 439.4f, 1e-3);
    EXPECT_GT(ship->maxDamage(), ship->rageDamage());
    // Half of the raised base comes on top: 219.7 * 1.5 = 329.55.
    ship->Rage(0.5f);
    EXPECT_NEAR(ship->rageDamage(), 329.55f, 1e-2);
    ship->ResetRageDamage();
    EXPECT_FLOAT_EQ(ship->rageDamage(), ship->baseDamage());
}

TEST_F(PlayerControllerTest, WarmongerRisesPerKillAndOneDecayRuns) {
    ship->SetBaseDamage(100);
    // A kill adds 0.05, so three give 0.15 and 100 * 1.15 = 115.
    for (int i = 0; i < 3; ++i) ship->Warmonger();
    EXPECT_NEAR(ship->warmongerPercent, 0.15f, 1e-5);
    EXPECT_NEAR(ship->playerDamage(), 115, 1e-3);
    // The three kills share one decay of 0.05 a second; a decay per kill would have taken the
    // whole 0.15 by now.
    hw.StepSeconds(1.02);
    EXPECT_NEAR(ship->warmongerPercent, 0.10f, 1e-5);
    hw.StepSeconds(1.0);
    EXPECT_NEAR(ship->warmongerPercent, 0.05f, 1e-5);
    hw.StepSeconds(1.0);
    EXPECT_EQ(ship->warmongerPercent, 0.0f);
    // Twenty kills would add up to 1.0, but the bonus stops at 0.4.
    for (int i = 0; i < 20; ++i) ship->Warmonger();
    EXPECT_NEAR(ship->warmongerPercent, 0.4f, 1e-5);
}

// The thrust changes only the weapon damage, between the base and the ceiling.
TEST_F(PlayerControllerTest, ThrustRaisesTheWeaponDamageToTheCeilingAndCoastingBringsItBackToTheBase) {
    ship->SetBaseDamage(100);
    // 90 calls of 1/60 s make 1.5 s of thrust, enough to climb from 100 to the ceiling.
    for (int i = 0; i < 90; ++i) ship->ThrustDamage(17, 17, 1.0f / 60, true);
    EXPECT_FLOAT_EQ(ship->playerDamage(), ship->maxDamage());
    EXPECT_FLOAT_EQ(ship->baseDamage(), 100);
    EXPECT_FLOAT_EQ(ship->rageDamage(), 100);
    ship->ThrustDamage(17, 17, 1.0f / 60, false);
    EXPECT_LT(ship->playerDamage(), ship->maxDamage());
    for (int i = 0; i < 90; ++i) ship->ThrustDamage(17, 17, 1.0f / 60, false);
    EXPECT_FLOAT_EQ(ship->playerDamage(), 100);
}

TEST_F(PlayerControllerTest, WaveChangePlacesTheShipAtTheBottomMiddleHiddenThenShown) {
    ship->transform().SetPosition({5, 3, 0});
    ship->transform().SetRotation(70);
    ship->ChangeWaveCoroutine();
    // No step has run yet: the placing and the hiding happen inside the call itself.
    EXPECT_FALSE(ship->allowRotate);
    EXPECT_FALSE(ship->body->activeSelf());
    EXPECT_FLOAT_EQ(ship->transform().position().x, 0);
    EXPECT_FLOAT_EQ(ship->transform().position().y, -ship->halfHeight);
    EXPECT_FLOAT_EQ(ship->transform().rotation(), 0);
    hw.StepSeconds(0.25);
    EXPECT_TRUE(ship->body->activeSelf());
    // The ship is seen again before it may turn; rotation comes back within the next second.
    EXPECT_FALSE(ship->allowRotate);
    hw.StepSeconds(1.0);
    EXPECT_TRUE(ship->allowRotate);
}

}  // namespace

namespace {

TEST_F(PlayerControllerTest, LeavingTheScreenComesBackThroughTheOppositeEdge) {
    const float W = ship->halfWidth, H = ship->halfHeight;
    ASSERT_GT(W, H);
    // Two units over the top lands exactly on the bottom edge: the overshoot is dropped and x is
    // kept.
    ship->transform().SetPosition({1, H + 2, 0});
    hw.Step();
    EXPECT_NEAR(ship->transform().position().x, 1, 1e-4);
    EXPECT_NEAR(ship->transform().position().y, -H, 1e-4);
    ship->transform().SetPosition({W + 2, H + 2, 0});
    hw.Step();
    EXPECT_NEAR(ship->transform().position().x, -W, 1e-4);
    EXPECT_NEAR(ship->transform().position().y, -H, 1e-4);
    // Still partly on the screen: it stays where it is.
    ship->transform().SetPosition({W + 0.3f, 0, 0});
    hw.Step();
    EXPECT_NEAR(ship->transform().position().x, W + 0.3f, 1e-4);
}

}  // namespace

namespace {

TEST_F(PlayerControllerTest, AutoAimTurnsToItsTargetAndLetsGoOnceTheTargetDies) {
    ship->transform().SetPosition({0, 0, 0});
    ship->transform().SetRotation(0);
    eng::GameObject* enemy = eng::NewObject("Enemy");
    enemy->tag = "Enemy";
    enemy->transform().SetPosition({6, 0, 0});
    ship->autoFindTarget = true;
    ship->target = enemy;
    hw.StepSeconds(1.5);
    // Heading 0 points up, so a target on the +x side lies at -90. DeltaAngle makes 270 and -90
    // count as the same heading.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(ship->transform().rotation(), -90.0f), 0.0f, 1.0f);
    GameUIController* ui = GameUIController::Instance.Get();
    ASSERT_TRUE(ui->targetPoint);
    EXPECT_TRUE(ui->targetPoint->activeSelf());
    EXPECT_NEAR(ui->targetPoint->transform().position().x, 6, 1e-4);
    eng::Destroy(enemy);
    hw.Step(2);
    EXPECT_FALSE(ship->target);  // the handle reads empty, never a dangling pointer
    EXPECT_FALSE(ui->targetPoint->activeSelf());
}

}  // namespace
