/*
 * Runs the reflector, the shockwave, the orbiting ball and the vortex in a headless run scene and
 * checks them by stepping simulated time. Each test builds its ability by hand, places units
 * through the enemy registry, then reads hit points, positions or the ability's own fields. Steps
 * add up within a test, so a longer wait early on moves every later check with it.
 */
#include <gtest/gtest.h>

#include "combat/effects/AbilityEffects.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/save/PlayerData.h"
#include "shots/BotBullet.h"
#include "tests/support/EnemyFixture.h"

namespace {

class AbilityTest : public ::testing::Test {
protected:
    enemytest::RunScene run;
    void SetUp() override { run.Build(false); }

    // special is set on the template before GetEnemy brings the unit in. The pointer returned is
    // the live unit, not the template, so hits and hit points must be read from it.
    Bot* Spawn(eng::Vector3 at, bool special = false) {
        Bot* b = enemytest::StandingTemplate();
        b->special = special;
        Bot* live = run.registry->GetEnemy(b->gameObject(), at, 0)->GetComponent<Bot>();
        return live;
    }
};

// Three rounds of 10 raise the charge from 100 to 130, and the strike then takes both units from
// 1000 to 870. They stand on opposite sides, well outside the barrier's 1.5 radius, so contact
// with it is not what hurts them.
TEST_F(AbilityTest, AReflectorSwallowsRoundsAndStrikesEveryEnemyWithItsChargeThenGoes) {
    Bot* a = Spawn({8, 4, 0});
    Bot* b = Spawn({-8, 4, 0});
    eng::GameObject* barrier = eng::NewObject("Reflector");
    barrier->transform().localPosition = {0, 2, 0};  // away from the ship, which the rounds would hit
    barrier->AddComponent<eng::CircleCollider2D>(1.5f)->isTrigger = true;
    auto* reflector = barrier->AddComponent<Reflector>();
    reflector->damage = 100;
    // The handle turns false once the object is destroyed, so the end can be checked without
    // touching a dead pointer.
    eng::Handle<eng::GameObject> alive(barrier);
    run.hw.Step(2);

    eng::GameObject* round = eng::NewTemplate("BotBullet");
    round->tag = "EnemyProjectile";
    round->AddComponent<eng::CircleCollider2D>(0.1f)->isTrigger = true;
    auto* kind = round->AddComponent<BotBullet>();
    // With no speed and a 60 s life the rounds neither leave the barrier nor run out during the
    // test, so only the reflector can end their flight.
    kind->speed = 0;
    kind->timeLife = 60;
    kind->basicDamage = 10;  // wave 1, chapter 1: 10 each
    std::vector<eng::Handle<BotBullet>> rounds;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* go = eng::Pool::Spawn(round, {0.3f * i, 2, 0}, 0);
        rounds.emplace_back(go->GetComponent<BotBullet>());
    }
    run.hw.Step(3);
    for (auto& r : rounds) EXPECT_TRUE(!r || !r->inFlight());  // back in the pool
    EXPECT_FLOAT_EQ(reflector->damage, 130);

    run.hw.StepSeconds(6.2);
    EXPECT_FLOAT_EQ(a->currentHp, 1000);  // not before 6.267 s
    run.hw.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(a->currentHp, 870);
    EXPECT_FLOAT_EQ(b->currentHp, 870);
    EXPECT_TRUE(alive);
    // The barrier outlives its strike for a moment: still there at the check above, gone within
    // another 0.55 s.
    run.hw.StepSeconds(0.55);
    EXPECT_FALSE(alive);
}

TEST_F(AbilityTest, TheShockwaveGrowsForASecondRestsForOneAndLeavesSpecialUnitsStanding) {
    Bot* pushed = Spawn({1.5f, 0, 0});
    Bot* standing = Spawn({-1.5f, 0, 0}, true);
    eng::GameObject* wave = eng::NewObject("RepulsiveForce");
    auto* force = wave->AddComponent<RepulsiveForce>();
    // All layers are let through, so the special flag alone decides which of the two units moves.
    force->botLayerMask = eng::LayerMask::kAll;
    run.hw.StepSeconds(0.6);
    EXPECT_TRUE(force->allowActive);
    // 2.4 after 0.6 s is about 4 units a second, so the wave has already passed both units, 1.5
    // from its centre.
    EXPECT_NEAR(force->radius, 2.4f, 0.1f);
    run.hw.StepSeconds(0.5);
    EXPECT_FALSE(force->allowActive);  // rests
    EXPECT_FLOAT_EQ(force->radius, 0);
    EXPECT_GT(pushed->transform().position().x, 1.6f);
    EXPECT_NEAR(standing->transform().position().x, -1.5f, 1e-3f);
    // About 2.1 s in: one second of growth and one of rest are over, and the second wave has
    // begun.
    run.hw.StepSeconds(1.0);
    EXPECT_TRUE(force->allowActive);
}

