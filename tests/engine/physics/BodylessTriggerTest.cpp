#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"

using namespace eng;

namespace {
using Log = std::vector<std::string>;

// Triggers without a rigid body stay out of Box2D; they meet bodies, and a
// body that fell asleep, through the same pair pass.
TEST(BodylessTriggers, NeedNoBodyAndMeetBodiesEvenAsleep) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    Log log;
    GameObject *bullet = nullptr, *enemy = nullptr;
    hw.BuildScene("s", [&] {
        enemy = test::MakeCircle("Enemy", {0, 0}, 0.5f, true, &log);
        bullet = test::MakeCircle("Bullet", {-4, 0}, 0.1f, false, &log);
        test::MakeCircle("Wall", {4, 4}, 0.5f, false, nullptr, false);
    });
    EXPECT_EQ(phys->BodyCount(), 1u)
        << "the solid wall's; the enemy's body, with a trigger only, moves without Box2D; none for the bullet";
    EXPECT_TRUE(enemy->GetComponent<Rigidbody2D>()->IsAwake());
    hw.StepSeconds(2.0);  // the enemy rests long enough to sleep
    EXPECT_FALSE(enemy->GetComponent<Rigidbody2D>()->IsAwake());
    EXPECT_TRUE(log.empty());
    bullet->transform().SetPosition({-0.3f, 0});
    hw.Step(2);
    EXPECT_EQ(log, (Log{"Enemy enter:Bullet", "Bullet enter:Enemy"}));
    bullet->transform().SetPosition({-3, 0});
    hw.Step(2);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log.back(), "Bullet exit:Enemy");
    // A sleeping body teleported onto the bullet wakes and meets it.
    enemy->transform().SetPosition({-3, 0.2f});
    hw.Step(2);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_FLOAT_EQ(enemy->transform().position().x, -3.0f);
}

// A collider made this frame is seen by the queries before the next step.
TEST(BodylessTriggers, QueriesSeeACollidersMadeThisFrame) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    hw.BuildScene("s", [&] {});
    hw.Step();
    test::MakeCircle("New", {2, 1}, 0.3f, false);
    auto hits = Physics2D::OverlapCircleAll({2, 1}, 0.1f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->gameObject()->name, "New");
}

// A cast with no direction overlaps at distance 0 and gives the normal from
// the collider's centre towards the cast's, so a shockwave can push.
TEST(Casts, ZeroDirectionGivesTheNormalFromTheCentres) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    hw.BuildScene("s", [&] {
        test::MakeCircle("Right", {1, 0}, 0.5f, false);
        test::MakeBox("Above", {0, 1.2f}, {1, 1}, 0);
        test::MakeCircle("Here", {0, 0}, 0.2f, false);
    });
    hw.Step();
    auto hits = Physics2D::CircleCastAll({0, 0}, 1.0f, {0, 0}, 0.0f);
    ASSERT_EQ(hits.size(), 3u);
    for (const RaycastHit2D& h : hits) {
        EXPECT_FLOAT_EQ(h.distance, 0.0f);
        const std::string& n = h.gameObject()->name;
        if (n == "Right") {
            EXPECT_NEAR(h.normal.x, -1.0f, 1e-5f);
            EXPECT_NEAR(h.normal.y, 0.0f, 1e-5f);
        } else if (n == "Above") {
            EXPECT_NEAR(h.normal.x, 0.0f, 1e-5f);
            EXPECT_NEAR(h.normal.y, -1.0f, 1e-5f);
        } else {
            EXPECT_NEAR(std::hypot(h.normal.x, h.normal.y), 1.0f, 1e-5f) << "same centre: still a unit normal";
        }
    }
}
}  // namespace
