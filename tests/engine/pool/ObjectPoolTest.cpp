/*
 * Exercises object pooling in a headless world. A scene build makes a template, Spawn hands out
 * copies of it, Return puts them back inactive, and the next Spawn resets a waiting copy to the
 * template's state before handing it out. The tests compare pointers to see reuse, and step the
 * world so that starts, frees, routines and contacts take place. Pools are static state that
 * outlives a world, so they are cleared before and after use.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"

using namespace eng;

namespace {

// A bullet-like component: fields a flight changes, a reference into its own
// tree, and counters of its lifecycle calls.
struct Shot : Behaviour<Shot> {
    float speed = 5.0f;
    int hits = 0;
    Color color = Color::white();
    std::vector<int> hitList;
    Handle<GameObject> trail;  // a child of the shot
    // The counters are pointers so that they survive cloning and resets: each copy gets the
    // template's pointers, so all copies count into the same fixture totals. Null turns a count
    // off.
    int* enables = nullptr;
    int* starts = nullptr;
    std::vector<const Shot*>* started = nullptr;
    int* ticks = nullptr;
    int* booms = nullptr;
    // Moves the handle from the template's child to the matching child of the copy; without it a
    // copy's trail would not point into its own tree.
    void RemapReferences(const CloneMap& map) override { trail.Remap(map); }
    void OnEnable() override {
        if (enables) ++*enables;
    }
    void Start() override {
        if (starts) ++*starts;
        if (started) started->push_back(this);
    }
    // Counts once when first run and once after each frame wait. The loop has no exit, so it ends
    // only by being cancelled from outside.
    Routine Tick() {
        for (;;) {
            if (ticks) ++*ticks;
            co_await NextFrame{};
        }
    }
    void Boom() {
        if (booms) ++*booms;
    }
    // Starts both kinds of pending work, an endless routine and a call half a second away, so that
    // a return in between has one of each to cancel.
    void Fly() {
        StartCoroutine(Tick());
        Invoke("Boom", 0.5f, &Shot::Boom);
    }
};

// The template differs from plain defaults in its tag, its scale of 0.5 and its inactive Spark
// beside an active Trail, so a reset to defaults instead of to the template's state would be
// noticed.
class Pooling : public ::testing::Test {
protected:
    void SetUp() override {
        Pool::Clear();
        hw.BuildScene("s", [&] {
            tmpl = NewTemplate("Shot");
            tmpl->tag = "EnemyProjectile";
            tmpl->transform().localScale = {0.5f, 0.5f, 1};
            GameObject* trail = NewObject("Trail", tmpl);
            GameObject* spark = NewObject("Spark", tmpl);
            spark->SetActive(false);
            auto* s = tmpl->AddComponent<Shot>();
            s->trail = trail;
            s->enables = &enables;
            s->starts = &starts;
            s->ticks = &ticks;
            s->booms = &booms;
            parent = NewObject("Projectiles");
        });
    }
    void TearDown() override { Pool::Clear(); }

    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    GameObject* parent = nullptr;
    int enables = 0, starts = 0, ticks = 0, booms = 0;
};

TEST_F(Pooling, EveryTakeStartsFromTheTemplateState) {
    GameObject* a = Pool::Spawn(tmpl, {1, 2, 0}, 30, parent);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().parentObject(), parent);
    EXPECT_FLOAT_EQ(a->transform().position().x, 1);
    EXPECT_FLOAT_EQ(a->transform().rotation(), 30);
    hw.Step();
    // Both counts come from the single copy; the template holds the same pointers but adds nothing
    // to them.
    EXPECT_EQ(enables, 1);
    EXPECT_EQ(starts, 1);

    // A flight that changes everything.
    Shot* s = a->GetComponent<Shot>();
    EXPECT_EQ(s->trail.Get(), a->transform().Find("Trail")->gameObject()) << "points into the copy";
    s->speed = 99;
    s->hits = 7;
    s->color = Color(1, 0, 0, 0.1f);
    s->hitList = {1, 2, 3};
    a->tag = "Changed";
    a->transform().localScale = {0.01f, 0.01f, 1};
    a->transform().Find("Trail")->gameObject()->SetActive(false);
    a->transform().Find("Trail")->localScale = {3, 3, 3};
    a->transform().Find("Spark")->gameObject()->SetActive(true);
    // Kept to show that the next take ends handles to the last flight's component, even though the
    // object itself is the same one.
    Handle<Shot> oldShot(s);
    Pool::Return(a);
    EXPECT_FALSE(a->activeSelf());

    GameObject* b = Pool::Spawn(tmpl, {-4, 0, 0}, 0);
    ASSERT_EQ(b, a) << "the copy is reused";
    EXPECT_FALSE(oldShot) << "the old state is gone";
    Shot* t = b->GetComponent<Shot>();
    EXPECT_FLOAT_EQ(t->speed, 5);
    EXPECT_EQ(t->hits, 0);
    EXPECT_EQ(t->color, Color::white());
    EXPECT_TRUE(t->hitList.empty());
    EXPECT_EQ(t->trail.Get(), b->transform().Find("Trail")->gameObject());
    EXPECT_EQ(b->tag, "EnemyProjectile");
    EXPECT_EQ(b->transform().localScale, (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(b->transform().parentObject(), nullptr);
    EXPECT_FLOAT_EQ(b->transform().position().x, -4);
    EXPECT_TRUE(b->transform().Find("Trail")->gameObject()->activeInHierarchy());
    // Trail was built with no scale of its own, so its template value is one; the 0.5 belongs to
    // the root alone.
    EXPECT_EQ(b->transform().Find("Trail")->localScale, Vector3::one());
    EXPECT_FALSE(b->transform().Find("Spark")->gameObject()->activeSelf());
    // It wakes, is enabled and starts as a new copy would.
    EXPECT_EQ(enables, 2);
    hw.Step();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Pool::Of(tmpl)->size(), 1u);
}

TEST_F(Pooling, ReturnCancelsRoutinesAndDelayedCalls) {
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    hw.Step();
    a->GetComponent<Shot>()->Fly();
    hw.Step(3);
    // Three steps fall short of the half second, so Tick has counted while Boom is still pending.
    // The full second stepped after the return would be long enough for both to show up.
    int ticked = ticks;
    EXPECT_GT(ticked, 0);
    EXPECT_TRUE(a->GetComponent<Shot>()->IsInvoking("Boom"));
    Pool::Return(a);
    EXPECT_FALSE(a->GetComponent<Shot>()->IsInvoking("Boom"));
    hw.StepSeconds(1.0);
    EXPECT_EQ(ticks, ticked);
    EXPECT_EQ(booms, 0);
    // Taken again, nothing of the last flight runs on.
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    ASSERT_EQ(b, a);
    hw.StepSeconds(1.0);
    EXPECT_EQ(ticks, ticked);
    EXPECT_EQ(booms, 0);
}

// A copy back and out again before its start starts once, in the place of
// its last take, as a fresh copy made then would.
TEST_F(Pooling, ACopyTakenAgainBeforeItsStartStartsOnceInItsNewPlace) {
    std::vector<const Shot*> order;
    // Set on the template before the first take, because the copies get the pointer from there.
    tmpl->GetComponent<Shot>()->started = &order;
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    Pool::Return(a);
    ASSERT_EQ(Pool::Spawn(tmpl, {}, 0), a);
    hw.Step();
    // Copy a was made first, but its second take comes after b's, so b starts before it. Three
    // takes give two starts, since the first take of a ended before any step.
    EXPECT_EQ(order, (std::vector<const Shot*>{b->GetComponent<Shot>(), a->GetComponent<Shot>()}));
    EXPECT_EQ(starts, 2);
}

TEST_F(Pooling, ReturningTwiceIsHarmless) {
    LogCapture logs;
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    Pool::Return(a);
    Pool::Return(a);
    EXPECT_FALSE(a->destroyed());
    // The second return must not queue the copy again: with two entries for a, the next two takes
    // would hand out the same object twice.
    EXPECT_EQ(Pool::Of(tmpl)->available(), 1u);
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    GameObject* c = Pool::Spawn(tmpl, {}, 0);
    EXPECT_EQ(b, a);
    EXPECT_NE(c, a) << "the pool grows once its one copy is out";
    EXPECT_EQ(Pool::Of(tmpl)->size(), 2u);
    EXPECT_FALSE(logs.Contains("not taken from a pool"));
}

TEST_F(Pooling, ReturningAForeignObjectDestroysIt) {
    LogCapture logs;
    GameObject* stray = NewObject("stray");
    // With no pool to go back to, the object is destroyed instead and the log names it. It reads
    // as destroyed at once, before any step.
    Pool::Return(stray);
    EXPECT_TRUE(stray->destroyed());
    EXPECT_TRUE(logs.Contains("'stray' was not taken from a pool"));
    // A live object's child is not the pool's either.
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    GameObject* trail = a->transform().Find("Trail")->gameObject();
    Pool::Return(trail);
    EXPECT_TRUE(trail->destroyed());
    hw.Step();
}

TEST_F(Pooling, PooledObjectDestroyedByMistakeIsDropped) {
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    Destroy(a);
    Pool::Return(a);  // marked, not yet freed: ignored
    Pool::Return(b);
    Destroy(b);  // destroyed while waiting in the pool
    hw.Step();   // both freed
    // Neither the copy destroyed while out nor the one destroyed while waiting is counted any
    // more, so the next take has to make a new one and the size becomes one.
    EXPECT_EQ(Pool::Of(tmpl)->size(), 0u);
    GameObject* c = Pool::Spawn(tmpl, {}, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_EQ(Pool::Of(tmpl)->size(), 1u);
    hw.Step();
}

TEST_F(Pooling, CopyWhoseTreeChangedIsMadeAnew) {
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    NewObject("extra", a);
    Destroy(a->transform().Find("Spark")->gameObject());
    Pool::Return(a);
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    ASSERT_NE(b, nullptr);
    // The count alone proves little: the changed copy, with Spark destroyed and extra added, would
    // also end up with two children. The two lookups by name tell the trees apart.
    EXPECT_EQ(b->transform().childCount(), 2);
    EXPECT_NE(b->transform().Find("Spark"), nullptr);
    EXPECT_EQ(b->transform().Find("extra"), nullptr);
    hw.Step();
    EXPECT_EQ(Pool::Of(tmpl)->size(), 1u);
}

TEST_F(Pooling, MissingTemplateGivesNothing) {
    LogCapture logs;
    EXPECT_EQ(Pool::Spawn(nullptr, {}, 0), nullptr);
    EXPECT_TRUE(logs.Contains("missing template"));
    // Passes simply by coming back; a null object is accepted.
    Pool::Return(nullptr);
}

// A pooled trigger leaves its contacts when it goes back, and takes none along.
TEST(PoolPhysics, ReturnedTriggerExitsAndStartsCleanAtItsNextPlace) {
    Pool::Clear();
    test::HeadlessWorld hw;
    test::WithPhysics phys(hw);
    std::vector<std::string> log;
    GameObject* tmpl = nullptr;
    hw.BuildScene("s", [&] {
        test::MakeCircle("Enemy", {0, 0}, 0.5f, false, &log);
        tmpl = NewTemplate("Bullet");
        tmpl->AddComponent<CircleCollider2D>(0.1f)->isTrigger = true;
        tmpl->AddComponent<Rigidbody2D>();
    });
    // At 0.2 and later at -0.2 the bullet overlaps the enemy at the origin; at 5 it is clear of
    // it.
    GameObject* b = Pool::Spawn(tmpl, {0.2f, 0, 0}, 0);
    hw.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Enemy enter:Bullet"}));
    Pool::Return(b);
    // Checked with no step in between, so the exit has to be delivered inside Return.
    EXPECT_EQ(log.back(), "Enemy exit:Bullet");
    EXPECT_EQ(Pool::Spawn(tmpl, {5, 0, 0}, 0), b);
    hw.Step(2);
    // Still one enter and one exit: the take at 5 brought no contact along from the old place. The
    // two colliders are the enemy's and the reused bullet's.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(phys->ColliderCount(), 2u);
    Pool::Return(b);
    EXPECT_EQ(Pool::Spawn(tmpl, {-0.2f, 0, 0}, 0), b);
    hw.Step(2);
    EXPECT_EQ(log.back(), "Enemy enter:Bullet");
    Pool::Clear();
}

}  // namespace

TEST(PoolStorage, GrowthTakesTheStorageOfEndedSplitCopies) {
    struct Bolt : Behaviour<Bolt> {
        float speed = 5;
    };
    Pool::Clear();
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    hw.BuildScene("s", [&] {
        tmpl = NewTemplate("Bolt");
        tmpl->AddComponent<Bolt>();
    });
    GameObject* live = Pool::Spawn(tmpl, {}, 0);
    // Differs from the template's 5, so a 9 in the piece shows it was cloned from the live object,
    // and a 5 in the grown copy shows it came from the template.
    live->GetComponent<Bolt>()->speed = 9;
    GameObject* piece = InstantiateReused(live, {1, 0, 0}, 0);  // a split copy: not the pool's
    EXPECT_FLOAT_EQ(piece->GetComponent<Bolt>()->speed, 9.0f);
    // The grown copy will have the same address as the piece, so comparing pointers cannot tell
    // the two objects apart. This handle can: it reads null once the piece has ended.
    Handle<GameObject> ended(piece);
    Pool::Return(piece);  // destroyed, its storage kept
    hw.Step();
    GameObject* grown = Pool::Spawn(tmpl, {2, 0, 0}, 0);
    EXPECT_EQ(grown, piece);  // the pool grew into the ended copy's storage...
    EXPECT_EQ(ended.Get(), nullptr);  // ...as a new object, from the template's state
    EXPECT_FLOAT_EQ(grown->GetComponent<Bolt>()->speed, 5.0f);
    ObjectPool* pool = Pool::Of(tmpl);
    // Counts live and grown; the piece did not belong to the pool while it lived.
    EXPECT_EQ(pool->size(), 2u);
    Pool::Return(grown);
    Pool::Return(live);
    EXPECT_EQ(pool->available(), 2u);
    EXPECT_TRUE(grown->IsAlive());
    EXPECT_FALSE(grown->activeInHierarchy());
    Pool::Clear();
}

// Pools outlive worlds: copies out or waiting when their world ends are gone
// from their pool, destroyed or not, and the pool is safe to count and clear.
TEST(PoolWorld, CopiesEndWithTheirWorld) {
    struct Bolt : Behaviour<Bolt> {};
    Pool::Clear();
    // Declared outside the block so that it can be asked after the world has ended. It is looked
    // up inside, while the template still exists.
    ObjectPool* pool = nullptr;
    {
        test::HeadlessWorld hw;
        GameObject* tmpl = nullptr;
        hw.BuildScene("s", [&] {
            tmpl = NewTemplate("Bolt");
            tmpl->AddComponent<Bolt>();
        });
        GameObject* out = Pool::Spawn(tmpl, {}, 0);
        GameObject* back = Pool::Spawn(tmpl, {}, 0);
        GameObject* destroyed = Pool::Spawn(tmpl, {}, 0);
        Pool::Return(back);
        Pool::Return(destroyed);
        Destroy(destroyed);  // marked, never freed before the world ends
        pool = Pool::Of(tmpl);
        // Three copies were taken, but the destroyed one drops out of the count at once, with no
        // step run. That leaves out and back, of which only back is available.
        EXPECT_EQ(pool->size(), 2u);
        EXPECT_EQ(pool->available(), 1u);
        EXPECT_TRUE(Pool::Owns(out));
    }
    EXPECT_EQ(pool->size(), 0u);
    EXPECT_EQ(pool->available(), 0u);
    EXPECT_EQ(Pool::CopyCount(), 0u);
    Pool::Clear();
}