TEST_F(AbilityTest, AnElectricBallCirclesTheShipAtItsDistanceAndStrikesAsAWeaponHit) {
    eng::GameObject* ball = eng::NewObject("Ball");
    ball->transform().localPosition = {2, -6, 0};  // 2 to the right of the ship
    ball->AddComponent<eng::CircleCollider2D>(0.3f)->isTrigger = true;
    auto* orb = ball->AddComponent<ElectricalAnomoly>();
    orb->parent = run.ship;
    run.hw.Step(1);
    // A circle takes 3.6 s, so 0.9 s turns the ball 90 degrees, from the ship's right to above it.
    run.hw.StepSeconds(0.9);  // a quarter turn: above the ship
    const eng::Vector2 ship = run.ship->transform().position();
    EXPECT_NEAR(eng::Vector2::Distance(ball->transform().position(), ship), 2.0f, 1e-3f);
    EXPECT_NEAR(ball->transform().position().y, ship.y + 2.0f, 0.1f);
    // It follows the ship.
    run.ship->transform().SetPosition({5, 0, 0});
    run.hw.Step(1);
    EXPECT_NEAR(eng::Vector2::Distance(ball->transform().position(), {5, 0}), 2.0f, 1e-3f);
    // 0.9 + 2.7 makes the full 3.6 s. The ball is to the right again, now of the moved ship: 5 + 2
    // = 7.
    run.hw.StepSeconds(2.7);  // the rest of the 3.6 s circle
    EXPECT_NEAR(ball->transform().position().x, 7.0f, 0.1f);

    orb->damage = 50;
    Bot* hit = Spawn({7, 0, 0});
    run.hw.Step(3);
    EXPECT_FLOAT_EQ(hit->currentHp, 950);
    EXPECT_FLOAT_EQ(hit->lastHit.amount, 50);  // through the weapon hit
}

TEST_F(AbilityTest, AVortexBladeStrikesOncePerContactAndTheVortexEndsAfterEightSeconds) {
    PlayerData::ShipButtonSkillDamagePercent = 0.5f;
    Bot* unit = Spawn({0, 2, 0});
    eng::GameObject* vortex = eng::NewObject("Vortex");
    vortex->transform().localPosition = {0, 2, 0};
    auto* spin = vortex->AddComponent<Vortex>();
    // Without turning, the blade stays where the test puts it, and contact begins and ends only
    // when it is moved by hand.
    spin->turnSpeed = 0;
    eng::GameObject* blade = eng::NewObject("Blade", vortex);
    blade->transform().localPosition = {0, 5, 0};  // clear of the unit until armed
    blade->AddComponent<eng::CircleCollider2D>(0.3f)->isTrigger = true;
    auto* point = blade->AddComponent<VortexPoint>();
    point->scaleAmount = 0;
    eng::Handle<eng::GameObject> alive(vortex);
    run.hw.Step(2);
    point->damage = 100;
    blade->transform().localPosition = {0, 0, 0};
    run.hw.StepSeconds(1.0);  // staying inside: one strike
    // The skill percent of 0.5 halves the blade's 100, so one strike takes 50. A strike on each
    // step would have taken far more in that second.
    EXPECT_FLOAT_EQ(unit->currentHp, 950);
    blade->transform().localPosition = {0, 5, 0};  // out
    // These steps let physics see the blade leave. Moved out and back without them, it would still
    // count as the same contact and not strike again.
    run.hw.Step(3);
    blade->transform().localPosition = {0, 0, 0};  // and in again
    run.hw.Step(3);
    EXPECT_FLOAT_EQ(unit->currentHp, 900);
    // With the 1.0 s above this passes eight seconds since the vortex was made.
    run.hw.StepSeconds(7.2);
    EXPECT_FALSE(alive);
    PlayerData::ShipButtonSkillDamagePercent = 0.0f;
}

}  // namespace
