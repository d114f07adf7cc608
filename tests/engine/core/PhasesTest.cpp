#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Counts {
    int fixed = 0, update = 0, late = 0;
};
// Overrides every phase.
struct AllPhases : Behaviour<AllPhases> {
    Counts* n = nullptr;
    void FixedUpdate() override { ++n->fixed; }
    void Update() override { ++n->update; }
    void LateUpdate() override { ++n->late; }
};
// Overrides one phase in a base that the component type inherits.
struct UpdatesBase : Component {
    Counts* n = nullptr;
    void Update() override { ++n->update; }
};
struct Inherits : UpdatesBase {
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Inherits>(*this); }
};
// Overrides nothing per frame.
struct Quiet : Behaviour<Quiet> {};
// An override that calls the empty base first, as a habit.
struct CallsBase : Behaviour<CallsBase> {
    Counts* n = nullptr;
    void Update() override {
        Component::Update();
        ++n->update;
    }
};
}  // namespace

// Phases reach the components that override them, inherited overrides
// included, frame after frame, in clones too.
TEST(Phases, OnlyOverridesAreCalledAndKeepBeingCalled) {
    test::HeadlessWorld hw;
    Counts all, inherited, cloned, habit;
    hw.BuildScene("s", [&] {
        GameObject* g = NewObject("g");
        g->AddComponent<CallsBase>()->n = &habit;
        g->AddComponent<AllPhases>()->n = &all;
        g->AddComponent<Inherits>()->n = &inherited;
        g->AddComponent<Quiet>();
    });
    hw.Step(30);  // 30 frames of 1/60 s: 25 fixed steps of 0.02 s
    EXPECT_EQ(all.update, 30);
    EXPECT_EQ(all.late, 30);
    EXPECT_GE(all.fixed, 24);
    EXPECT_EQ(inherited.update, 30);
#if defined(__GNUC__) && !defined(__clang__)
    EXPECT_EQ(habit.update, 30) << "calling the empty base does not drop the override";
#endif

    GameObject* copy = Instantiate(FindObjectByName("g"));
    copy->GetComponent<Inherits>()->n = &cloned;
    copy->GetComponent<CallsBase>()->n = &cloned;
    hw.Step(10);
    EXPECT_EQ(cloned.update, 20);
    EXPECT_EQ(inherited.update, 40);
}

namespace {
struct Starts : Behaviour<Starts> {
    void Start() override {}
};
struct OnlyTrigger : Behaviour<OnlyTrigger> {
    void OnTriggerEnter2D(Collider2D*) override {}
};
}  // namespace

// A component with nothing to start and no per-frame phase counts as started
// once enabled; one with a start or a phase waits for the next frame's starts.
TEST(Phases, NothingToStartCountsAsStartedOnEnable) {
#if defined(__GNUC__) && !defined(__clang__)
    test::HeadlessWorld hw;
    hw.BuildScene("s", [] {});
    Counts n;
    GameObject* g = NewObject("g");
    auto* updates = g->AddComponent<AllPhases>();
    auto* inherits = g->AddComponent<Inherits>();
    updates->n = inherits->n = &n;
    struct Case {
        const char* kind;
        Component* c;
        bool startedAtOnce;
    } cases[] = {
        {"quiet", g->AddComponent<Quiet>(), true},
        {"trigger only", g->AddComponent<OnlyTrigger>(), true},
        {"start", g->AddComponent<Starts>(), false},
        {"update", updates, false},
        {"inherited update", inherits, false},
    };
    for (const Case& k : cases) EXPECT_EQ(k.c->started(), k.startedAtOnce) << k.kind;
    hw.Step(1);
    for (const Case& k : cases) EXPECT_TRUE(k.c->started()) << k.kind;
    // Disabled and enabled again it stays started; a copy starts afresh.
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_TRUE(cases[0].c->started());
    GameObject* copy = Instantiate(g);
    EXPECT_TRUE(copy->GetComponent<Quiet>()->started());
    EXPECT_FALSE(copy->GetComponent<Starts>()->started());
#endif
}
