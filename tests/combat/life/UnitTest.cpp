// The ship's life in a small run scene: the real section that puts Unit,
// PlayerMovement and the control sets together, over a bare ship.
#include <gtest/gtest.h>

#include "combat/GameController.h"
#include "combat/RunSettings.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerAbilities.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/life/Unit.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/UiHelpers.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

// Each test writes PlayerHpData before it calls Build, because the ship reads its saved health
// while it starts. Wave 5 from SetUp makes that a resumed run; at wave 1 the ship starts at full
// health instead.
class UnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        GameData::GameWave = 5;
    }
    // Some tests also call this halfway, to build a second run, and the framework calls it again
    // at the end, so everything in it must bear running twice. The invincible flag is static and
    // would otherwise carry over into the next test.
    void TearDown() override {
        RunSettings::invincible = false;
        test::ResetRunInstances();
    }

    // Can be called again after TearDown: it builds in the same world and fetches ship, unit and
    // move anew. Pointers a test kept from an earlier run must not be used after that.
    void Build() {
        // The run screen's controller is on the hub before the ship's life is built.
        const auto screenThenLife = [](scenes::GamePlayBuild& b) {
            b.hub->AddComponent<GameUIController>();
            scenes::AddShipLife(b);
        };
        const scenes::GamePlayBuild b = test::BuildRunScene(
            hw, {.standIns = test::RunStandIns{.cameraSize = 0, .shipAt = {0, 0}, .shipTrigger = false},
                 .sections = {},
                 .more = screenThenLife});
        ship = b.ship;
        hw.Step(2);
        unit = Unit::Instance.Get();
        move = PlayerMovement::Instance.Get();
        // Both gates are opened by hand so that a test can steer at once;
        // ControlsAreInertWhileTheGateIsShut closes the second one again.
        GameController::Instance->isPausing = false;
        GameUIController::Instance->allowMoveControl = true;
    }

    // Must stay ahead of physics and ui, which are constructed from it: members are built in this
    // order and destroyed in reverse, so the world outlives both.
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    test::UiHarness ui{hw};
    eng::LogCapture log;
    eng::GameObject* ship = nullptr;
    Unit* unit = nullptr;
    PlayerMovement* move = nullptr;
};

TEST_F(UnitTest, ResumedRunStartsWithSavedHealthAndWaveOneAtFull) {
    PlayerData::PlayerHpData = 400;
    Build();
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->maxHp, 750);
    EXPECT_FLOAT_EQ(unit->currentHp, 400);
    EXPECT_EQ(ui.Text("HealthBar/HpText"), "400/750");

    TearDown();
    GameData::GameWave = 1;
    Build();
    EXPECT_FLOAT_EQ(unit->currentHp, 750);
}

// A kill after a revive used to leave "PlayerHpData" at the dead value, so
// the menu threw a paid-for run away.
TEST_F(UnitTest, RevivalSavesHealthAndARelaunchResumesAlive) {
    PlayerData::PlayerHpData = 400;
    Build();
    unit->TakeDamage({1000});
    EXPECT_TRUE(unit->dead());
    EXPECT_EQ(log.Count("ship: dead"), 1);
    EXPECT_LE(PlayerData::PlayerHpData.Get(), 0.0f);
    EXPECT_TRUE(GameController::Instance->isPausing);
    EXPECT_FALSE(ship->GetComponent<eng::Collider2D>()->enabled());
    unit->TakeDamage({1000});  // a dead ship takes nothing and dies once
    EXPECT_EQ(log.Count("ship: dead"), 1);

    // Revival restores the full 750 and writes it to the save in the same call, replacing the
    // value of 0 or less that death stored.
    unit->Revival();
    EXPECT_TRUE(log.Contains("ship: revived by=continue"));
    EXPECT_FALSE(unit->dead());
    EXPECT_FLOAT_EQ(PlayerData::PlayerHpData.Get(), 750);
    hw.Step();  // the frame's commit

    TearDown();
    // Reopens the store between the two runs, so the health the second Build reads has to come
    // from what was committed, not from the first run's objects.
    hw.RestartStore();
    Build();
    EXPECT_FALSE(unit->dead());
    EXPECT_FLOAT_EQ(unit->currentHp, 750);
}

