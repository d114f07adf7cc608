#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleOverlap.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"

using namespace eng;

namespace {

std::set<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::set<std::string> out;
    for (auto* c : cs) out.insert(c->gameObject()->name);
    return out;
}
std::set<std::string> Names(const std::vector<RaycastHit2D>& hs) {
    std::set<std::string> out;
    for (auto& h : hs) out.insert(h.gameObject()->name);
    return out;
}

class Queries : public ::testing::Test {
protected:
    void SetUp() override {
        LayerMask::ResetNames();
        LayerMask::SetLayerName(8, "Enemy");
        LayerMask::SetLayerName(9, "Bullet");
        hw.BuildScene("s", [&] {
            test::MakeCircle("A", {0, 0}, 0.5f, false);               // Default
            test::MakeCircle("B", {0.6f, 0}, 0.5f, true)->layer = 8;  // Enemy, a body
            test::MakeBox("C", {-0.4f, 0.2f}, {0.4f, 0.4f}, 30)->layer = 9;  // Bullet, overlapping
            test::MakeCircle("D", {3, 0}, 0.5f, false)->layer = 8;    // Enemy, far
            test::MakeCircle("E", {0, -0.55f}, 0.3f, false, nullptr, false);  // Default, solid
        });
        hw.Step();  // bodies take their transforms' places
    }
    void TearDown() override { LayerMask::ResetNames(); }
    test::HeadlessWorld hw;
    test::WithPhysics phys{hw};
};

TEST_F(Queries, CircleCastOfDistanceZeroReturnsEveryOverlapOnTheMaskAndNoneOff) {
    uint32_t mask = LayerMask::GetMask({"Default", "Enemy"});
    auto hits = Physics2D::CircleCastAll({0, 0}, 0.3f, {1, 0}, 0.0f, mask);
    EXPECT_EQ(Names(hits), (std::set<std::string>{"A", "B", "E"}));
    for (auto& h : hits) EXPECT_FLOAT_EQ(h.distance, 0.0f);
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.3f, {}, 0.0f, LayerMask::kAll)),
              (std::set<std::string>{"A", "B", "C", "E"}));
    EXPECT_TRUE(Physics2D::CircleCastAll({0, 0}, 0.3f, {1, 0}, 0.0f, LayerMask::GetMask({"Nope"})).empty());
}

TEST_F(Queries, OverlapsFollowTheMaskAndTheShape) {
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 0}, 0.1f)), (std::set<std::string>{"D"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.05f, LayerMask::GetMask({"Bullet", "Enemy"}))),
              (std::set<std::string>{}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.05f)), (std::set<std::string>{"A"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.2f, LayerMask::GetMask({"Enemy"}))),
              (std::set<std::string>{"B"}));
    // A long thin box along y misses D at (3, 0); turned by 90 degrees it reaches it.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2.0f, 0}, {0.1f, 2.4f}, 0, LayerMask::GetMask({"Enemy"}))),
              (std::set<std::string>{}));
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2.0f, 0}, {0.1f, 2.4f}, 90, LayerMask::GetMask({"Enemy"}))),
              (std::set<std::string>{"B", "D"}));
}

TEST_F(Queries, CastsFindTheFirstHitAlongTheWay) {
    uint32_t enemy = LayerMask::GetMask({"Enemy"});
    RaycastHit2D hit = Physics2D::CircleCast({1.5f, 0}, 0.25f, {1, 0}, 10.0f, enemy);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "D");
    EXPECT_NEAR(hit.distance, 3 - 0.5f - 0.25f - 1.5f, 0.02f);
    auto all = Physics2D::CircleCastAll({-5, 0}, 0.25f, {1, 0}, 10.0f, enemy);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject()->name, "B");
    EXPECT_EQ(all[1].gameObject()->name, "D");
    EXPECT_FALSE(Physics2D::CircleCast({1.5f, 0}, 0.25f, {0, 1}, 10.0f, enemy));

    RaycastHit2D ray = Physics2D::Raycast({10, 0}, {-1, 0}, 20.0f, enemy);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray.gameObject()->name, "D");
    EXPECT_NEAR(ray.distance, 10 - 3.5f, 1e-3f);
    EXPECT_NEAR(ray.normal.x, 1.0f, 1e-3f);
    RaycastHit2D inside = Physics2D::Raycast({3, 0}, {1, 0}, 5.0f, enemy);
    ASSERT_TRUE(inside);
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);
}

