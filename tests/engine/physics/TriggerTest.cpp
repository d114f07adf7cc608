#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"

using namespace eng;

namespace {
using Log = std::vector<std::string>;

int Count(const Log& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

enum class Mover { Body, Transform, Kinematic };

GameObject* Make(const std::string& name, Vector2 pos, Mover m, bool trigger, Log* log) {
    GameObject* g = test::MakeCircle(name, pos, 0.5f, m != Mover::Transform, log, trigger);
    if (m == Mover::Kinematic) g->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    return g;
}

struct PairCase {
    const char* name;
    Mover a, b;
    bool triggerA, triggerB;
};

class TriggerPairs : public ::testing::TestWithParam<PairCase> {};

// Enter once when the contact starts, nothing while it lasts, exit once when
// the two separate, whichever way each of them moves.
TEST_P(TriggerPairs, EnterOnceWhileTouchingExitOnceOnSeparation) {
    const PairCase& pc = GetParam();
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    Log log;
    GameObject *a = nullptr, *b = nullptr;
    hw.BuildScene("s", [&] {
        a = Make("A", {0, 0}, pc.a, pc.triggerA, &log);
        b = Make("B", {5, 0}, pc.b, pc.triggerB, &log);
    });
    hw.Step(3);
    EXPECT_TRUE(log.empty());

    b->transform().SetPosition({0.6f, 0.0f});
    hw.Step(3);
    EXPECT_EQ(Count(log, "A enter:B"), 1);
    EXPECT_EQ(Count(log, "B enter:A"), 1);
    EXPECT_EQ(log.size(), 2u);

    b->transform().SetPosition({0.4f, 0.2f});  // still touching
    a->transform().SetPosition({-0.1f, 0.0f});
    hw.Step(5);
    EXPECT_EQ(log.size(), 2u);

    b->transform().SetPosition({4.0f, 0.0f});
    hw.Step(3);
    EXPECT_EQ(Count(log, "A exit:B"), 1);
    EXPECT_EQ(Count(log, "B exit:A"), 1);
    EXPECT_EQ(log.size(), 4u);
    // The dynamic bodies stayed where their transforms put them.
    EXPECT_FLOAT_EQ(b->transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(a->transform().position().x, -0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TriggerPairs,
    ::testing::Values(PairCase{"BodyBody", Mover::Body, Mover::Body, true, true},
                      PairCase{"BodyTransform", Mover::Body, Mover::Transform, true, true},
                      PairCase{"TransformTransform", Mover::Transform, Mover::Transform, true, true},
                      PairCase{"KinematicTransform", Mover::Kinematic, Mover::Transform, true, true},
                      PairCase{"KinematicKinematic", Mover::Kinematic, Mover::Kinematic, true, true},
                      PairCase{"TriggerOnSolidBody", Mover::Transform, Mover::Body, true, false},
                      PairCase{"SolidTransformOnTrigger", Mover::Transform, Mover::Transform, false, true}),
    [](const ::testing::TestParamInfo<PairCase>& i) { return std::string(i.param.name); });

// A body flying through a transform-placed trigger by its own velocity.
TEST(Triggers, BodyMovedByVelocityPassesThroughOnce) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    Log log;
    GameObject* bullet = nullptr;
    hw.BuildScene("s", [&] {
        Make("Enemy", {0, 0}, Mover::Transform, true, &log);
        bullet = Make("Bullet", {-3, 0}, Mover::Body, true, &log);
        bullet->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
    });
    hw.StepSeconds(0.5);
    EXPECT_EQ(log, (Log{"Enemy enter:Bullet", "Bullet enter:Enemy"}));
    hw.StepSeconds(1.0);
    EXPECT_EQ(Count(log, "Enemy exit:Bullet"), 1);
    EXPECT_EQ(Count(log, "Bullet exit:Enemy"), 1);
    EXPECT_NEAR(bullet->transform().position().x, -3 + 6 * 1.5f, 0.15f);
}

class TriggerRemoval : public ::testing::Test {
protected:
    void SetUp() override {
        hw.BuildScene("s", [&] {
            a = Make("A", {0, 0}, Mover::Transform, true, &log);
            b = Make("B", {0.5f, 0}, Mover::Body, true, &log);
        });
        hw.Step(2);
        ASSERT_EQ(log.size(), 2u);
        log.clear();
    }
    test::HeadlessWorld hw;
    test::WithPhysics phys{hw};
    Log log;
    GameObject *a = nullptr, *b = nullptr;
};

TEST_F(TriggerRemoval, DisabledColliderGivesExitToBothAndEnterAgainWhenEnabled) {
    b->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Count(log, "A exit:B"), 1);
    EXPECT_EQ(Count(log, "B exit:A"), 1);
    hw.Step(3);
    EXPECT_EQ(log.size(), 2u);
    b->GetComponent<CircleCollider2D>()->SetEnabled(true);
    hw.Step(2);
    EXPECT_EQ(Count(log, "A enter:B"), 1);
    EXPECT_EQ(Count(log, "B enter:A"), 1);
}

TEST_F(TriggerRemoval, DestroyedObjectGetsNoMoreCallsAndItsPartnerGetsExit) {
    Destroy(b);
    EXPECT_EQ(log, (Log{"A exit:B"}));
    hw.Step(3);
    EXPECT_EQ(log, (Log{"A exit:B"}));
    EXPECT_EQ(phys->ColliderCount(), 1u);
}

TEST_F(TriggerRemoval, DeactivatedObjectGivesExitToItsPartnerOnly) {
    b->SetActive(false);
    EXPECT_EQ(log, (Log{"A exit:B"}));
    b->SetActive(true);
    hw.Step(2);
    EXPECT_EQ(Count(log, "A enter:B"), 1);
    EXPECT_EQ(Count(log, "B enter:A"), 1);
}

// A handler that destroys what it touches, as a bullet hitting an enemy does.
struct Killer : Behaviour<Killer> {
    void OnTriggerEnter2D(Collider2D* other) override { Destroy(other->gameObject()); }
};

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "V" + std::string.
static std::string Victim(int i) {
    std::string v = "V";
    v += std::to_string(i);
    return v;
}

TEST(Triggers, ObjectDestroyedByItsPartnerDuringTheCallsHearsNothingMore) {
    for (bool killerFirst : {true, false}) {
        test::HeadlessWorld hw;
        test::WithPhysics phys(hw);
        Log log;
        hw.BuildScene("s", [&] {
            GameObject* k = nullptr;
            if (killerFirst) k = Make("K", {0, 0}, Mover::Transform, true, &log);
            for (int i = 0; i < 3; ++i) Make(Victim(i), {0.2f * i, 0.3f}, Mover::Body, true, &log);
            if (!killerFirst) k = Make("K", {0, 0}, Mover::Transform, true, &log);
            k->AddComponent<Killer>();
        });
        hw.Step(3);
        for (int i = 0; i < 3; ++i) {
            const std::string v = Victim(i);
            auto enter = std::find(log.begin(), log.end(), "K enter:" + v);
            ASSERT_NE(enter, log.end()) << v;
            // After the killing enter: only the partner's exit, nothing from the victim.
            EXPECT_EQ(Count(log, "K exit:" + v), 1) << v;
            for (auto it = enter; it != log.end(); ++it) EXPECT_NE(it->rfind(v + " ", 0), 0u) << *it;
        }
        EXPECT_EQ(phys->ColliderCount(), 1u);
    }
}

// A handler that takes its partner's collider out and puts it back at once,
// as a round returned to its pool and taken again in the same call does.
struct Bouncer : Behaviour<Bouncer> {
    void OnTriggerEnter2D(Collider2D* other) override {
        other->SetEnabled(false);
        other->SetEnabled(true);
    }
};

// Enters and exits of every pair alternate, beginning with an enter, however
// often a partner leaves and comes back inside the calls of one step, and the
// partner hears none of the enters its own removal took back.
TEST(Triggers, PartnerTakenOutAndBackDuringTheCallsKeepsEntersAndExitsPaired) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    Log log;
    hw.BuildScene("s", [&] {
        GameObject* k = Make("K", {0, 0}, Mover::Transform, true, &log);
        for (int i = 0; i < 4; ++i) Make(Victim(i), {0.15f * i, 0.3f}, Mover::Body, true, &log);
        k->AddComponent<Bouncer>();
    });
    hw.Step(12);
    for (int i = 0; i < 4; ++i) {
        const std::string v = Victim(i);
        for (const auto& [self, other] : {std::pair{std::string("K"), v}, std::pair{v, std::string("K")}}) {
            std::string last = "exit";
            int enters = 0;
            for (const std::string& line : log) {
                if (line.rfind(self + " ", 0) != 0 || line.find(":" + other) == std::string::npos) continue;
                const std::string what = line.substr(self.size() + 1, line.find(':') - self.size() - 1);
                EXPECT_NE(what, last) << self << " with " << other << ": two " << what << "s in a row";
                last = what;
                enters += what == "enter";
            }
            // The partner never hears the enter its removal took back.
            if (self == "K") EXPECT_GE(enters, 3) << other;
            else EXPECT_EQ(enters, 0) << self;
        }
    }
    EXPECT_EQ(phys->ColliderCount(), 5u);
}

TEST(Triggers, LayersExcludedByTheMatrixNeverTouch) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    phys->IgnoreLayerCollision(8, 9);
    Log log;
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
    hw.BuildScene("s", [&] {
        a = Make("A", {0, 0}, Mover::Transform, true, &log);
        b = Make("B", {0.3f, 0}, Mover::Body, true, &log);
        c = Make("C", {-0.3f, 0}, Mover::Transform, true, &log);
        a->layer = 8;
        b->layer = 9;
        c->layer = 9;
    });
    hw.Step(5);
    EXPECT_EQ(log, (Log{"B enter:C", "C enter:B"})) << "only the 9-9 pair touches";
    EXPECT_TRUE(phys->GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(phys->GetLayerCollisionMask(8) & LayerMask::Of(9));

    // Moving into an ignored layer ends the contact; turning the pair back on starts it.
    log.clear();
    c->layer = 8;
    hw.Step(2);
    EXPECT_EQ(Count(log, "B exit:C"), 1);
    EXPECT_EQ(Count(log, "C exit:B"), 1);
    phys->IgnoreLayerCollision(8, 9, false);
    hw.Step(2);
    EXPECT_EQ(Count(log, "A enter:B"), 1);
    EXPECT_EQ(Count(log, "C enter:B"), 1);
}

TEST(Triggers, ScaledObjectGrowsItsCollider) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    Log log;
    GameObject* a = nullptr;
    hw.BuildScene("s", [&] {
        a = Make("A", {0, 0}, Mover::Transform, true, &log);
        Make("B", {2, 0}, Mover::Transform, true, &log);
    });
    hw.Step(2);
    EXPECT_TRUE(log.empty());
    a->transform().localScale = {4, 4, 1};  // radius 2: reaches B
    hw.Step(2);
    EXPECT_EQ(Count(log, "A enter:B"), 1);
    EXPECT_FLOAT_EQ(a->GetComponent<CircleCollider2D>()->bounds().extents.x, 2.0f);
}