TEST_F(UnitTest, ExtraLifeRevivesAtThirtyPercentProtectedAndSaved) {
    PlayerData::PlayerHpData = 100;
    Build();
    GameController::Instance->extraLife = 1;
    // Read before the hit, so the check is on the increase and does not depend on what the counter
    // held.
    const int revives = DailyQuestData::Revive;
    // 500 against 100 would kill, but the extra life is spent and the ship comes back with 30% of
    // 750, which is 225.
    unit->TakeDamage({500});
    EXPECT_FALSE(unit->dead());
    EXPECT_FLOAT_EQ(unit->currentHp, 225);
    EXPECT_FLOAT_EQ(PlayerData::PlayerHpData.Get(), 225);
    EXPECT_EQ(GameController::Instance->extraLife, 0);
    EXPECT_EQ(DailyQuestData::Revive.Get(), revives + 1);
    EXPECT_TRUE(log.Contains("ship: revived by=extra-life"));
    eng::GameObject* core = GameController::Instance->playerAbilities->invicibilityCore.Get();
    EXPECT_TRUE(core->activeSelf());
    unit->TakeDamage({500});
    EXPECT_FLOAT_EQ(unit->currentHp, 225);
    // Outlasts the protection. The same hit of 500 now lands on 225 with no extra life left, so
    // the ship dies.
    hw.StepSeconds(2.1);
    EXPECT_FALSE(core->activeSelf());
    unit->TakeDamage({500});
    EXPECT_TRUE(unit->dead());
}

TEST_F(UnitTest, EachWaveChangeSavesTheHealthInMemory) {
    PlayerData::PlayerHpData = 300;
    Build();
    unit->OnPackageHeal();  // heals change memory only...
    EXPECT_FLOAT_EQ(unit->currentHp, 450);
    EXPECT_FLOAT_EQ(PlayerData::PlayerHpData.Get(), 300);
    // The assignment itself triggers the save: no frame is stepped between it and the check, so
    // the ship's handler runs inside it.
    GameData::GameWave = 6;  // ...until the wave changes
    EXPECT_FLOAT_EQ(PlayerData::PlayerHpData.Get(), 450);
}

TEST_F(UnitTest, ShieldTakesWholeHitsAndRefillsAtEachWave) {
    PlayerData::PlayerHpData = 750;
    Build();
    // A tenth of the maximum health: 0.1 * 750 = 75.
    unit->SetVirtualHp(0.1f);  // skill 10
    EXPECT_FLOAT_EQ(unit->currentVirtualHp, 75);
    unit->TakeDamage({100});
    // The shield takes the whole hit, 75 - 100 = -25, and the 25 beyond it is not passed on to
    // health. A negative shield is therefore a normal state until the next wave refills it.
    EXPECT_FLOAT_EQ(unit->currentVirtualHp, -25);
    EXPECT_FLOAT_EQ(unit->currentHp, 750);
    GameData::GameWave = 6;
    EXPECT_FLOAT_EQ(unit->currentVirtualHp, 75);
}

TEST_F(UnitTest, InvincibleRunTakesNothing) {
    RunSettings::invincible = true;
    PlayerData::PlayerHpData = 750;
    Build();
    unit->TakeDamage({1e6f});
    unit->TakeCrashDamage(1e6f);
    EXPECT_FLOAT_EQ(unit->currentHp, 750);
    EXPECT_FALSE(unit->dead());
}

TEST_F(UnitTest, DeathWithoutAContinueOfferEndsTheRun) {
    PlayerData::PlayerHpData = 50;
    Build();
    unit->TakeCrashDamage(100);
    EXPECT_TRUE(unit->dead());
    // The run ends some time after death, not with it: still open at 1.4 s, ended by 1.6 s.
    hw.StepSeconds(1.4);
    EXPECT_FALSE(log.Contains("run: end"));
    hw.StepSeconds(0.2);
    EXPECT_TRUE(log.Contains("run: end result=dead"));
}