TEST_F(Queries, BoxCastAtAnAngleFindsTheFirstHit) {
    // Two targets ahead: T1 high up, T2 further on the axis. A tall box sweeps
    // over T1 first; the same box turned 90 degrees lies flat and misses T1.
    hw.BuildScene("cast", [&] {
        test::MakeCircle("T1", {5, 2}, 0.5f, false)->layer = 8;
        test::MakeCircle("T2", {8, 0}, 0.5f, false)->layer = 8;
    });
    hw.Step();
    uint32_t enemy = LayerMask::GetMask({"Enemy"});
    RaycastHit2D upright = Physics2D::BoxCast({0, 0}, {0.2f, 6}, 0, {1, 0}, 20.0f, enemy);
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright.gameObject()->name, "T1");
    EXPECT_NEAR(upright.distance, 5 - 0.5f - 0.1f, 0.03f);

    RaycastHit2D flat = Physics2D::BoxCast({0, 0}, {0.2f, 6}, 90, {1, 0}, 20.0f, enemy);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat.gameObject()->name, "T2");
    EXPECT_NEAR(flat.distance, 8 - 0.5f - 3, 0.03f);

    RaycastHit2D tilted = Physics2D::BoxCast({0, 0}, {0.2f, 6}, 45, {1, 0}, 20.0f, enemy);
    ASSERT_TRUE(tilted);
    EXPECT_EQ(tilted.gameObject()->name, "T1");
    EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, {0.2f, 6}, 0, {1, 0}, 20.0f, enemy)),
              (std::set<std::string>{"T1", "T2"}));
}

TEST_F(Queries, ColliderBoundsFollowTheTransform) {
    GameObject* c = FindObjectByName("C");
    Bounds b = c->GetComponent<BoxCollider2D>()->bounds();
    float half = 0.2f * (std::cos(30 * kDeg2Rad) + std::sin(30 * kDeg2Rad));
    EXPECT_NEAR(b.center.x, -0.4f, 1e-5f);
    EXPECT_NEAR(b.extents.x, half, 1e-5f);
    EXPECT_NEAR(b.extents.y, half, 1e-5f);
    GameObject* a = FindObjectByName("A");
    a->transform().localScale = {2, 3, 1};
    auto* circle = a->GetComponent<CircleCollider2D>();
    circle->offset = {1, 0};
    a->transform().SetRotation(90);
    Bounds cb = circle->bounds();
    EXPECT_NEAR(cb.center.x, 0.0f, 1e-5f);
    EXPECT_NEAR(cb.center.y, 2.0f, 1e-5f);  // the offset, scaled by 2, turned a quarter counter-clockwise
    EXPECT_FLOAT_EQ(cb.extents.x, 1.5f);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
}

}  // namespace

// The direct circle test agrees with Box2D's general one, on random pairs and
// on pairs a few float steps either side of touching, turned and offset.
TEST(CircleOverlap, AgreesWithBox2D) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-3.0f, 3.0f), r(0.01f, 1.5f), turn(-3.2f, 3.2f);
    int touching = 0, apart = 0;
    for (int i = 0; i < 20000; ++i) {
        b2CircleShape a, b;
        a.m_radius = r(rng);
        b.m_radius = r(rng);
        a.m_p.Set(i % 3 ? 0.0f : u(rng) * 0.1f, 0.0f);
        b.m_p.Set(0.0f, i % 5 ? 0.0f : u(rng) * 0.1f);
        b2Transform xa(b2Vec2(u(rng), u(rng)), b2Rot(turn(rng)));
        b2Transform xb(b2Vec2(u(rng), u(rng)), b2Rot(turn(rng)));
        if (i % 2) {
            // Move b to just about touching a along the line of centres.
            const b2Vec2 ca = b2Mul(xa, a.m_p), cb = b2Mul(xb, b.m_p);
            b2Vec2 dir = cb - ca;
            if (dir.Normalize() < 1e-3f) continue;
            float d = a.m_radius + b.m_radius;
            for (int k = (i / 2) % 7 - 3; k != 0; k += k > 0 ? -1 : 1) d = std::nextafter(d, k > 0 ? 10.0f : 0.0f);
            xb.p = ca + d * dir - b2Mul(xb.q, b.m_p);
        }
        const bool want = b2TestOverlap(&a, 0, &b, 0, xa, xb);
        ASSERT_EQ(eng::CirclesOverlap(a, xa, b, xb), want) << "case " << i;
        (want ? touching : apart)++;
    }
    EXPECT_GT(touching, 1000);
    EXPECT_GT(apart, 1000);
}

