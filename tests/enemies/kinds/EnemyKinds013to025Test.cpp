/*
 * Plays enemy kinds in small headless run scenes and checks when they move, stop, aim and fire. A
 * case tunes a template, places one unit, steps the simulation and reads the unit's public fields
 * together with the volleys recorded for it. The table test gives each case a new scene, so
 * nothing a case changes in its ship, pause flag or unit is meant to reach the next. Timing checks
 * come in pairs on either side of a limit, with small margins for the length of a frame. The later
 * tests look at the carrier's launches, the capped target draw, and the parts that the game's
 * templates must hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "scenes/gameplay/EnemyData.h"
#include "tests/support/KindFixture.h"

using enemytest::RunScene;
using kindtest::KindTemplate;
using kindtest::Place;
using kindtest::Pos;
using kindtest::Volleys;

namespace {

using Vec = eng::Vector2;
float Dist(Vec a, Vec b) { return Vec::Distance(a, b); }
Vec ShipAt(RunScene& run) { return run.ship->transform().position(); }

// The kind text is shown as a trace with a failure; play gets a scene that is already built and
// must place its own unit.
struct KindCase {
    const char* kind;
    std::function<void(RunScene&)> play;
};

// The hoppers: every target more than 7 from the ship and from the target
// before, 1 s still before each glide, one volley per arrival.
template <class K>
void PlayHopper(RunScene& run) {
    auto* e = Place<K>(run, KindTemplate<K>([](K& k) { k.moveSpeed = k.basicMoveSpeed = 20; k.rotateSpeed = 8; }),
                       {0, 4, 0});
    ASSERT_NE(e, nullptr);
    run.hw.Step(2);
    // endPos is the target of the current glide, and a change in it is how the loop notices an
    // arrival. Two steps have run by now, so the first target is drawn.
    Vec target = e->endPos, before{};
    Vec heldAt = Pos(*e);
    int targets = 1, arrivals = 0;
    float drawnAt = eng::Time::time();
    for (int f = 0; f < 60 * 12; ++f) {
        run.hw.Step();
        // The hold is 1 s, and checking 0.95 s of it leaves three frames of slack at 60 steps a
        // second.
        if (eng::Time::time() - drawnAt < 0.95f) {
            EXPECT_LT(Dist(Pos(*e), heldAt), 1e-3f) << K::kKind << " moved early";
        }
        if (Vec(e->endPos) != target) {
            // The target just left becomes the point where the newest volley must have been fired,
            // within 1 unit, and the point from which the new target must be more than 7 away.
            before = target;
            target = e->endPos;
            ++targets;
            // The still second is measured afresh from each draw, at the place where the unit then
            // stands.
            drawnAt = eng::Time::time();
            heldAt = Pos(*e);
            ASSERT_FALSE(Volleys(*e).empty());
            EXPECT_LE(Dist(Volleys(*e).back().at, before), 1.0f + 1e-3f) << K::kKind;
            EXPECT_GT(Dist(target, ShipAt(run)), 7.0f) << K::kKind;
            EXPECT_GT(Dist(target, before), 7.0f) << K::kKind;
        }
        arrivals = static_cast<int>(Volleys(*e).size());
    }
    EXPECT_GE(targets, 3) << K::kKind;
    // Arriving fires a volley and draws the next target, so the target being flown to has no
    // volley yet: three targets mean two volleys.
    EXPECT_EQ(arrivals, targets - 1) << K::kKind;
}

}  // namespace

TEST(EnemyKinds013to025, EachKindMovesAndFiresByItsRules) {
    const KindCase cases[] = {
        {"Enemy013 closes to stopDistance and fires 1.2 s after its warning",
         [](RunScene& run) {
             eng::GameObject* warn = eng::NewTemplate("Warn");
             auto* e = Place<Enemy013>(run, KindTemplate<Enemy013>([&](Enemy013& k) {
                 k.stopDistance = 6;
                 k.rotateSpeed = 10;
                 k.timeToNextTurn = 2;
                 k.prepareShotFxPrefab = warn;
             }), {0, 8, 0}, 180);
             // The warning object exists just while the shot is being prepared, so its handle
             // turning non-null marks the start of the 1.2 s.
             ASSERT_TRUE(run.hw.StepUntil([&] { return e->prepareShotFx.Get() != nullptr; }, 60 * 10));
             const float warned = eng::Time::time();
             EXPECT_LE(e->distanceBetweenBotAndPlayer, 6.0f);
             ASSERT_TRUE(run.hw.StepUntil([&] { return !Volleys(*e).empty(); }, 120));
             EXPECT_NEAR(Volleys(*e)[0].time - warned, 1.2f, 0.05f);
             // The warning must be gone by the time the volley is out.
             EXPECT_EQ(e->prepareShotFx.Get(), nullptr);
             // 1.9 s is just short of the 2 s in timeToNextTurn, so a second volley here would be
             // too early.
             run.hw.StepSeconds(1.9);
             EXPECT_EQ(Volleys(*e).size(), 1u);  // the next one only timeToNextTurn later
         }},
        {"Enemy014 never fires and glides to its last lock while turning for the next",
         [](RunScene& run) {
             auto* e = Place<Enemy014>(run, KindTemplate<Enemy014>([](Enemy014& k) {
                 k.moveSpeed = k.basicMoveSpeed = 20;
                 k.timeToShot = 0.5f;
                 k.timeToNextTurn = 3.0f;
             }), {6, 6, 0});
             // The lock comes after timeToShot, 0.5 s; at 0.6 s it is taken and the ship has not
             // moved yet.
             run.hw.StepSeconds(0.6);
             const Vec lock = ShipAt(run);
             EXPECT_LT(Dist(e->endPos, lock), 1e-3f);
             // Moving the ship after the lock tells a glide to the locked point apart from a
             // chase.
             run.ship->transform().SetPosition({-8, 2, 0});
             run.hw.StepSeconds(2.0);
             EXPECT_LT(Dist(Pos(*e), lock), 0.3f);  // the lock, not where the ship went
             // 5.6 s after placing, the next lock has been taken, and it must hold the ship's new
             // place.
             run.hw.StepSeconds(3.0);
             EXPECT_TRUE(e->allowMove);
             EXPECT_LT(Dist(e->endPos, {-8, 2}), 1e-3f);
             EXPECT_TRUE(Volleys(*e).empty());
         }},
        {"Enemy015 hops round the ship", PlayHopper<Enemy015>},
        {"Enemy022 hops round the ship from the fixed step", PlayHopper<Enemy022>},
        {"Enemy025 hops across the screen", PlayHopper<Enemy025>},
        {"Enemy017 holds still from its lock to 0.5 s after firing; lines end at +-basicAngle",
         [](RunScene& run) {
             eng::GameObject* tmpl = KindTemplate<Enemy017>([](Enemy017& k) {
                 k.stopDistance = 3;
                 k.timeLife = 1.0f;
                 k.timeToShot = 0.8f;
                 k.rotateSpeed = 6;
             });
             // Three lines let index 2 show that the side goes by even and odd index, not by first
             // and last.
             for (int i = 0; i < 3; ++i) {
                 eng::GameObject* line = eng::NewObject("AimLine", tmpl);
                 line->SetActive(false);
                 tmpl->GetComponent<Enemy017>()->target.emplace_back(line);
             }
             auto* e = Place<Enemy017>(run, tmpl, {5, 6, 0});
             // allowTarget marks the moment of the lock; the position is read then and must hold
             // until 0.5 s after the volley.
             ASSERT_TRUE(run.hw.StepUntil([&] { return e->allowTarget; }, 200));
             const Vec lockedAt = Pos(*e);
             EXPECT_LT(Dist(e->targetPosition, ShipAt(run)), 1e-3f);
             for (auto& h : e->target) EXPECT_TRUE(h->activeSelf());
             ASSERT_TRUE(run.hw.StepUntil([&] { return !Volleys(*e).empty(); }, 120));
             EXPECT_LT(Dist(Pos(*e), lockedAt), 1e-4f);
             // Checked at 0.45 s and again at 0.55 s, on either side of the 0.5 s hold after
             // firing.
             run.hw.StepSeconds(0.45);
             EXPECT_LT(Dist(Pos(*e), lockedAt), 1e-4f);
             EXPECT_FALSE(e->allowMove);
             run.hw.StepSeconds(0.1);
             EXPECT_TRUE(e->allowMove);
             for (size_t k = 0; k < e->target.size(); ++k) {
                 EXPECT_FALSE(e->target[k]->activeSelf());
                 // Even lines end 90 degrees to one side and odd ones to the other: with the unit
                 // at 30, they stand at 120 and -60. DeltaAngle compares them across the 360 wrap.
                 const float want = e->currentBotAngle + (k % 2 == 0 ? 90.0f : -90.0f);
                 EXPECT_NEAR(eng::Mathf::DeltaAngle(e->target[k]->transform().rotation(), want), 0.0f, 1e-3f);
             }
             run.hw.StepSeconds(0.5);
             EXPECT_GT(Dist(Pos(*e), lockedAt), 0.2f);  // approaching again
         }},
        {"Enemy018 starts a new leg every timeLife seconds even when it arrived earlier",
         [](RunScene& run) {
             auto* e = Place<Enemy018>(run, KindTemplate<Enemy018>([](Enemy018& k) {
                 // At speed 60 a leg is over long before its 1 s is up, so a new leg on arrival
                 // would give many more than four.
                 k.moveSpeed = k.basicMoveSpeed = 60;
                 k.timeLife = 1.0f;
                 k.timeToShot = 0.7f;
                 k.timeToNextTurn = 0.5f;
             }), {0, 0, 0});
             int legs = 0;
             Vec start = e->startPos;
             for (int f = 0; f < 60 * 4; ++f) {
                 run.hw.Step();
                 // Each leg begins from a new start point, so a changed startPos counts as one
                 // leg.
                 if (Vec(e->startPos) != start) {
                     start = e->startPos;
                     ++legs;
                 }
             }
             // Four seconds of 1 s legs give three or four, depending on where the first one
             // starts.
             EXPECT_GE(legs, 3);
             EXPECT_LE(legs, 4);
             // Own timer: a volley every timeToShot + timeToNextTurn.
             EXPECT_GE(Volleys(*e).size(), 3u);
             // The volley period is 0.7 + 0.5 = 1.2 s, and 4 / 1.2 is 3.3, so three or four fit.
             EXPECT_LE(Volleys(*e).size(), 4u);
         }},
        {"Enemy019 stops after timeLife visible seconds, fires, leaves, hides and returns",
         [](RunScene& run) {
             auto* e = Place<Enemy019>(run, KindTemplate<Enemy019>([](Enemy019& k) {
                 k.moveSpeed = k.basicMoveSpeed = 8;
                 k.timeLife = 1.0f;
                 k.timeCc = 0.3f;
                 k.timeToShot = 0.5f;
                 k.timeToNextTurn = 1.0f;
                 k.acceleration = 20;
             }), {0, 12, 0}, 180);
             // It starts above the view and flies down; its visible second must pass before
             // allowMove turns false.
             ASSERT_TRUE(run.hw.StepUntil([&] { return !e->allowMove; }, 300));
             const Vec stopped = Pos(*e);
             EXPECT_TRUE(e->isVisible);
             // The shot comes timeCc, 0.3 s, after the stop: none at 0.25 s, one at 0.35 s.
             run.hw.StepSeconds(0.25);
             EXPECT_TRUE(Volleys(*e).empty());
             EXPECT_LT(Dist(Pos(*e), stopped), 1e-4f);
             run.hw.StepSeconds(0.1);
             EXPECT_EQ(Volleys(*e).size(), 1u);
             // allowMove is false in the firing stop as well, so being out of view is what tells
             // the hidden wait from it.
             ASSERT_TRUE(run.hw.StepUntil([&] { return !e->isVisible && !e->allowMove; }, 600));
             EXPECT_FALSE(e->GetComponent<eng::Collider2D>()->enabled());
             // The hidden wait is timeToNextTurn, 1 s. At 1.1 s the unit is already moving again,
             // hence the 0.5 allowed around its starting point.
             run.hw.StepSeconds(1.1);
             EXPECT_LT(Dist(Pos(*e), {0, 12}), 0.5f);
             EXPECT_TRUE(e->GetComponent<eng::Collider2D>()->enabled());
             EXPECT_TRUE(e->allowMove);
         }},
        {"Enemy020 fires only within stopDistance of its point",
         [](RunScene& run) {
             auto* e = Place<Enemy020>(run, KindTemplate<Enemy020>([](Enemy020& k) {
                 k.moveSpeed = k.basicMoveSpeed = 12;
                 k.stopDistance = 0.5f;
                 k.timeToNextTurn = 0.5f;
             }), {0, 0, 0});
             run.hw.StepSeconds(8);
             ASSERT_GE(Volleys(*e).size(), 2u);
             // Each volley carries the point it was meant for. The extra 0.2 is one frame of
             // travel, 12 units a second over 60 frames.
             for (const auto& v : Volleys(*e)) EXPECT_LE(Dist(v.at, v.endPos), 0.5f + 0.2f);
         }},
        {"Enemy021 fires every timeToShot, also while the run is paused",
         [](RunScene& run) {
             auto* e = Place<Enemy021>(run, KindTemplate<Enemy021>([](Enemy021& k) { k.timeToShot = 1.0f; }),
                                       {0, 4, 0});
             run.hw.Step(2);
             // The pause is set after two steps, so nearly all of the three intervals run while it
             // is on.
             run.game->isPausing = true;
             // 3.05 s at one volley a second leaves room for the third and not for a fourth.
             run.hw.StepSeconds(3.05);
             EXPECT_EQ(Volleys(*e).size(), 3u);
         }},
        {"Enemy023 closes in and fires on a timer drawn in [minTime, maxTime]",
         [](RunScene& run) {
             auto* e = Place<Enemy023>(run, KindTemplate<Enemy023>([&](Enemy023& k) {
                 k.stopDistance = 4;
                 k.rotateSpeed = 10;
                 k.repulsiveForce = 20;
                 // The mask comes from the ship's own layer, so that the push toward the ship can
                 // find it.
                 k.playerLayerMask = eng::LayerMask::Of(run.ship->layer);
             }), {0, 8, 0});
             run.hw.StepSeconds(10);
             const auto& v = Volleys(*e);
             // With gaps of at most 2 s, 10 s hold at least four volleys even if the first comes
             // late.
             ASSERT_GE(v.size(), 4u);
             for (size_t i = 1; i < v.size(); ++i) {
                 // The 0.02 is a little more than one frame, since a timer can only be seen to run
                 // out on a frame.
                 EXPECT_GE(v[i].time - v[i - 1].time, 1.0f - 0.02f);
                 EXPECT_LE(v[i].time - v[i - 1].time, 2.0f + 0.02f);
             }
             // Within hitRadius it leans into the ship it faces, past its stopDistance.
             EXPECT_LT(e->distanceBetweenBotAndPlayer, 3.0f);
         }},
    };
    // A failed ASSERT leaves just that case's play function, and the loop goes on to the next case
    // in a new scene.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        RunScene run;
        run.Build(false);
        c.play(run);
    }
}

// The carrier launches walkers at one fixed interval, pause or not; they are
// children (no rewards) on their launch at speed 5; it keeps at most three in play.
TEST(EnemyKinds013to025, Enemy024LaunchesWalkersAtAFixedIntervalWhilePaused) {
    RunScene run;
    run.Build(false);
    eng::GameObject* walker = KindTemplate<Enemy009>();
    auto* e = Place<Enemy024>(run, KindTemplate<Enemy024>([&](Enemy024& k) { k.childPrefab = walker; }), {0, 4, 0});
    // The carrier gets one step before the pause, and its launch interval is read after that step.
    run.hw.Step();
    run.game->isPausing = true;
    const float interval = e->timeToSpawnChild;
    EXPECT_GE(interval, 1.0f);
    EXPECT_LE(interval, 2.0f);
    // Counts the live walkers and, on each call, also checks that all of them are marked as
    // children.
    auto walkers = [&] {
        int n = 0;
        for (Bot* b : run.Live())
            if (auto* w = dynamic_cast<Enemy009*>(b)) {
                EXPECT_TRUE(w->child);
                ++n;
            }
        return n;
    };
    // With the step already taken, this ends about 0.03 s before the first launch; the next 0.1 s
    // goes past it.
    run.hw.StepSeconds(interval - 0.05);
    EXPECT_EQ(walkers(), 0);
    run.hw.StepSeconds(0.1);
    EXPECT_EQ(walkers(), 1);
    run.hw.StepSeconds(interval * 2);
    EXPECT_EQ(walkers(), 3);
    EXPECT_DOUBLE_EQ(e->timeToSpawnChild, interval);  // drawn once
    // At its cap of live walkers it skips launches until one is gone.
    run.hw.StepSeconds(interval * 3);
    EXPECT_EQ(walkers(), Enemy024::kMaxLiveChildren);
    for (Bot* b : run.Live())
        if (dynamic_cast<Enemy009*>(b)) {
            b->TakeDamageOnly({1e7f});
            // Stopping after one kill frees a single place, which one more launch must fill.
            break;
        }
    run.hw.StepSeconds(interval + 0.05);
    EXPECT_EQ(walkers(), Enemy024::kMaxLiveChildren);
}

// On a screen too small for any point 7 units from both the ship and the last
// target, the draw gives up after its cap, logs it, and the hopper goes on.
TEST(EnemyKinds013to025, Enemy025OnATinyScreenStopsDrawingAtTheCap) {
    RunScene run;
    run.Build(false);
    // A half height of 2.5 at 16:9 puts the corners about 5.1 from the centre, where the ship
    // stands, so no point in view is 7 away.
    eng::Camera::main()->orthographicSize = 2.5f;
    run.ship->transform().SetPosition({0, 0, 0});
    // The capture starts before the unit is placed, so that the very first draw is logged into it.
    eng::LogCapture log;
    auto* e = Place<Enemy025>(run, KindTemplate<Enemy025>(), {0, 0, 0});
    run.hw.Step(3);
    EXPECT_GE(log.Count("draw: Enemy025 gave up"), 1);
    run.hw.StepSeconds(3);
    // Giving up on the draw must not remove the hopper.
    EXPECT_FALSE(e->destroyed);
}

// The game's own templates carry what the kinds need.
TEST(EnemyKinds013to025, TemplatesCarryTheirParts) {
    RunScene run;
    run.Build(false);
    auto t = scenes::BuildEnemyTemplates(nullptr);
    // The indexing below goes up to 24, and a template sits at the index of its kind number.
    ASSERT_GE(t.size(), 26u);
    auto* carrier = t[24]->GetComponent<Enemy024>();
    ASSERT_NE(carrier, nullptr);
    // Fatal, because the next line looks inside the prefab.
    ASSERT_NE(carrier->childPrefab.Get(), nullptr);
    EXPECT_NE(carrier->childPrefab->GetComponent<Enemy009>(), nullptr);
    EXPECT_EQ(t[17]->GetComponent<Enemy017>()->target.size(), 2u);
    EXPECT_NE(t[20]->GetComponent<Enemy020>()->tweenRotation.Get(), nullptr);
    EXPECT_NE(t[13]->GetComponent<Enemy013>()->prepareShotFxPrefab.Get(), nullptr);
    EXPECT_EQ(t[14]->GetComponentInChildren<EnemyBulletController>(), nullptr);  // the rammer has no gun
}
