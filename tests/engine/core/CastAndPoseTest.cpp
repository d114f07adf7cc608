#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Face {
    virtual ~Face() = default;
    int mark = 7;
};
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {};
};
// The interface sits past another base: its address differs from the component's.
struct Both : Behaviour<Both>, Padding, Face {};
struct Plain : Behaviour<Plain> {};
struct Derived : Plain {
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Derived>(*this); }
};
// Many kinds, every other one with the interface past another base: more
// kinds than the cast's table holds.
template <int N>
struct Kind : Behaviour<Kind<N>>, Padding, Face {};
template <int N>
struct Bare : Behaviour<Bare<N>> {};
template <int... N>
void AddKinds(GameObject* g, std::integer_sequence<int, N...>) {
    ((N % 2 ? (void)g->AddComponent<Kind<N>>() : (void)g->AddComponent<Bare<N>>()), ...);
}

// The nested form the world values are defined by.
Vector3 NestedPosition(const Transform& t);
float NestedRotation(const Transform& t) {
    return t.parent() ? NestedRotation(*t.parent()) + t.localRotation : t.localRotation;
}
Vector3 NestedScale(const Transform& t) {
    if (!t.parent()) return t.localScale;
    Vector3 p = NestedScale(*t.parent());
    return {p.x * t.localScale.x, p.y * t.localScale.y, p.z * t.localScale.z};
}
Vector3 NestedPosition(const Transform& t) {
    if (!t.parent()) return t.localPosition;
    const Transform& p = *t.parent();
    Vector3 o = NestedPosition(p), s = NestedScale(p);
    Vector2 v = Mathf::Rotate({t.localPosition.x * s.x, t.localPosition.y * s.y}, NestedRotation(p));
    return {o.x + v.x, o.y + v.y, o.z + t.localPosition.z * s.z};
}
}  // namespace

// Remembered casts give what dynamic_cast gives, every time, for offset
// interfaces, derived types and misses alike.
TEST(ComponentCast, RememberedAnswersMatchDynamicCast) {
    test::HeadlessWorld hw;
    GameObject *a = nullptr, *b = nullptr;
    hw.BuildScene("s", [&] {
        a = NewObject("a");
        a->AddComponent<Plain>();
        a->AddComponent<Both>();
        b = NewObject("b");
        b->AddComponent<Derived>();
    });
    for (int round = 0; round < 3; ++round) {
        Face* f = a->GetComponent<Face>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f, dynamic_cast<Face*>(a->components()[1].get()));
        EXPECT_EQ(f->mark, 7);
        EXPECT_EQ(a->GetComponent<Padding>(), dynamic_cast<Padding*>(a->components()[1].get()));
        EXPECT_EQ(b->GetComponent<Face>(), nullptr);
        EXPECT_EQ(b->GetComponent<Plain>(), static_cast<Plain*>(b->GetComponent<Derived>()));
        EXPECT_EQ(a->GetComponent<Derived>(), nullptr);
        EXPECT_EQ(a->GetComponents<Plain>().size(), 1u);
        EXPECT_EQ(ComponentCast<Both>(static_cast<Component*>(nullptr)), nullptr);
    }
}

// With more kinds than the table has room for, the answers still match
// dynamic_cast, round after round, whichever kinds take over whose slots.
TEST(ComponentCast, ManyKindsStillMatchDynamicCast) {
    test::HeadlessWorld hw;
    GameObject* g = nullptr;
    hw.BuildScene("s", [&] {
        g = NewObject("many");
        AddKinds(g, std::make_integer_sequence<int, 150>{});
    });
    for (int round = 0; round < 3; ++round)
        for (auto& c : g->components()) {
            EXPECT_EQ(ComponentCast<Face>(c.get()), dynamic_cast<Face*>(c.get()));
            EXPECT_EQ(ComponentCast<Padding>(c.get()), dynamic_cast<Padding*>(c.get()));
            EXPECT_EQ(ComponentCast<Plain>(c.get()), nullptr);
        }
}

// World values from one walk of the chain are the nested form's to the bit,
// on turned, scaled chains, including one deeper than the walk keeps at once.
TEST(Transform, OneWalkWorldValuesMatchTheNestedForm) {
    test::HeadlessWorld hw;
    std::vector<GameObject*> chain;
    hw.BuildScene("s", [&] {
        GameObject* parent = nullptr;
        for (int i = 0; i < 40; ++i) {
            GameObject* g = NewObject("link", parent);
            g->transform().localPosition = {0.3f * static_cast<float>(i % 5) - 0.5f, 0.7f, 0.1f * static_cast<float>(i)};
            g->transform().localRotation = (i % 3 == 0) ? 0.0f : 11.5f * static_cast<float>(i);
            g->transform().localScale = {i % 4 == 0 ? 1.0f : 1.05f, i % 7 == 0 ? -1.0f : 0.97f, 1.0f};
            chain.push_back(g);
            parent = g;
        }
    });
    for (size_t i : {0u, 1u, 2u, 15u, 16u, 17u, 33u, 39u}) {
        const Transform& t = chain[i]->transform();
        const Vector3 want = NestedPosition(t);
        const Vector3 got = t.position();
        EXPECT_EQ(got.x, want.x) << i;
        EXPECT_EQ(got.y, want.y) << i;
        EXPECT_EQ(got.z, want.z) << i;
        EXPECT_EQ(t.rotation(), NestedRotation(t)) << i;
        const WorldPose w = t.world();
        EXPECT_EQ(w.position.x, want.x) << i;
        EXPECT_EQ(w.rotation, NestedRotation(t)) << i;
        EXPECT_EQ(w.scale.y, NestedScale(t).y) << i;
        EXPECT_EQ(t.lossyScale().x, NestedScale(t).x) << i;
    }
}

// A local step turns by the world heading; the kept sine must follow every
// change of heading (signed zeros too) and give the plain turn's bits.
TEST(Transform, LocalStepsTurnByTheCurrentHeadingToTheBit) {
    test::HeadlessWorld hw;
    GameObject* round = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* root = NewObject("Projectiles");
        root->transform().localPosition = {1.25f, -0.5f, 0};
        round = NewObject("round", root);
    });
    Transform& t = round->transform();
    const Vector3 step{0.1f, 0.37f, 0};
    for (float heading : {30.0f, 30.0f, 30.0f, -0.0f, 0.0f, 45.5f, 45.5f, 30.0f, -170.25f, 1e-3f, 1e-3f}) {
        t.SetRotation(heading);
        const Vector3 from = t.position();
        const Vector2 d = Mathf::Rotate({step.x, step.y}, t.rotation());
        const Vector3 want = t.parent()->InverseTransformPoint(from + Vector3{d.x, d.y, 0});
        t.Translate(step);
        EXPECT_EQ(t.localPosition.x, want.x) << heading;
        EXPECT_EQ(t.localPosition.y, want.y) << heading;
    }
}

// Children leaving (reparented or destroyed) leave the others in their order.
TEST(Transform, LeavingChildrenKeepTheSiblingsOrder) {
    test::HeadlessWorld hw;
    GameObject* parent = nullptr;
    std::vector<GameObject*> kids;
    hw.BuildScene("s", [&] {
        parent = NewObject("parent");
        for (int i = 0; i < 6; ++i) kids.push_back(NewObject(std::to_string(i), parent));
    });
    kids[5]->transform().SetParent(nullptr);
    kids[0]->transform().SetParent(nullptr);
    Destroy(kids[3]);
    hw.Step();
    std::string order;
    for (GameObject* c : parent->transform().children()) order += c->name;
    EXPECT_EQ(order, "124");
}
