/*
 * Pins down when components are woken, enabled, started, updated, disabled and destroyed, and what
 * handles, lookups, transforms and clones show at those moments. Recording components append
 * "id:call" to one global list, which a test drains and compares with the exact sequence it
 * expects. Some calls arrive inside the operation that causes them, others only when a frame is
 * stepped, so where a test drains the list is part of what it checks. Since the list is shared by
 * the tests, leftovers must be dropped before the part being measured.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
std::vector<std::string> g_calls;

// Logs each callback under its id. The id is an ordinary field, so a clone logs under the same
// name as its source.
struct Recorder : Behaviour<Recorder> {
    std::string id;
    explicit Recorder(std::string i = "") : id(std::move(i)) {}
    void Rec(const char* what) { g_calls.push_back(id + ":" + what); }
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override { Rec("Update"); }
    void LateUpdate() override { Rec("LateUpdate"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    void OnApplicationQuit() override { Rec("Quit"); }
};

// Spawns another recorder from its first update.
struct Spawner : Behaviour<Spawner> {
    // Without this guard every further frame would add another "late" object and spoil the second
    // frame's expected list.
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        NewObject("late")->AddComponent<Recorder>("late");
    }
};

// Empties the list as it returns it, so each comparison sees only the calls made since the
// previous one.
std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
using V = std::vector<std::string>;
}  // namespace

TEST(Lifecycle, SceneLoadWakesAndEnablesAllBeforeAnyStart) {
    test::HeadlessWorld hw;
    g_calls.clear();
    hw.BuildScene("s", [] {
        NewObject("a")->AddComponent<Recorder>("a");
        NewObject("b")->AddComponent<Recorder>("b");
    });
    // Building the scene already wakes and enables, object by object; the starts wait for the
    // first step.
    EXPECT_EQ(Take(), (V{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    hw.Step();
    EXPECT_EQ(Take(), (V{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST(Lifecycle, ObjectMadeDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    test::HeadlessWorld hw;
    hw.BuildScene("s", [] { NewObject("spawner")->AddComponent<Spawner>(); });
    g_calls.clear();
    hw.Step();
    // The new object is woken inside AddComponent, but gets no LateUpdate in the frame that made
    // it, since it has not started yet.
    EXPECT_EQ(Take(), (V{"late:Awake", "late:OnEnable"}));
    hw.Step();
    EXPECT_EQ(Take(), (V{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(Lifecycle, ActivateDeactivateAndDestroy) {
    test::HeadlessWorld hw;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    hw.BuildScene("s", [&] {
        parent = NewObject("p");
        child = NewObject("c", parent);
        child->AddComponent<Recorder>("c");
    });
    hw.Step();
    Take();
    // Only the parent is switched off; the child's component is disabled within this call, without
    // a frame passing.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (V{"c:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    hw.Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // Coming back brings OnEnable alone: a component is not woken a second time.
    EXPECT_EQ(Take(), (V{"c:OnEnable"}));
    child->GetComponent<Recorder>()->SetEnabled(false);
    child->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Take(), (V{"c:OnDisable", "c:OnEnable"}));

    // Taken before the parent is destroyed, since the raw child pointer can't tell whether its
    // object has ended.
    Handle<GameObject> hc(child);
    Destroy(parent);
    EXPECT_EQ(Take(), (V{"c:OnDisable", "c:OnDestroy"}));
    EXPECT_FALSE(hc);
    Destroy(parent);  // harmless twice
    hw.Step();
    EXPECT_TRUE(Take().empty());
}

TEST(Lifecycle, DestroyedInUpdateGetsNoFurtherCallsThatFrame) {
    struct Killer : Behaviour<Killer> {
        Handle<GameObject> victim;
        void Update() override { Destroy(victim.Get()); }
    };
    test::HeadlessWorld hw;
    hw.BuildScene("s", [] {
        auto* v = NewObject("v");
        auto* k = NewObject("k")->AddComponent<Killer>();
        k->victim = v;
        // Added after the killer, so the killer's update comes first: v gets its Start, then is
        // destroyed before its own Update.
        v->AddComponent<Recorder>("v");
    });
    Take();
    hw.Step();
    EXPECT_EQ(Take(), (V{"v:Start", "v:OnDisable", "v:OnDestroy"}));
}

// Starts wait in a queue: one whose component is destroyed first, before the
// frame or by an earlier start, never runs, and the others keep their order.
TEST(Lifecycle, AQueuedStartEndsWithItsComponentAndTheRestKeepTheirOrder) {
    struct StartKiller : Behaviour<StartKiller> {
        Handle<GameObject> victim;
        void Start() override { Destroy(victim.Get()); }
    };
    test::HeadlessWorld hw;
    GameObject* early = nullptr;
    // The starts queue up as a, k, v, d, e. Destroying d before the frame and v from k's start
    // leaves a, k and e to run, in that order.
    hw.BuildScene("s", [&] {
        NewObject("a")->AddComponent<Recorder>("a");
        auto* k = NewObject("k")->AddComponent<StartKiller>();
        k->victim = NewObject("v");
        k->victim->AddComponent<Recorder>("v");
        early = NewObject("d");
        early->AddComponent<Recorder>("d");
        NewObject("e")->AddComponent<Recorder>("e");
    });
    Destroy(early);
    // Drops the wake calls and also d's OnDisable and OnDestroy, which came at once with its
    // destruction.
    Take();
    hw.Step();
    EXPECT_EQ(Take(), (V{"a:Start", "v:OnDisable", "v:OnDestroy", "e:Start", "a:Update", "e:Update",
                         "a:LateUpdate", "e:LateUpdate"}));
}

TEST(Lifecycle, ApplicationQuitReachesEveryComponent) {
    test::HeadlessWorld hw;
    hw.BuildScene("s", [] {
        NewObject("a")->AddComponent<Recorder>("a");
        auto* b = NewObject("b");
        // Disabled on purpose: the quit call must reach it although it gets no updates.
        b->AddComponent<Recorder>("b")->SetEnabled(false);
    });
    hw.Step();
    Take();
    hw.world().Quit();
    EXPECT_EQ(Take(), (V{"a:Quit", "b:Quit"}));
}

TEST(Lifecycle, AddComponentOnLiveObjectWakesAtOnceAndInactiveWaits) {
    test::HeadlessWorld hw;
    hw.BuildScene("s", [] {});
    auto* g = NewObject("g");
    g->AddComponent<Recorder>("g");
    EXPECT_EQ(Take(), (V{"g:Awake", "g:OnEnable"}));
    auto* off = NewObject("off");
    // Switched off while still empty, so the component added next has never been awake. Its Awake
    // is put off until the object is first activated.
    off->SetActive(false);
    off->AddComponent<Recorder>("off");
    EXPECT_TRUE(Take().empty());
    off->SetActive(true);
    EXPECT_EQ(Take(), (V{"off:Awake", "off:OnEnable"}));
}

namespace {
// Sets the static handle and never clears it, so an empty reading after destruction comes from the
// handle itself.
struct Single : Behaviour<Single> {
    static inline Handle<Single> Instance;
    void Awake() override { Instance = this; }
};
}  // namespace

TEST(Handles, ReadEmptyAtOnceIncludingStaticInstance) {
    test::HeadlessWorld hw;
    hw.BuildScene("s", [] { NewObject("single")->AddComponent<Single>(); });
    ASSERT_TRUE(Single::Instance);
    Handle<GameObject> obj(Single::Instance->gameObject());
    Destroy(Single::Instance->gameObject());
    EXPECT_FALSE(Single::Instance);
    EXPECT_FALSE(obj);
    EXPECT_EQ(Single::Instance.Get(), nullptr);
    // Checked again after a full frame, so the handle stays empty once the destroyed object has
    // been cleaned up.
    hw.Step();
    EXPECT_FALSE(Single::Instance);
}

TEST(Lookups, SelfChildrenParentsTypeAndTag) {
    struct A : Behaviour<A> {};
    struct B : Behaviour<B> {};
    test::HeadlessWorld hw;
    GameObject *root = nullptr, *kid = nullptr;
    hw.BuildScene("s", [&] {
        root = NewObject("root");
        root->AddComponent<A>();
        kid = NewObject("kid", root);
        kid->tag = "Enemy";
        kid->AddComponent<B>();
        auto* hidden = NewObject("hidden", root);
        hidden->AddComponent<B>();
        // Inactive objects are left out of the lookups below unless true is passed: one B is found
        // without it, two with it.
        hidden->SetActive(false);
    });
    EXPECT_EQ(root->GetComponentInChildren<B>()->gameObject(), kid);
    EXPECT_EQ(root->GetComponentsInChildren<B>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<B>(true).size(), 2u);
    // The kid has no A itself, so the search climbs to the root.
    EXPECT_EQ(kid->GetComponentInParent<A>()->gameObject(), root);
    EXPECT_EQ(FindWithTag("Enemy"), kid);
    EXPECT_EQ(FindObjectOfType<A>()->gameObject(), root);
    EXPECT_EQ(FindObjectsOfType<B>().size(), 1u);
    EXPECT_EQ(root->transform().Find("kid")->gameObject(), kid);
    EXPECT_EQ(FindObjectByName("hidden"), nullptr);
}

TEST(Transform, WorldValuesThroughParent) {
    test::HeadlessWorld hw;
    hw.BuildScene("s", [] {});
    auto* p = NewObject("p");
    p->transform().localPosition = {10, 0, 0};
    p->transform().localRotation = 90;  // counter-clockwise
    p->transform().localScale = {2, 2, 1};
    auto* c = NewObject("c", p);
    c->transform().localPosition = {0, 1, 0};
    // Scale, then rotate, then move: (0, 1) becomes (0, 2), a quarter turn makes it (-2, 0), and
    // adding (10, 0) gives (8, 0).
    Vector3 w = c->transform().position();
    EXPECT_NEAR(w.x, 8.0f, 1e-5);
    EXPECT_NEAR(w.y, 0.0f, 1e-5);
    // The way back: (10, 4) less (10, 0) is (0, 4), turned back by 90 degrees it is (4, 0), and
    // halved (2, 0).
    c->transform().SetPosition({10, 4, 0});
    EXPECT_NEAR(c->transform().localPosition.x, 2.0f, 1e-5);
    EXPECT_NEAR(c->transform().localPosition.y, 0.0f, 1e-5);
    // Leaving the parent keeps the world position, and the parent's scale of 2 moves into the
    // local scale.
    c->transform().SetParent(nullptr);
    EXPECT_NEAR(c->transform().position().x, 10.0f, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 4.0f, 1e-5);
    EXPECT_NEAR(c->transform().localScale.x, 2.0f, 1e-5);
    // The local up (0, 1) turned by 90 degrees counter-clockwise is (-1, 0).
    Vector2 up = p->transform().up();
    EXPECT_NEAR(up.x, -1.0f, 1e-5);
}

TEST(Templates, CloneIsFreshWithReferencesIntoTheCopy) {
    // Holds one handle into its own tree and one out of it. Both go through the same remapping:
    // the first must then lead to the copy's child, while the second, whose target was not cloned,
    // keeps its target.
    struct Part : Behaviour<Part> {
        int hp = 5;
        Handle<GameObject> muzzle;
        Handle<GameObject> outside;
        void RemapReferences(const CloneMap& m) override {
            muzzle.Remap(m);
            outside.Remap(m);
        }
    };
    test::HeadlessWorld hw;
    GameObject *tmpl = nullptr, *target = nullptr;
    hw.BuildScene("s", [&] {
        target = NewObject("target");
        tmpl = NewTemplate("ship");
        auto* m = NewObject("muzzle", tmpl);
        auto* part = tmpl->AddComponent<Recorder>("tmpl");
        (void)part;
        auto* p = tmpl->AddComponent<Part>();
        p->muzzle = m;
        p->outside = target;
    });
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_EQ(FindObjectByName("ship"), nullptr);
    Take();
    hw.Step();
    EXPECT_TRUE(Take().empty());  // a template is never woken or updated

    GameObject* a = Instantiate(tmpl, Vector3{3, 4, 0}, 45.0f);
    // Instantiating wakes the clone at once, under the id copied from the template.
    EXPECT_EQ(Take(), (V{"tmpl:Awake", "tmpl:OnEnable"}));
    auto* pa = a->GetComponent<Part>();
    EXPECT_EQ(pa->muzzle.Get(), a->transform().Find("muzzle")->gameObject());
    EXPECT_EQ(pa->outside.Get(), target);
    EXPECT_FLOAT_EQ(a->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(a->transform().rotation(), 45.0f);

    pa->hp = 1;
    GameObject* b = Instantiate(a);  // a live clone carries current fields
    EXPECT_EQ(b->GetComponent<Part>()->hp, 1);
    // Changing the live clone left the template alone, so a new copy still starts with 5.
    EXPECT_EQ(Instantiate(tmpl)->GetComponent<Part>()->hp, 5);
}
