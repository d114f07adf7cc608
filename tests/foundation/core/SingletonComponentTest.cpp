/*
 * Checks how a SingletonComponent type finds, creates and gives up its one instance, with RylTimer
 * and a local Probe that counts its wake calls. Each test builds a scene in its own HeadlessWorld
 * before it calls Instance(), so the result depends on what that scene holds. A lookup takes a
 * copy already placed there, else makes a new object, and a later copy removes itself as it wakes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/core/RylTimer.h"
#include "foundation/core/SingletonComponent.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Probe : SingletonComponent<Probe> {
    int wakes = 0;
    void Awake() override {
        // Counted before the base call, because that call may destroy this object when another
        // instance is already kept.
        ++wakes;
        SingletonComponent<Probe>::Awake();
    }
};
}  // namespace

TEST(SingletonComponent, FirstUseCreatesAnObjectNamedAfterTheType) {
    test::HeadlessWorld hw;
    hw.BuildScene("empty", [] {});
    RylTimer* timer = RylTimer::Instance();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->gameObject()->name, "RylTimer");
    EXPECT_EQ(FindObjectByName("RylTimer"), timer->gameObject());
    EXPECT_EQ(RylTimer::Instance(), timer);  // resolved once, then kept
    EXPECT_EQ(FindObjectsOfType<RylTimer>().size(), 1u);

    EXPECT_EQ(Probe::Instance()->gameObject()->name, "Probe");
}

TEST(SingletonComponent, FindsTheSceneCopyBeforeCreatingOne) {
    test::HeadlessWorld hw;
    Probe* placed = nullptr;
    hw.BuildScene("s", [&] { placed = NewObject("Placed")->AddComponent<Probe>(); });
    EXPECT_EQ(Probe::Instance(), placed);
    EXPECT_EQ(FindObjectByName("Probe"), nullptr);
}

TEST(SingletonComponent, ADuplicateThatWakesDestroysItsOwnObject) {
    test::HeadlessWorld hw;
    Probe* first = nullptr;
    hw.BuildScene("s", [&] { first = NewObject("First")->AddComponent<Probe>(); });
    ASSERT_EQ(Probe::Instance(), first);

    GameObject* dupObj = NewObject("Second");
    Handle<GameObject> dup(dupObj);
    Probe* second = dupObj->AddComponent<Probe>();
    // The scene is already running, so AddComponent wakes the component before it returns and the
    // duplicate is gone by now.
    EXPECT_EQ(second->wakes, 1);
    EXPECT_FALSE(dup);  // destroyed on waking
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(Probe::Instance(), first);
    hw.Step();
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
}

TEST(SingletonComponent, TheInstanceKeepsItsObjectWhenItWakesAfterTheFirstUse) {
    test::HeadlessWorld hw;
    Probe* used = nullptr;
    // Used while the scene is being built, so before its own wake call.
    hw.BuildScene("s", [&] {
        NewObject("Holder")->AddComponent<Probe>();
        // The lookup must find a component that has not woken yet. When it wakes later, it has to
        // recognise itself as the kept instance, not as a duplicate.
        used = Probe::Instance();
    });
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->wakes, 1);
    EXPECT_TRUE(used->IsAlive());
    EXPECT_EQ(Probe::Instance(), used);
}

TEST(SingletonComponent, ReadsEmptyOnceItsSceneIsGoneAndResolvesAgain) {
    test::HeadlessWorld hw;
    hw.BuildScene("a", [] {});
    Probe* inA = Probe::Instance();
    Handle<Probe> old(inA);
    EXPECT_EQ(Probe::StoredInstance(), inA);

    hw.BuildScene("b", [] {});
    EXPECT_FALSE(old);
    // StoredInstance() only reads what is kept; Instance() would create a new Probe here and hide
    // the empty state.
    EXPECT_EQ(Probe::StoredInstance(), nullptr);
    Probe* inB = Probe::Instance();
    ASSERT_NE(inB, nullptr);
    EXPECT_TRUE(inB->IsAlive());
    EXPECT_EQ(inB->gameObject()->name, "Probe");
}
