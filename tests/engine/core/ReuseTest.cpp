#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
std::vector<std::string> g_calls;
std::vector<int> g_late, g_updates;  // by life: 1 the original, 2 and 3 the copies
std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
using V = std::vector<std::string>;

struct Glow : Behaviour<Glow> {
    float size = 1;
};

// A bullet-like part: fields, a list, a handle to a sibling, a delayed call.
struct Piece : Behaviour<Piece> {
    int hp = 5;
    std::vector<int> marks;
    Handle<Glow> glow;
    void RemapReferences(const CloneMap& m) override { glow.Remap(m); }
    void Awake() override { g_calls.push_back("Awake"); }
    static inline int lives = 0;
    int life = 0;
    void OnEnable() override {
        g_calls.push_back("OnEnable");
        life = ++lives;
        Invoke("Late", 1.0f, [n = life] { g_late.push_back(n); });
    }
    void Start() override { g_calls.push_back("Start"); }
    void Update() override { g_updates.push_back(life); }
    void OnDestroy() override { g_calls.push_back("OnDestroy"); }
};

// A component that can't be assigned in place (a reference member).
struct Pinned : Behaviour<Pinned> {
    const int& ref;
    Pinned() : ref(kOne) {}
    Pinned(const Pinned& o) : Behaviour<Pinned>(o), ref(o.ref) {}
    static inline const int kOne = 1;
};
}  // namespace