// The joystick and the skill button released at death are those of the set in
// use, whichever side chose it.
TEST_F(UnitTest, DeathReleasesTheControlSetInUse) {
    // Together these two saved values make the ship use set 1, whose index is checked below, and
    // leave set 0 switched off.
    PlayerData::PlayerChangeSetting = 1;
    PlayerData::PlayerControlId = 1;
    PlayerData::PlayerHpData = 50;
    Build();
    ASSERT_EQ(move->idToUse, 1);
    EXPECT_FALSE(move->controlInfos[0].moveOption->activeSelf());
    TestJoy* joy = move->ActiveJoystick();
    EXPECT_EQ(unit->moveJoystick.Get(), joy);
    eng::Ui& u = ui.ui();
    const eng::Vector2 at = u.WindowPointOf(*joy->thisImage.Get());
    u.RoutePointer({3, eng::PointerPhase::Down, at, {}});
    // 100 units is well past the dead zone, so the stick really is deflected before the ship dies.
    u.RoutePointer({3, eng::PointerPhase::Drag, at + eng::Vector2{0, -100}, {}});
    EXPECT_TRUE(joy->isTouching);
    // The finger is still down and no frame is stepped, so the release has to happen within
    // TakeDamage. Otherwise a dead ship would keep its last steering input.
    unit->TakeDamage({100});
    EXPECT_FALSE(joy->isTouching);
    EXPECT_EQ(joy->inputVector, eng::Vector2{});
}

// Touch areas, fingers and the skill button through the UI's pointer routing.
TEST_F(UnitTest, TwoFingersDriveTheStickAndTheButtonApart) {
    PlayerData::PlayerHpData = 750;
    Build();
    TestJoy* joy = move->ActiveJoystick();
    MoveButton* button = move->ActiveSkillButton();
    ASSERT_NE(joy, nullptr);
    ASSERT_NE(button, nullptr);
    eng::Ui& u = ui.ui();
    const eng::Vector2 stick = u.WindowPointOf(*joy->thisImage.Get());
    const eng::Vector2 skill = u.WindowPointOf(*button->thisImage.Get());
    // The first value is the finger's id. Finger 1 holds the stick throughout while finger 2 works
    // the button, and each must be tracked by its own id.
    u.RoutePointer({1, eng::PointerPhase::Down, stick, {}});
    u.RoutePointer({1, eng::PointerPhase::Drag, stick + eng::Vector2{40, 0}, {}});
    EXPECT_EQ(joy->inputVector, eng::Vector2{});  // inside the dead zone
    u.RoutePointer({1, eng::PointerPhase::Drag, stick + eng::Vector2{0, -90}, {}});
    EXPECT_GT(joy->GetInputDirection().y, 0.99f);  // window y down is up the screen

    u.RoutePointer({2, eng::PointerPhase::Down, skill, {}});
    EXPECT_EQ(button->firedCount(), 1);
    EXPECT_TRUE(move->allowDash);  // skill 0, the dash
    u.RoutePointer({2, eng::PointerPhase::Up, skill, {}});
    u.RoutePointer({2, eng::PointerPhase::Down, skill, {}});  // inside the cool-down
    u.RoutePointer({2, eng::PointerPhase::Up, skill, {}});
    EXPECT_EQ(button->firedCount(), 1);
    EXPECT_TRUE(joy->isTouching);  // the other finger left the stick alone
    // Past the cool-down, so the next press fires again and the count goes from 1 to 2.
    hw.StepSeconds(2.1);
    u.RoutePointer({2, eng::PointerPhase::Down, skill, {}});
    EXPECT_EQ(button->firedCount(), 2);

    u.RoutePointer({1, eng::PointerPhase::Up, stick, {}});
    EXPECT_FALSE(joy->isTouching);
}

TEST_F(UnitTest, ControlsAreInertWhileTheGateIsShut) {
    PlayerData::PlayerHpData = 750;
    Build();
    GameUIController::Instance->allowMoveControl = false;
    TestJoy* joy = move->ActiveJoystick();
    eng::Ui& u = ui.ui();
    const eng::Vector2 stick = u.WindowPointOf(*joy->thisImage.Get());
    u.RoutePointer({0, eng::PointerPhase::Down, stick, {}});
    u.RoutePointer({0, eng::PointerPhase::Drag, stick + eng::Vector2{0, -90}, {}});
    EXPECT_FALSE(joy->isTouching);
    // Lifts the finger so the gesture that was ignored is also finished.
    u.RoutePointer({0, eng::PointerPhase::Up, stick, {}});
}

