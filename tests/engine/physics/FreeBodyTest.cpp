#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"

using namespace eng;

namespace {

// Runs a case's per-frame step on its object's body.
struct Driver : Behaviour<Driver> {
    std::function<void(Rigidbody2D&, Transform&, int)> step;
    int frame = 0;
    void Update() override {
        if (step) step(*GetComponent<Rigidbody2D>(), transform(), frame);
        ++frame;
    }
};

struct MotionCase {
    const char* name;
    RigidbodyType2D type;
    float mass, drag, angularDrag;
    bool freeze;
    std::function<void(Rigidbody2D&)> start;
    std::function<void(Rigidbody2D&, Transform&, int)> step;
};

void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

// Two copies at one place: one with a trigger collider (moved without Box2D),
// one with a solid one (Box2D's own body); solid against nothing, the two
// must move alike to the last bit.
GameObject* MakeTwin(const MotionCase& c, bool trigger) {
    GameObject* g = NewObject(trigger ? "trigger" : "solid");
    g->transform().SetPosition({1.25f, -0.5f});
    g->transform().SetRotation(30.0f);
    g->AddComponent<CircleCollider2D>(0.25f)->isTrigger = trigger;
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->bodyType = c.type;
    rb->mass = c.mass;
    rb->linearDrag = c.drag;
    rb->angularDrag = c.angularDrag;
    rb->freezeRotation = c.freeze;
    if (c.start) c.start(*rb);
    g->AddComponent<Driver>()->step = c.step;
    return g;
}

void ExpectSameMotion(GameObject* a, GameObject* b, int frame) {
    const Rigidbody2D& ra = *a->GetComponent<Rigidbody2D>();
    const Rigidbody2D& rbb = *b->GetComponent<Rigidbody2D>();
    const Vector3 pa = a->transform().position(), pb = b->transform().position();
    ASSERT_EQ(pa.x, pb.x) << "frame " << frame;
    ASSERT_EQ(pa.y, pb.y) << "frame " << frame;
    ASSERT_EQ(a->transform().rotation(), b->transform().rotation()) << "frame " << frame;
    ASSERT_EQ(ra.velocity().x, rbb.velocity().x) << "frame " << frame;
    ASSERT_EQ(ra.velocity().y, rbb.velocity().y) << "frame " << frame;
    ASSERT_EQ(ra.angularVelocity(), rbb.angularVelocity()) << "frame " << frame;
    ASSERT_EQ(ra.IsAwake(), rbb.IsAwake()) << "frame " << frame;
}

// Both twins of a case, in a scene of their own.
std::pair<GameObject*, GameObject*> BuildTwins(test::HeadlessWorld& hw, const MotionCase& c) {
    GameObject *free = nullptr, *solid = nullptr;
    hw.BuildScene("s", [&] {
        free = MakeTwin(c, true);
        solid = MakeTwin(c, false);
    });
    return {free, solid};
}

class FreeBodyMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(FreeBodyMotion, MatchesBox2dBitForBit) {
    const MotionCase& c = GetParam();
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    auto [free, solid] = BuildTwins(hw, c);
    EXPECT_EQ(phys->BodyCount(), 1u) << "only the solid twin is in Box2D";
    for (int frame = 0; frame < 150; ++frame) {
        hw.Step();
        ExpectSameMotion(free, solid, frame);
    }
}

const MotionCase kMotions[] = {
    // An enemy's body: pushed apart every frame while its transform walks on.
    {"PushedWhileItsTransformMoves", RigidbodyType2D::Dynamic, 1.0f, 4.0f, 0.05f, true, nullptr,
     [](Rigidbody2D& rb, Transform& t, int f) {
         rb.AddForce({3.0f, f % 3 ? 1.0f : -2.0f});
         t.SetPosition(t.position() + Vector3{0.05f, 0.02f, 0.0f});
     }},
    // Coasts to rest under drag and falls asleep; a push wakes it.
    {"DampedToSleepAndWokenByAForce", RigidbodyType2D::Dynamic, 2.5f, 6.0f, 0.05f, true,
     [](Rigidbody2D& rb) { rb.SetVelocity({7.0f, -3.0f}); },
     [](Rigidbody2D& rb, Transform&, int f) {
         if (f == 140) rb.AddForce({5.0f, 0.0f});
     }},
    {"FasterThanAStepMayCarry", RigidbodyType2D::Dynamic, 1.0f, 0.0f, 0.0f, true,
     [](Rigidbody2D& rb) { rb.SetVelocity({180.0f, 40.0f}); }, nullptr},
    {"SpinningUnderImpulses", RigidbodyType2D::Dynamic, 0.5f, 0.2f, 0.5f, false,
     [](Rigidbody2D& rb) { rb.SetAngularVelocity(720.0f); },
     [](Rigidbody2D& rb, Transform&, int f) {
         if (f % 10 == 0) rb.AddImpulse({0.5f, -0.25f});
     }},
    {"KinematicByItsVelocity", RigidbodyType2D::Kinematic, 1.0f, 0.0f, 0.05f, true,
     [](Rigidbody2D& rb) { rb.SetVelocity({1.0f, 2.0f}); },
     [](Rigidbody2D& rb, Transform&, int) { rb.AddForce({100.0f, 0.0f}); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, FreeBodyMotion, ::testing::ValuesIn(kMotions),
                         [](const ::testing::TestParamInfo<MotionCase>& i) { return std::string(i.param.name); });

// Its collider turned solid, a moving body goes on in Box2D as it was going,
// and turned back a trigger, on without it: still as its solid twin moves.
TEST(FreeBodies, HandOverTheirMotionWhenTheColliderTurnsSolidAndBack) {
    const MotionCase c{"", RigidbodyType2D::Dynamic, 1.0f, 0.5f, 0.3f, false,
                       [](Rigidbody2D& rb) {
                           rb.SetVelocity({2.0f, 1.0f});
                           rb.SetAngularVelocity(90.0f);
                       },
                       [](Rigidbody2D& rb, Transform&, int) { rb.AddForce({0.5f, -0.5f}); }};
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    auto [free, solid] = BuildTwins(hw, c);
    Collider2D* col = free->GetComponent<Collider2D>();
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 30) col->isTrigger = false;
        if (frame == 60) col->isTrigger = true;
        hw.Step();
        ExpectSameMotion(free, solid, frame);
        // Taken up at the next fixed step.
        if (frame == 45 || frame == 89) {
            EXPECT_EQ(phys->BodyCount(), frame == 45 ? 2u : 1u);
        }
    }
    // Off and on again, it keeps its velocity without a body of either kind.
    auto* rb = free->GetComponent<Rigidbody2D>();
    const Vector2 v = rb->velocity();
    rb->SetEnabled(false);
    EXPECT_FALSE(rb->IsAwake());
    rb->SetEnabled(true);
    EXPECT_EQ(rb->velocity().x, v.x);
    EXPECT_EQ(rb->velocity().y, v.y);
}

}  // namespace