// A query lists what it finds in one order (row by row, a cell's colliders
// oldest first) however crowded its layer is and however far apart the
// colliders in use are: far colliders joining the layer change nothing in it.
TEST(QueryOrder, FarCollidersJoiningTheLayerLeaveAQueryUnchanged) {
    LayerMask::ResetNames();
    test::HeadlessWorld hw;
    test::WithPhysics phys{hw};
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-6.0f, 6.0f), r(0.1f, 1.4f);
    hw.BuildScene("s", [&] {
        for (int i = 0; i < 60; ++i) test::MakeCircle(std::string("E").append(std::to_string(i)), {u(rng), u(rng)}, r(rng), false)->layer = 8;
        // Another layer's crowd, so no query looks at every collider.
        for (int i = 0; i < 600; ++i) test::MakeCircle("B", {u(rng), u(rng)}, 0.1f, false)->layer = 9;
    });
    hw.StepSeconds(0.1);  // the grid is built at a fixed step
    auto query = [] {
        std::vector<std::string> found;
        for (float radius : {12.0f, 9.0f, 4.0f})
            for (Vector2 at : {Vector2{0, 0}, Vector2{2.5f, -1.5f}, Vector2{-3, 4}}) {
                for (Collider2D* c : Physics2D::OverlapCircleAll(at, radius, LayerMask::Of(8)))
                    found.push_back(c->gameObject()->name);
                found.push_back("|");
            }
        return found;
    };
    const std::vector<std::string> sparse = query();
    ASSERT_GT(sparse.size(), 300u);
    for (int i = 0; i < 3000; ++i) test::MakeCircle("F", {500.0f + static_cast<float>(i), 500}, 0.2f, false)->layer = 8;
    hw.StepSeconds(0.1);  // the grid is built at a fixed step
    EXPECT_EQ(query(), sparse);
    // Cells too far apart to number in one sort.
    test::MakeCircle("G", {1e8f, -1e8f}, 0.2f, false)->layer = 8;
    test::MakeCircle("H", {-1e8f, 1e8f}, 0.2f, false)->layer = 9;
    hw.StepSeconds(0.1);
    EXPECT_EQ(query(), sparse);
}

// A circle off its object's centre is found where its object's turn takes it,
// whatever the object turned to while the circle sat at its centre.
struct TurnCase {
    const char* name;
    float first;    // the object's turn with the circle at (1, 0)
    float centred;  // then with the circle at its centre
    float last;     // then with the circle back at (1, 0)
    Vector2 at;     // where the circle is then
};
class OffsetCircleTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(OffsetCircleTurns, IsFoundWhereItsTurnTakesIt) {
    const TurnCase& tc = GetParam();
    LayerMask::ResetNames();
    test::HeadlessWorld hw;
    test::WithPhysics phys{hw};
    auto* c = static_cast<CircleCollider2D*>(test::MakeCircle("A", {0, 0}, 0.2f, false)->GetComponent<Collider2D>());
    for (auto [offset, turn] : {std::pair{Vector2{1, 0}, tc.first}, {Vector2{}, tc.centred}, {Vector2{1, 0}, tc.last}}) {
        c->offset = offset;
        c->transform().SetRotation(turn);
        hw.StepSeconds(0.05);  // the grid is built at a fixed step
        ASSERT_NE(Physics2D::OverlapCircle(Mathf::Rotate(offset, turn), 0.05f), nullptr) << turn;
    }
    // A quarter turn takes (1, 0) to (0, 1).
    const Vector2 elsewhere = tc.at.x > 0.5f ? Vector2{0, 1} : Vector2{1, 0};
    EXPECT_NE(Physics2D::OverlapCircle(tc.at, 0.05f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle(elsewhere, 0.05f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.05f), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OffsetCircleTurns,
    ::testing::Values(TurnCase{"TurnedWhileCentred", 0, 90, 90, {0, 1}},
                      TurnCase{"TurnedBackWhileCentred", 90, 0, 0, {1, 0}},
                      TurnCase{"TurnedAndBackWhileCentred", 90, 0, 90, {0, 1}}),
    [](const ::testing::TestParamInfo<TurnCase>& i) { return std::string(i.param.name); });