// A registered collider's own fields, changed between steps, are seen at the
// next one: the change brings A to B, its undoing takes A away again.
struct ChangeCase {
    const char* name;
    bool box;
    void (*reach)(Collider2D&);
    void (*undo)(Collider2D&);
};

class ColliderChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ColliderChanges, AreSeenAtTheNextStep) {
    const ChangeCase& cc = GetParam();
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    Log log;
    Collider2D* a = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* g = cc.box ? test::MakeBox("A", {0, 0}, {1, 1}, 0, &log) : Make("A", {0, 0}, Mover::Transform, true, &log);
        a = g->GetComponent<Collider2D>();
        Make("B", {2, 0}, Mover::Transform, true, &log);
    });
    hw.Step(2);
    EXPECT_TRUE(log.empty());
    cc.reach(*a);
    hw.Step(1);
    EXPECT_EQ(log, (Log{"A enter:B", "B enter:A"}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({2, 0}, 0.1f).size(), 2u) << "queries see the change too";
    cc.undo(*a);
    hw.Step(1);
    EXPECT_EQ(Count(log, "A exit:B"), 1);
    EXPECT_EQ(Count(log, "B exit:A"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColliderChanges,
    ::testing::Values(
        ChangeCase{"Radius", false, [](Collider2D& c) { static_cast<CircleCollider2D&>(c).radius = 2.0f; },
                   [](Collider2D& c) { static_cast<CircleCollider2D&>(c).radius = 0.5f; }},
        ChangeCase{"Offset", false, [](Collider2D& c) { c.offset = {1.5f, 0}; }, [](Collider2D& c) { c.offset = {}; }},
        ChangeCase{"BoxSize", true, [](Collider2D& c) { static_cast<BoxCollider2D&>(c).size = {4.2f, 1}; },
                   [](Collider2D& c) { static_cast<BoxCollider2D&>(c).size = {1, 1}; }}),
    [](const ::testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

// A trigger turned solid is run into through a body of its own; turned back,
// it needs none.
TEST(Triggers, TriggerTurnedSolidGetsABodyAndLosesItTurnedBack) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    Log log;
    Collider2D* a = nullptr;
    hw.BuildScene("s", [&] {
        a = Make("A", {0, 0}, Mover::Transform, true, &log)->GetComponent<Collider2D>();
        Make("B", {0.6f, 0}, Mover::Transform, true, &log);
    });
    hw.Step(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(phys->BodyOf(a), nullptr);
    a->isTrigger = false;
    hw.Step(1);
    ASSERT_NE(phys->BodyOf(a), nullptr);
    EXPECT_EQ(log.size(), 2u) << "still touching a trigger: no new calls";
    a->isTrigger = true;
    hw.Step(1);
    EXPECT_EQ(phys->BodyOf(a), nullptr);
    EXPECT_EQ(log.size(), 2u);
}

TEST(Triggers, CollidersEnabledBeforeThePhysicsExistedAreTakenUp) {
    test::HeadlessWorld hw;
    Log log;
    hw.BuildScene("s", [&] {
        Make("A", {0, 0}, Mover::Transform, true, &log);
        Make("B", {0.5f, 0}, Mover::Body, true, &log);
    });
    test::WithPhysics phys(hw);
    hw.Step(2);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace

// A crowd with hundreds of touching pairs (the pass sorts them by radix): each
// pair enters once, none again while they stay, and each exits once.
TEST(TriggerCrowd, HundredsOfPairsEnterAndExitOnce) {
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    Log log;
    std::vector<GameObject*> crowd;
    hw.BuildScene("s", [&] {
        for (int i = 0; i < 30; ++i)
            crowd.push_back(Make(std::string("C").append(std::to_string(i)), {0.01f * static_cast<float>(i), 0},
                                 Mover::Transform, true, &log));
    });
    hw.Step(3);
    EXPECT_EQ(log.size(), 30u * 29u);  // 435 pairs, a call to each side
    EXPECT_EQ(Count(log, "C3 enter:C17"), 1);
    hw.Step(5);
    EXPECT_EQ(log.size(), 30u * 29u);
    for (size_t i = 0; i < crowd.size(); ++i) crowd[i]->transform().SetPosition({5.0f * static_cast<float>(i), 0});
    hw.Step(3);
    EXPECT_EQ(log.size(), 2u * 30u * 29u);
    EXPECT_EQ(Count(log, "C17 exit:C3"), 1);
}

// Beams too large for the grid meet what lies on them and each other, on the
// layers they meet, whether the crowd is small (each collider looked at) or
// large (the cells under the beam looked at); what only sits inside a beam's
// box, or on a layer it ignores, is left alone.
TEST(TriggerCrowd, BeamsTooLargeForTheGridMeetWhatTheyCross) {
    for (int fillers : {0, 40}) {
        SCOPED_TRACE(fillers);
        test::HeadlessWorld hw;
        test::WithPhysics phys(hw);
        phys->IgnoreLayerCollision(9, 10);
        phys->IgnoreLayerCollision(10, 12);
        Log log;
        hw.BuildScene("s", [&] {
            test::MakeBox("Beam", {0, 0}, {12, 0.5f}, 45, &log)->layer = 10;  // along y = x
            test::MakeBox("Cross", {0, 0}, {12, 0.5f}, -45, &log)->layer = 11;  // along y = -x
            test::MakeCircle("Ship", {3, 3}, 0.3f, false, &log);
            test::MakeCircle("Corner", {4, 1}, 0.3f, false, &log);  // in the beams' boxes only
            test::MakeCircle("Ignored", {2, 2}, 0.3f, false, &log)->layer = 9;
            for (int i = 0; i < fillers; ++i) {
                const float at = -1.0f - 0.07f * static_cast<float>(i);
                test::MakeCircle("Filler", {at, at}, 0.05f, false)->layer = 12;
            }
        });
        hw.Step(2);
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, (Log{"Beam enter:Cross", "Beam enter:Ship", "Cross enter:Beam", "Ship enter:Beam"}));
    }
}

// The smaller of two layers that meet is looked up cell by cell, however far
// apart its colliders are (cells numbered in one pass, in several, or too far
// apart to number at all).
TEST(TriggerCrowd, PairsAreFoundHoweverFarApartTheSmallerLayerSpreads) {
    for (float spread : {1.0f, 1e3f, 1e8f}) {
        SCOPED_TRACE(spread);
        test::HeadlessWorld hw;
        test::WithPhysics phys(hw);
        Log log;
        hw.BuildScene("s", [&] {
            const Vector2 at[] = {{0, 0}, {spread, 0}, {-spread, spread}};
            for (int i = 0; i < 3; ++i) {
                const std::string n = std::to_string(i);
                test::MakeCircle("E" + n, at[i], 0.3f, false, &log)->layer = 8;
                test::MakeCircle("B" + n, at[i] + Vector2{0.2f, 0}, 0.1f, false, &log)->layer = 9;
            }
            for (int i = 0; i < 9; ++i)
                test::MakeCircle("Away", {5.0f + 3.0f * static_cast<float>(i), 40}, 0.1f, false, &log)->layer = 9;
        });
        hw.Step(2);
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, (Log{"B0 enter:E0", "B1 enter:E1", "B2 enter:E2", "E0 enter:B0", "E1 enter:B1", "E2 enter:B2"}));
    }
}