TEST(ReusedCopies, AreNewObjectsInTheStorageOfEndedOnes) {
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    hw.BuildScene("s", [&] {
        tmpl = NewTemplate("bolt");
        auto* g = tmpl->AddComponent<Glow>();
        tmpl->AddComponent<Piece>()->glow = g;
    });
    GameObject* live = Instantiate(tmpl);
    auto* lp = live->GetComponent<Piece>();
    lp->hp = 2;
    lp->marks = {1, 2, 3};
    live->GetComponent<Glow>()->size = 3;
    hw.Step();
    Take();

    GameObject* a = InstantiateReused(live, Vector3{1, 2, 0}, 30.0f);
    EXPECT_EQ(Take(), (V{"Awake", "OnEnable"}));
    auto* ap = a->GetComponent<Piece>();
    ap->hp = 99;
    ap->marks.push_back(4);
    Handle<GameObject> oldObj(a);
    Handle<Piece> oldPiece(ap);
    const size_t objects = hw.world().ObjectCount();
    Destroy(a);
    hw.Step();  // freed at the frame's end: its storage is kept
    EXPECT_EQ(Take(), (V{"OnDestroy"}));
    EXPECT_EQ(hw.world().ObjectCount(), objects - 1);

    GameObject* b = InstantiateReused(live, Vector3{5, 6, 0}, 90.0f);
    EXPECT_EQ(b, a);  // the same storage...
    EXPECT_EQ(oldObj.Get(), nullptr);  // ...but handles to the ended copy stay empty
    EXPECT_EQ(oldPiece.Get(), nullptr);
    EXPECT_EQ(hw.world().ObjectCount(), objects);
    auto* bp = b->GetComponent<Piece>();
    EXPECT_EQ(bp->hp, 2);  // the original's fields, not the ended copy's
    EXPECT_EQ(bp->marks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bp->glow.Get(), b->GetComponent<Glow>());  // into the copy, not the original
    EXPECT_FLOAT_EQ(bp->glow->size, 3.0f);
    EXPECT_FLOAT_EQ(b->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(b->transform().rotation(), 90.0f);
    EXPECT_TRUE(b->activeInHierarchy());
    // A whole new life: wake, enable, start, update; the ended copy's delayed call is gone.
    EXPECT_EQ(Take(), (V{"Awake", "OnEnable"}));
    g_updates.clear();
    hw.Step();
    EXPECT_EQ(Take(), (V{"Start"}));
    EXPECT_EQ(g_updates, (std::vector<int>{1, 3}));
    hw.StepSeconds(1.1);
    EXPECT_EQ(g_late, (std::vector<int>{1, 3}));  // the original's and the new copy's, never the ended one's
    // Found by lookups as any copy is.
    EXPECT_EQ(FindObjectOfType<Piece>(), live->GetComponent<Piece>());
    Destroy(live);
    hw.Step();
    EXPECT_EQ(FindObjectOfType<Piece>(), bp);
}

TEST(ReusedCopies, OtherShapesAndUnassignableTypesGetPlainCopies) {
    test::HeadlessWorld hw;
    GameObject *one = nullptr, *other = nullptr, *parent = nullptr, *pinned = nullptr;
    hw.BuildScene("s", [&] {
        one = NewTemplate("one");
        one->AddComponent<Glow>();
        other = NewTemplate("other");
        other->AddComponent<Glow>();
        other->AddComponent<Piece>();
        parent = NewTemplate("parent");
        parent->AddComponent<Glow>();
        NewObject("child", parent)->AddComponent<Glow>();
        pinned = NewTemplate("pinned");
        pinned->AddComponent<Pinned>();
    });
    GameObject* a = InstantiateReused(one, {}, 0);
    Destroy(a);
    hw.Step();
    // Not the shape of the kept storage: a fresh object.
    GameObject* b = InstantiateReused(other, {}, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->GetComponent<Piece>(), nullptr);
    // Trees with children are plain copies, children included, and end as any object.
    GameObject* p = InstantiateReused(parent, {}, 0);
    ASSERT_EQ(p->transform().childCount(), 1);
    EXPECT_NE(p->transform().GetChild(0).gameObject()->GetComponent<Glow>(), nullptr);
    Destroy(p);
    hw.Step();
    EXPECT_EQ(FindObjectByName("child"), nullptr);
    // A type that can't be assigned in place gives up its kept storage.
    Destroy(InstantiateReused(pinned, {}, 0));
    hw.Step();
    GameObject* q = InstantiateReused(pinned, {}, 0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(&q->GetComponent<Pinned>()->ref, &Pinned::kOne);
    EXPECT_TRUE(q->activeInHierarchy());
}

// A short-lived effect ends on its time, and the next one is made in its storage.
TEST(ReusedCopies, AnEffectMadeForATimeEndsThenAndLendsItsStorageOn) {
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    hw.BuildScene("s", [&] {
        tmpl = NewTemplate("spark");
        tmpl->AddComponent<Glow>();
    });
    GameObject* fx = InstantiateFor(tmpl, {1, 2, 0}, 0.0f, 0.5f);
    ASSERT_NE(fx, nullptr);
    Handle<GameObject> first(fx);
    EXPECT_FLOAT_EQ(fx->transform().position().x, 1.0f);
    hw.StepSeconds(0.4);
    EXPECT_TRUE(first);
    hw.StepSeconds(0.2);
    EXPECT_FALSE(first);
    GameObject* next = InstantiateFor(tmpl, {}, 0.0f, 0.5f);
    EXPECT_EQ(next, fx);  // the same storage, a new object
    EXPECT_FALSE(first);
    EXPECT_EQ(InstantiateFor(nullptr, {}, 0.0f, 1.0f), nullptr);
}

TEST(Templates, LargeTreesCopyWithEveryReferenceIntoTheCopy) {
    struct Link : Behaviour<Link> {
        Handle<GameObject> next;
        void RemapReferences(const CloneMap& m) override { next.Remap(m); }
    };
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    std::vector<GameObject*> parts;
    hw.BuildScene("s", [&] {
        tmpl = NewTemplate("panel");
        for (int i = 0; i < 40; ++i) parts.push_back(NewObject(std::to_string(i), tmpl));
        for (size_t i = 0; i < 40; ++i) parts[i]->AddComponent<Link>()->next = parts[(i * 7 + 3) % 40];
    });
    GameObject* copy = Instantiate(tmpl);
    ASSERT_EQ(copy->transform().childCount(), 40);
    for (int i = 0; i < 40; ++i) {
        GameObject* c = copy->transform().GetChild(i).gameObject();
        GameObject* want = copy->transform().GetChild((i * 7 + 3) % 40).gameObject();
        EXPECT_EQ(c->GetComponent<Link>()->next.Get(), want) << i;
    }
}
