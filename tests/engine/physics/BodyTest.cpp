/*
 * Checks how rigid bodies answer forces, drag, impulses, walls and moves of their transform, by
 * stepping a headless world and comparing with worked-out numbers. Frames and fixed steps run at
 * different rates: a default frame is 1/60 s and a fixed step 0.02 s, so 60 frames hold about 50
 * steps. Several position checks therefore allow a little more than one step's travel.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"

using namespace eng;

namespace {

// Pushes its body with a constant force from the per-frame update (as the
// flocking pushes do) or from the fixed update, while `on`.
struct Pusher : Behaviour<Pusher> {
    Vector2 force{4, 0};
    bool fromFixed = false;
    bool on = true;
    int fixedPushes = 0;
    // While on, only one of the two updates pushes, chosen by fromFixed. Only the fixed pushes are
    // counted, as their number depends on how many steps the frames held.
    void Update() override {
        if (on && !fromFixed) GetComponent<Rigidbody2D>()->AddForce(force);
    }
    void FixedUpdate() override {
        if (on && fromFixed) {
            GetComponent<Rigidbody2D>()->AddForce(force);
            ++fixedPushes;
        }
    }
};

GameObject* MakeBody(Vector2 pos, float mass, float drag = 0.0f) {
    GameObject* g = NewObject("body");
    g->transform().SetPosition(pos);
    g->AddComponent<CircleCollider2D>(0.25f);
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->mass = mass;
    rb->linearDrag = drag;
    return g;
}

// The frame's force counts for the frame's share of a fixed step, so one
// second of pushing gives force x 1 s / mass at any frame rate.
TEST(Forces, ConstantForceEveryFrameForOneSecondGivesTheSameVelocityAtAnyFrameRate) {
    // The rates meet the 0.02 s step differently: at 30 fps a frame is longer than a step, at 144
    // almost three frames pass per step, so a force added in a frame without one has to wait for
    // the next.
    for (int fps : {30, 60, 144}) {
        test::HeadlessWorld hw;
        test::WithPhysics phys(hw);
        GameObject* g = nullptr;
        hw.BuildScene("s", [&] {
            g = MakeBody({0, 0}, 2.0f);
            g->AddComponent<Pusher>();
        });
        hw.world().Step(1.0 / fps);  // starts run, the first push is added
        for (int i = 1; i < fps; ++i) hw.world().Step(1.0 / fps);
        // By now there were as many pushes as fps, each worth 4 / fps of impulse, 4 in all, so
        // mass 2 ends at speed 2. Ten more frames last at least 0.069 s, several steps, enough to
        // use up what is pending.
        g->GetComponent<Pusher>()->on = false;
        for (int i = 0; i < 10; ++i) hw.world().Step(1.0 / fps);  // the last push is applied
        Vector2 v = g->GetComponent<Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.x, 4.0f * 1.0f / 2.0f, 1e-3f) << fps << " fps";
        EXPECT_FLOAT_EQ(g->GetComponent<Rigidbody2D>()->pendingForce().x, 0.0f);
    }
}

TEST(Forces, ForceFromTheFixedUpdateActsForOneStep) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    GameObject* g = nullptr;
    hw.BuildScene("s", [&] {
        g = MakeBody({0, 0}, 2.0f);
        g->AddComponent<Pusher>()->fromFixed = true;
    });
    hw.Step(61);
    // Each push acts for the one step that follows it: force x 0.02 s / mass.
    int pushes = g->GetComponent<Pusher>()->fixedPushes;
    // The speed is checked against the counted pushes, so the exact number of steps in 61 frames
    // does not matter: 50 pushes of 0.04 would give 2.
    EXPECT_GE(pushes, 50);
    EXPECT_NEAR(g->GetComponent<Rigidbody2D>()->velocity().x, pushes * 4.0f * 0.02f / 2.0f, 1e-4f);
}

TEST(Forces, LinearDragIsBox2dDamping) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    GameObject* g = nullptr;
    hw.BuildScene("s", [&] {
        g = MakeBody({0, 0}, 1.0f, 1.5f);
        g->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    });
    // The same body in a bare Box2D world.
    b2World raw(b2Vec2(0, 0));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.linearDamping = 1.5f;
    def.linearVelocity = b2Vec2(10, 0);
    b2Body* body = raw.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.25f;
    body->CreateFixture(&circle, 1.0f);

    hw.Step(30);  // 25 fixed steps
    for (int i = 0; i < 25; ++i) raw.Step(0.02f, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
    // Box2D divides the speed by 1 + step x damping in each step, 1.03 here, so 10 falls to about
    // 4.78 after 25 steps. Mass plays no part, so the bare circle's density need not match the
    // body's mass.
    float expected = 10.0f * std::pow(1.0f / (1.0f + 0.02f * 1.5f), 25.0f);
    EXPECT_NEAR(body->GetLinearVelocity().x, expected, 1e-4f);
    EXPECT_NEAR(g->GetComponent<Rigidbody2D>()->velocity().x, expected, 1e-4f);
    EXPECT_NEAR(g->transform().position().x, body->GetPosition().x, 1e-4f);
}

TEST(Forces, ImpulseChangesVelocityAtOnceByItsShareOfTheMass) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    GameObject* g = nullptr;
    hw.BuildScene("s", [&] { g = MakeBody({0, 0}, 4.0f); });
    auto* rb = g->GetComponent<Rigidbody2D>();
    rb->AddImpulse({2, -1});
    EXPECT_NEAR(rb->velocity().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, -0.25f, 1e-5f);
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 1.5f, 1e-5f);
    // A changed mass counts at once.
    rb->mass = 1.0f;
    // So far 2 / 4 and 4 / 4 made 1.5 with no world step between. That speed is not rescaled by
    // the new mass; only this impulse is divided by it, adding 1.
    rb->AddImpulse({1, 0});
    EXPECT_NEAR(rb->velocity().x, 2.5f, 1e-5f);
}

TEST(Bodies, KinematicBodyMovesByItsVelocityAndIgnoresForces) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    GameObject* g = nullptr;
    hw.BuildScene("s", [&] {
        g = MakeBody({0, 0}, 1.0f);
        auto* rb = g->GetComponent<Rigidbody2D>();
        rb->bodyType = RigidbodyType2D::Kinematic;
        rb->SetVelocity({1, 2});
    });
    g->GetComponent<Rigidbody2D>()->AddForce({100, 0});
    hw.Step(60);  // 50 steps of 0.02 s
    EXPECT_NEAR(g->transform().position().x, 1.0f, 0.03f);
    EXPECT_NEAR(g->transform().position().y, 2.0f, 0.05f);
}

TEST(Bodies, SolidDynamicBodyIsStoppedByATransformPlacedWall) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    GameObject* ball = nullptr;
    GameObject* wall = nullptr;
    hw.BuildScene("s", [&] {
        wall = test::MakeBox("wall", {2, 0}, {0.5f, 4}, 0, nullptr, false);
        ball = test::MakeCircle("ball", {0, 0}, 0.25f, true, nullptr, false);
        ball->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    });
    hw.StepSeconds(1.0);
    // The wall's near face is at 1.75, so a ball of radius 0.25 stops with its centre near 1.5,
    // plus 0.05 of slack. Unhindered it would reach about 5.
    EXPECT_LT(ball->transform().position().x, 2.0f - 0.25f - 0.25f + 0.05f);
    EXPECT_FLOAT_EQ(wall->transform().position().x, 2.0f);
}

TEST(Bodies, DynamicBodyWrittenBackAndTeleportedByItsTransform) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    GameObject* g = nullptr;
    hw.BuildScene("s", [&] {
        g = MakeBody({0, 0}, 1.0f);
        g->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    });
    hw.Step(60);
    EXPECT_NEAR(g->transform().position().x, 3.0f, 0.07f);
    g->transform().SetPosition({-10, 5});  // wrapping at a screen edge
    hw.Step(6);  // 5 steps
    // Five steps at speed 3 add 0.3 from the new place: the body took over the moved transform
    // instead of writing its old position back, and kept its speed.
    EXPECT_NEAR(g->transform().position().x, -10 + 0.3f, 0.07f);
    EXPECT_FLOAT_EQ(g->transform().position().y, 5.0f);
    EXPECT_NEAR(g->GetComponent<Rigidbody2D>()->velocity().x, 3.0f, 1e-5f);
}

TEST(Bodies, DisabledBodyKeepsItsVelocityForWhenItIsEnabled) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    GameObject* g = nullptr;
    hw.BuildScene("s", [&] {
        g = MakeBody({0, 0}, 1.0f);
        g->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    });
    hw.Step(3);
    auto* rb = g->GetComponent<Rigidbody2D>();
    rb->SetEnabled(false);
    float x = g->transform().position().x;
    hw.Step(10);
    EXPECT_FLOAT_EQ(g->transform().position().x, x) << "a collider without a body stays put";
    rb->SetEnabled(true);
    // Read with no step after enabling, so the speed has to come from what was kept through the
    // ten disabled frames.
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-5f);
}

}  // namespace