// Thrust speed from rest: 17 after 1 s, then 0 after 3.4 s of coasting, and the
// body's speed follows alike at 30, 60 and 144 frames a second.
TEST_F(UnitTest, ThrustAndCoastOnTheBodyAtAnyFrameRate) {
    PlayerData::PlayerHpData = 750;
    Build();
    eng::Rigidbody2D* body = ship->GetComponent<eng::Rigidbody2D>();
    float speedAt60 = 0;
    // 60 has to come first: its pass records the speed the other two are compared with. Starting
    // with 30 would compare against 0.
    for (int fps : {60, 30, 144}) {
        SCOPED_TRACE(fps);
        // The passes share one body, so each has to start again from rest.
        body->SetVelocity({});
        move->moveSpeed = 0;
        move->allowMove = true;
        for (int i = 0; i < fps; ++i) hw.world().Step(1.0 / fps);
        EXPECT_NEAR(move->moveSpeed, 17, 0.3f);
        const float v = body->velocity().Magnitude();
        if (fps == 60) speedAt60 = v;
        EXPECT_NEAR(v, speedAt60, speedAt60 * 0.05f);
        move->allowMove = false;
        // Integer form of 3.4 s plus two spare frames: 102 + 2 at 30 fps, 204 + 2 at 60, and 489 +
        // 2 at 144, where 489.6 is cut down.
        for (int i = 0; i < fps * 34 / 10 + 2; ++i) hw.world().Step(1.0 / fps);
        EXPECT_FLOAT_EQ(move->moveSpeed, 0);
        EXPECT_FLOAT_EQ(body->velocity().Magnitude(), 0);
    }
}

TEST_F(UnitTest, DashThenTheOldSpeedAlongTheHeading) {
    PlayerData::PlayerHpData = 750;
    Build();
    eng::Rigidbody2D* body = ship->GetComponent<eng::Rigidbody2D>();
    body->SetVelocity({0, 5});
    // The velocity still points up while the heading now points right, which lets the checks tell
    // the two apart: both the dash and the speed after it must follow the heading.
    ship->transform().SetRotation(-90);  // now facing right
    move->piercer = true;
    move->allowMove = true;  // held: a released stick would coast from 0 and stop dead
    move->OnDashEvent();
    hw.Step();
    EXPECT_NEAR(body->velocity().x, move->dashSpeed, 1.0f);
    EXPECT_TRUE(unit->Protected(unit->Now()));
    hw.StepSeconds(0.05);
    // The dash is over and the earlier speed of 5 is back, but turned from y to x.
    EXPECT_NEAR(body->velocity().x, 5, 0.5f);
    EXPECT_NEAR(body->velocity().y, 0, 0.1f);
    hw.StepSeconds(1.0);
    EXPECT_FALSE(unit->Protected(unit->Now()));
}

}  // namespace

namespace {

TEST_F(UnitTest, ActiveSkillsByIdAndUnknownIdsDoNothing) {
    PlayerData::PlayerHpData = 750;
    Build();
    MoveButton* button = move->ActiveSkillButton();
    ASSERT_NE(button, nullptr);
    // 8 and -1 lie just outside the ids 0 to 7 and must not count as fired.
    button->SelectSkill(8);
    button->SelectSkill(-1);
    EXPECT_EQ(button->firedCount(), 0);
    button->SelectSkill(1);
    EXPECT_TRUE(move->allowDash);
    button->SelectSkill(7);
    EXPECT_TRUE(GameController::Instance->sizeUp);
    hw.StepSeconds(8.1);
    EXPECT_FALSE(GameController::Instance->sizeUp);
    // Calling SelectSkill directly does not pass through the button's cool-down, so five calls in
    // a row all count: skill 1, skill 7 and these five make 7.
    for (int id = 2; id <= 6; ++id) button->SelectSkill(id);  // no effect templates here: nothing breaks
    EXPECT_EQ(button->firedCount(), 7);
}

}  // namespace
