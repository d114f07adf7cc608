/*
 * Flies bullets from a pooled template under a registry in a headless world, and checks what ends
 * a flight and in what state an object is taken again. Fire spawns a bullet and registers it; a
 * bare Spawn leaves the bullet unknown to the manager, which some tests use on purpose. Stepping
 * the world drives the bullet's Update, which counts up to timeLife and then destroys or fades it.
 * The static counter of ends tells these endings from the registry's own clearing, and SetUp
 * zeroes it because it outlives each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/save/GameData.h"
#include "shots/RylBullet.h"
#include "shots/RylBulletManager.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
// A bullet that flies up and counts its end-of-life behaviour.
struct TestBullet : RylBullet {
    static inline int ends = 0;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TestBullet>(*this); }
    // Looks the sprite up again at every enable, so a test that wants a bullet without one must
    // clear bulletSr after Fire.
    void OnEnable() override {
        RylBullet::OnEnable();
        bulletSr = GetComponent<SpriteRenderer>();
    }
    void Update() override {
        if (!inFlight()) return;
        timeCount += Time::deltaTime();
        if (timeCount >= timeLife) {
            // timeCount stays past timeLife, so a fading bullet comes through here again each
            // frame until it is no longer in flight.
            if (smoothlyDestroy) SmoothlyDestroy();
            else DestroyIt();
        }
    }
    void DestroyIt() override {
        ++ends;
        RylBullet::DestroyIt();
    }
};

struct RegistryTest : ::testing::Test {
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    RylBulletManager* manager = nullptr;

    void SetUp() override {
        TestBullet::ends = 0;
        hw.BuildScene("s", [&] {
            tmpl = NewTemplate("bullet");
            tmpl->AddComponent<SpriteRenderer>("bullet_player");
            auto* trail = tmpl->AddComponent<TrailRenderer>();
            auto* b = tmpl->AddComponent<TestBullet>();
            b->trailRenderers.push_back(trail);
            b->timeLife = 1;
            manager = NewObject("Bullets")->AddComponent<RylBulletManager>();
        });
        hw.Step();
    }
    TestBullet* Fire() {
        auto* b = RylBullet::Spawn<TestBullet>(tmpl, {}, 0);
        manager->AddBullet(b);
        return b;
    }
    // Walks the slots itself, so that the manager's LiveCount can be checked against an
    // independent count.
    int Live() {
        int n = 0;
        for (auto& s : manager->bulletList) n += manager->IsEmpty(s) ? 0 : 1;
        return n;
    }
};
}  // namespace

TEST_F(RegistryTest, AWaveChangeEndsEveryBulletWithoutItsEndBehaviour) {
    Handle<GameObject> a(Fire()->gameObject());
    Fire();
    Fire();
    ASSERT_EQ(Live(), 3);
    EXPECT_EQ(manager->LiveCount(), 3);
    // The assignment alone must clear the registry: no frame is stepped between it and the checks
    // below.
    GameData::GameWave = 2;
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(manager->LiveCount(), 0);
    EXPECT_TRUE(manager->bulletList.empty());
    EXPECT_EQ(TestBullet::ends, 0);  // no explosion, no split
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->activeSelf());  // back in the pool
    EXPECT_EQ(Pool::Of(tmpl)->available(), 3u);
}

TEST_F(RegistryTest, AnEndedSlotIsReusedAndANewFlightOfItsObjectIsNotEnded) {
    TestBullet* first = Fire();
    Fire();
    Fire();
    first->DestroyIt();
    // Taken again for a flight the registry never saw: its old slot is empty.
    TestBullet* again = RylBullet::Spawn<TestBullet>(tmpl, {}, 0);
    // Three slots with one ended leave two, although the object of the ended slot may be flying
    // again.
    EXPECT_EQ(Live(), 2);
    Fire();  // fills the first ended slot rather than growing the list
    EXPECT_EQ(manager->bulletList.size(), 3u);
    EXPECT_EQ(Live(), 3);

    // The fourth bullet now holds the first slot, so no slot stands for the flight of `again`, and
    // the clear must pass it by.
    manager->RemoveAllBullet();
    EXPECT_TRUE(again->inFlight());  // not registered: flies on
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

TEST_F(RegistryTest, BulletsEndAtTheEndOfTheirLifeAndLeaveTheirSlot) {
    Fire();
    hw.StepSeconds(0.5);
    EXPECT_EQ(manager->LiveCount(), 1);
    // 0.5 s and 0.6 s make 1.1 s, just past the template's life of 1 s.
    hw.StepSeconds(0.6);
    EXPECT_EQ(TestBullet::ends, 1);
    EXPECT_EQ(manager->LiveCount(), 0);
    EXPECT_EQ(Live(), 0);
}

TEST_F(RegistryTest, AFadeEndsOnAlphaWithASpriteAndOnScaleWithout) {
    TestBullet* b = Fire();
    b->smoothlyDestroy = true;
    b->colorDegrease = 6;  // 10 frames of fade after a 1 s life
    // At 6 per second alpha loses 0.1 a frame: about half is left after 5 frames of fade, and the
    // 8 frames stepped next carry it past zero.
    hw.StepSeconds(1.0 + 5.0 / 60.0);
    EXPECT_TRUE(b->inFlight());
    EXPECT_GT(b->color.a, 0.0f);
    hw.Step(8);
    EXPECT_FALSE(b->inFlight());
    EXPECT_LE(b->color.a, 0.0f);

    // Without a sprite: the x scale decides.
    TestBullet* c = Fire();
    c->smoothlyDestroy = true;
    c->bulletSr = nullptr;
    // From a scale of 1, losing 3 per second takes 20 frames. The bullet must still fly 10 frames
    // into the fade and be gone after 15 more.
    c->scaleDegrease = {3, 3, 0};
    c->colorDegrease = 100;  // alpha alone would end it at once
    hw.StepSeconds(1.0 + 10.0 / 60.0);
    EXPECT_TRUE(c->inFlight());
    hw.StepSeconds(0.25);
    EXPECT_FALSE(c->inFlight());
}

TEST_F(RegistryTest, AFadedBulletComesBackWholeFromThePool) {
    TestBullet* b = Fire();
    b->smoothlyDestroy = true;
    b->scaleDegrease = {1, 1, 0};
    b->colorDegrease = 2;
    Handle<GameObject> obj(b->gameObject());
    // 1 s of life and half a second of fade (alpha 1 at 2 per second) fit in these 2 s. By then
    // the scale has shrunk too, so both have something to restore.
    hw.StepSeconds(2.0);
    ASSERT_FALSE(obj->activeSelf());
    TestBullet* again = RylBullet::Spawn<TestBullet>(tmpl, {}, 0);
    // Makes sure the faded object itself came back; a fresh copy would pass the checks below
    // without proving anything.
    ASSERT_EQ(again->gameObject(), obj.Get());
    EXPECT_FLOAT_EQ(again->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(again->GetComponent<SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(again->GetComponent<TrailRenderer>()->positionCount(), 0);
}

TEST_F(RegistryTest, ACopyNotFromThePoolIsDestroyedAtItsEnd) {
    TestBullet* parent = Fire();
    auto* child = parent->CopyAs<TestBullet>({1, 0, 0}, 90);
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->pooled());
    EXPECT_TRUE(parent->pooled());
    manager->AddBullet(child);
    EXPECT_EQ(manager->LiveCount(), 2);
    Handle<GameObject> c(child->gameObject());
    child->DestroyIt();
    // The handle is checked after a full frame, which gives the destruction time to take effect.
    hw.Step();
    EXPECT_FALSE(c);  // destroyed, not handed to a pool
    EXPECT_EQ(manager->LiveCount(), 1);
    manager->RemoveAllBullet();  // the registry's clear destroys copies too
    EXPECT_FALSE(parent->gameObject()->activeSelf());
}

TEST_F(RegistryTest, ARetiringBulletWithPartsEndsAsADestructionAndComesBackFromItsPool) {
    GameObject* beam = nullptr;
    GameObject* gun = nullptr;
    // Replaces the manager from SetUp with one in this scene; the bullets below must be registered
    // with the new one.
    hw.BuildScene("beam", [&] {
        beam = NewTemplate("beam");
        NewObject("glow", beam)->AddComponent<SpriteRenderer>("white");
        beam->AddComponent<TestBullet>()->timeLife = 1;
        gun = NewObject("gun");
        manager = NewObject("Bullets")->AddComponent<RylBulletManager>();
    });
    hw.Step();
    auto* b = RylBullet::SpawnRetiring<TestBullet>(beam, {}, 0, gun);
    ASSERT_NE(b, nullptr);
    manager->AddBullet(b);
    Handle<GameObject> obj(b->gameObject());
    // One handle follows the object and the other its bullet component, because the two must
    // differ after the end: the object lives on, the component handle is empty.
    Handle<TestBullet> h(b);
    ASSERT_EQ(obj->transform().parentObject(), gun);
    hw.StepSeconds(1.5);
    EXPECT_EQ(TestBullet::ends, 1);
    ASSERT_TRUE(obj);  // kept by its pool, inactive, off the gun
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->transform().parentObject(), nullptr);
    EXPECT_FALSE(h);  // handles to its parts end as at a destruction
    EXPECT_EQ(manager->LiveCount(), 0);

    // Counted while the retired beam sits in its pool, so an equal count after the next spawn
    // shows that neither the beam nor its glow was built anew.
    const size_t objects = World::Current()->ObjectCount();
    auto* again = RylBullet::SpawnRetiring<TestBullet>(beam, {}, 0, gun);
    ASSERT_EQ(again->gameObject(), obj.Get());
    EXPECT_EQ(World::Current()->ObjectCount(), objects);
    EXPECT_TRUE(again->pooled());
    EXPECT_EQ(again->transform().parentObject(), gun);
    // Exactly one child: the glow was neither lost nor doubled on the way through the pool.
    ASSERT_EQ(again->transform().childCount(), 1);
    EXPECT_TRUE(again->transform().children()[0]->activeInHierarchy());
}
