// The enemy behaviours placed one at a time in a small run scene (camera of
// half height 10, a ship stand-in, the registry), with the kinds' counting
// emitter.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Tween.h"
#include "foundation/save/DailyQuestData.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/KindFixture.h"

using enemytest::RunScene;

namespace {

// The kinds' template with the steps of these cases: standing still unless a
// case gives a speed, aiming at once, a warning to show.
template <class K>
eng::GameObject* KindTemplate(const std::function<void(K&)>& tune) {
    // The shared values are set first and the case's own tuning last, so a case can override any
    // of them. An empty tune is skipped, because calling an empty std::function throws.
    return kindtest::KindTemplate<K>([&](K& k) {
        k.maxHp = 100;
        k.moveSpeed = k.basicMoveSpeed = 0.0f;
        // Fast enough to face the ship almost at once, so turning time does not blur the timings
        // of the cases.
        k.rotateSpeed = 1000.0f;
        k.playerLayerMask = eng::LayerMask::kAll;
        k.minTime = 2.0f;
        k.maxTime = 3.0f;
        k.timeToShot = 1.0f;
        k.timeToNextTurn = 2.0f;
        k.prepareShotFxPrefab = eng::NewTemplate("Warning");
        if (tune) tune(k);
    });
}

// One kind at a time in a fresh run scene.
struct KindScene {
    RunScene run;
    int stars = 0;

    // The star hook keeps a pointer to this object, so a scene must stay where it was built; the
    // cases take it by reference.
    KindScene() {
        run.Build(false);
        EnemyHooks::Get().dropStar = [this](eng::Vector3, float, float) { ++stars; };
        // One step with the ship alone, before a case places its units.
        run.hw.Step();
    }
    template <class K>
    K* Spawn(eng::Vector2 at, float heading = 0.0f, std::function<void(K&)> tune = {}) {
        // A new template is made for every call, so tuning one unit leaves those placed before it
        // as they were.
        K* k = kindtest::Place<K>(run, KindTemplate<K>(tune), {at.x, at.y, 0}, heading);
        if (k) placed.emplace_back(k);
        return k;
    }
    void Ship(eng::Vector2 at) { run.ship->transform().SetPosition({at.x, at.y, 0}); }
    // The ship stand-in out of reach of rams, for the kinds that fly through it.
    void Untouchable() { run.ship->GetComponent<eng::CircleCollider2D>()->SetEnabled(false); }
    // The volleys of the units still in play.
    int Shots() const {
        // A unit that has left play no longer adds its volleys, so the sum can fall. Cases that
        // compare exact counts need their units alive.
        size_t n = 0;
        for (const auto& h : placed)
            if (const Bot* b = h.Get()) n += kindtest::Volleys(*b).size();
        return static_cast<int>(n);
    }
    // Handles, not pointers: one whose unit is destroyed reads as null and is passed over when
    // shots are counted.
    std::vector<eng::Handle<Bot>> placed;
    void Seconds(double s) { run.hw.StepSeconds(s); }
    // False when the frames run out first; 1200 frames are 20 s at 60 steps a second.
    bool Until(const std::function<bool()>& pred, int frames = 1200) { return run.hw.StepUntil(pred, frames); }
};

eng::Vector2 Pos(const Bot* b) { return b->transform().position(); }
float Now() { return eng::Time::time(); }

// The main path of each kind, as a script of steps and checks.
struct KindCase {
    // Shown as the trace of a failure, so it states the rule under test.
    const char* name;
    std::function<void(KindScene&)> play;
};

}  // namespace

TEST(EnemyKinds, EachKindMovesAndFiresByItsRules) {
    using T = KindScene;
    const KindCase cases[] = {
        {"Enemy000: within its stop distance off screen holds fire and closes in; in reach it warns, "
         "fires 1.2 s later, rests",
         [](T& t) {
             t.Ship({0, 2});
             // The ship is 10 away, below the smallest stop distance of 12, but y = 12 is above
             // the view's edge at 10. Distance alone would let it fire.
             auto* e = t.Spawn<Enemy000>({0, 12});
             t.run.hw.Step(2);
             EXPECT_GE(e->stopDistance, 12.0f);
             EXPECT_LE(e->stopDistance, 18.0f);
             EXPECT_GE(e->moveSpeed, 7.0f);
             EXPECT_LE(e->moveSpeed, 10.0f);
             // The warning's handle turning non-null starts the 1.2 s, and the checks at 1.1 and
             // 1.3 s lie on either side of it.
             ASSERT_TRUE(t.Until([&] { return bool(e->prepareShotFx); }, 300));
             EXPECT_EQ(t.Shots(), 0);
             EXPECT_TRUE(e->isVisible);
             // It must be more than a unit inside the top edge before it warns, not merely
             // visible.
             EXPECT_LT(Pos(e).y, e->halfHeight - 1.0f);
             t.Seconds(1.1);
             EXPECT_EQ(t.Shots(), 0);
             t.Seconds(0.2);
             EXPECT_EQ(t.Shots(), 1);
             EXPECT_FALSE(e->prepareShotFx);
             // Counted from the first warning, this ends at 4.3 s, while the second volley is due
             // at 1.2 + 2 + 1.2 = 4.4 s. The 0.3 s after it goes past that.
             t.Seconds(3.0);  // rest 2 s, then 1.2 s of warning
             EXPECT_EQ(t.Shots(), 1);
             t.Seconds(0.3);
             EXPECT_EQ(t.Shots(), 2);
         }},
        {"Enemy000: thrusts toward the ship while farther than its stop distance",
         [](T& t) {
             t.Ship({0, -9});
             // About 24 units from the ship, beyond the largest stop distance of 18, so it must
             // close in whatever was drawn.
             auto* e = t.Spawn<Enemy000>({16, 9});
             t.run.hw.Step();
             const float d0 = e->distanceBetweenBotAndPlayer;
             t.Seconds(1.5);
             EXPECT_LT(e->distanceBetweenBotAndPlayer, d0 - 1.0f);
             EXPECT_EQ(t.Shots(), 0);
         }},
        {"Enemy002: fires at once on screen within reach, then rests minTime..maxTime",
         [](T& t) {
             t.Ship({0, 0});
             auto* e = t.Spawn<Enemy002>({0, 5});
             // At distance 5 it is inside the smallest reach of 10, so the first volley needs no
             // wait.
             t.run.hw.Step(3);
             EXPECT_GE(e->stopDistance, 10.0f);
             EXPECT_LE(e->stopDistance, 14.0f);
             EXPECT_EQ(t.Shots(), 1);
             EXPECT_GE(e->timeToNextTurn, 2.0f);
             EXPECT_LE(e->timeToNextTurn, 3.0f);
             // 1.9 s is under the shortest rest of 2 s. Another 1.2 s makes 3.1, over the longest
             // rest of 3 but too soon for a third volley.
             t.Seconds(1.9);
             EXPECT_EQ(t.Shots(), 1);
             t.Seconds(1.2);
             EXPECT_EQ(t.Shots(), 2);
         }},
        {"Enemy003: counts only on screen; volleys 2 to 3 s apart, redrawn each time",
         [](T& t) {
             // y = 14 is outside the view, so for four seconds the timer must not move at all.
             auto* e = t.Spawn<Enemy003>({0, 14});
             t.Seconds(4);
             EXPECT_EQ(t.Shots(), 0);
             EXPECT_FLOAT_EQ(e->timeCount, 0.0f);
             e->transform().SetPosition({0, 4, 0});
             // With gaps of at most 3 s, 12 s on screen hold at least four volleys.
             t.Seconds(12);
             ASSERT_GE(t.Shots(), 4);
             const auto& v = kindtest::Volleys(*e);
             for (size_t i = 1; i < v.size(); ++i) {
                 EXPECT_GE(v[i].time - v[i - 1].time, 2.0f - 0.02f);
                 EXPECT_LE(v[i].time - v[i - 1].time, 3.0f + 0.02f);
             }
         }},
        {"Enemy003: always advances on the ship",
         [](T& t) {
             t.Ship({-10, 0});
             auto* e = t.Spawn<Enemy003>({10, 0}, 0, [](Enemy003& k) { k.moveSpeed = k.basicMoveSpeed = 2; });
             t.Seconds(2);
             // Two seconds at speed 2 bring it from x = 10 to x = 6, straight along the line to
             // the ship.
             EXPECT_NEAR(Pos(e).x, 6.0f, 0.2f);
             EXPECT_NEAR(Pos(e).y, 0.0f, 0.2f);
         }},
        {"Enemy004: stops after 2 s on screen; one burst, only with the ship within reach",
         [](T& t) {
             t.Ship({0, -9});
             auto* e = t.Spawn<Enemy004>({0, 6}, 0, [](Enemy004& k) {
                 k.moveSpeed = k.basicMoveSpeed = 1;
                 k.stopDistance = 3;
             });
             // It goes down at 1 unit a second and stops after 2 s, near y = 4. The ship is then
             // about 13 away, far beyond its reach of 3.
             t.Seconds(2.1);
             EXPECT_FALSE(e->allowMove);
             const eng::Vector2 stopped = Pos(e);
             EXPECT_NEAR(stopped.y, 6.0f - 2.0f, 0.1f);
             t.Seconds(1);
             EXPECT_NEAR(Pos(e).y, stopped.y, 1e-4f);
             EXPECT_EQ(t.Shots(), 0);
             // 2 units away is within reach, so the burst comes now, although the unit stopped a
             // second ago.
             t.Ship({stopped.x + 2.0f, stopped.y});
             t.Seconds(1);
             EXPECT_EQ(t.Shots(), 1);
             // Still within reach at 2.5, but the burst has been spent and must not come again.
             t.Ship({stopped.x, stopped.y - 2.5f});
             t.Seconds(1);
             EXPECT_EQ(t.Shots(), 1);
         }},
        {"Enemy004: on the very edge, out of the ship's reach, it does not count its time",
         [](T& t) {
             auto* e = t.Spawn<Enemy004>({17.3f, 0});
             t.Seconds(3);
             EXPECT_TRUE(e->isVisible);
             EXPECT_TRUE(e->allowMove);
             // Being visible is not enough to start the count, so it keeps moving and its timer
             // stays at zero.
             EXPECT_FLOAT_EQ(e->timeCount, 0.0f);
         }},
        {"Enemy004: ramming the ship kills it (with its drop), once",
         [](T& t) {
             t.Ship({0, -9});
             // The pointer is not kept, because the unit is destroyed by the ram.
             t.Spawn<Enemy004>({0, 0});
             t.run.hw.Step(2);
             t.Ship({0, 0});
             // Contact may last over several steps, yet the death must give its star once.
             t.run.hw.Step(3);
             EXPECT_EQ(t.run.registry->LiveCount(), 0);
             EXPECT_EQ(t.stars, 1);
         }},
        {"Enemy006: faces the ship, fires timeToShot then every timeToShot + timeToNextTurn; "
         "the ring stops while it is frozen",
         [](T& t) {
             // The ring turns once in 5 s about the origin and the unit rides on it, so it has to
             // keep turning to face the ship.
             eng::GameObject* ring = eng::NewObject("Ring");
             auto* spin = ring->AddComponent<eng::TweenRotation>();
             spin->to = 360;
             spin->duration = 5;
             spin->style = eng::TweenStyle::Loop;
             t.Ship({0, -6});
             auto* e = t.Spawn<Enemy006>({4, 0});
             e->transform().SetParent(ring);
             // The first volley is due at 1 s and the second at 1 + 1 + 2 = 4 s; the checks fall
             // at 0.9, 1.1 and 4.1 s.
             t.Seconds(0.9);
             EXPECT_EQ(t.Shots(), 0);
             t.Seconds(0.2);
             EXPECT_EQ(t.Shots(), 1);
             t.Seconds(3.0);
             EXPECT_EQ(t.Shots(), 2);
             const eng::Vector2 to = eng::Vector2{0, -6} - Pos(e);
             // The turn is measured as a wrapped difference, so headings of 359 and 1 count as 2
             // degrees apart.
             EXPECT_NEAR(eng::Mathf::DeltaAngle(e->transform().rotation(), eng::Mathf::HeadingOf(to)), 0.0f, 1.0f);
             EXPECT_FLOAT_EQ(spin->duration, 5.0f);
             // Freezing the unit reaches up to its parent: the ring's tween gets a duration of 0,
             // which the check above shows was still 5 before.
             e->isFreezing = true;
             t.run.hw.Step();
             EXPECT_FLOAT_EQ(spin->duration, 0.0f);
         }},
        {"Enemy008: fires every 5 s, off screen too, thrusting at the ship",
         [](T& t) {
             // y = 20 is twice the half height of the view, so the first volley comes from off
             // screen.
             t.Spawn<Enemy008>({0, 20});
             t.Seconds(4.9);
             EXPECT_EQ(t.Shots(), 0);
             t.Seconds(0.2);
             EXPECT_EQ(t.Shots(), 1);
             t.Seconds(5.0);
             EXPECT_EQ(t.Shots(), 2);
         }},
        {"Enemy009: launched as a child it slows from 5 toward 2 for 2 s, then walks at 2 and never fires",
         [](T& t) {
             t.Ship({0, -9});
             auto* e = t.Spawn<Enemy009>({0, 8}, 180, [](Enemy009& k) {
                 k.child = true;
                 k.allowMove = true;
                 // allowMove stands for the launch phase here; it turns false when the launch is
                 // over and walking begins.
                 k.moveSpeed = 5;
                 k.stopDistance = 1;
             });
             t.Seconds(1.0);
             // It loses 1 unit of speed each second, so 5 has become 4.
             EXPECT_NEAR(e->moveSpeed, 4.0f, 0.05f);
             t.Seconds(1.1);
             EXPECT_FALSE(e->allowMove);
             // After 2 s of slowing it would be near 3; the end of the launch sets the speed to
             // exactly 2.
             EXPECT_FLOAT_EQ(e->moveSpeed, 2.0f);
             const float d0 = e->distanceBetweenBotAndPlayer;
             t.Seconds(1.0);
             EXPECT_NEAR(d0 - e->distanceBetweenBotAndPlayer, 2.0f, 0.1f);
             t.Seconds(5.0);
             // Eight seconds have passed, well over its longest interval of 3 s, so a child that
             // could fire would have done so.
             EXPECT_EQ(t.Shots(), 0);
         }},
        {"Enemy009: walks up to its stop distance, fires on drawn intervals, pushes off a close ship",
         [](T& t) {
             t.Ship({0, -9});
             // It starts 29 from the ship and stops at 6; the 23 units between take under 8 s at
             // speed 3, which leaves time to settle.
             auto* e = t.Spawn<Enemy009>({0, 20}, 0, [](Enemy009& k) {
                 k.moveSpeed = k.basicMoveSpeed = 3;
                 k.stopDistance = 6;
                 k.hitRadius = 3;
                 k.repulsiveForce = 40;
             });
             t.Seconds(12);
             EXPECT_NEAR(e->distanceBetweenBotAndPlayer, 6.0f, 0.2f);
             // Intervals of 2 to 3 s put four to six volleys in 12 s, and the lower bound allows
             // for one less.
             EXPECT_GE(t.Shots(), 3);  // off screen too, every 2 to 3 s
             EXPECT_LE(t.Shots(), 6);
             // Two units away is inside its hitRadius of 3, where it is pushed back rather than
             // stopped.
             t.Ship({Pos(e).x, Pos(e).y - 2});
             t.run.hw.Step();
             const float d0 = e->distanceBetweenBotAndPlayer;
             t.Seconds(0.5);
             EXPECT_GT(e->distanceBetweenBotAndPlayer, d0 + 0.5f);
         }},
        {"Enemy010: speeds up, stops timeLife into the screen, fires, leaves, hides and runs again",
         [](T& t) {
             auto* e = t.Spawn<Enemy010>({0, -12}, 0, [](Enemy010& k) {
                 k.moveSpeed = 0;
                 k.basicMoveSpeed = 6;
                 k.acceleration = 3;
                 k.timeLife = 1;
                 k.timeCc = 0.5f;
                 k.timeToShot = 1;
                 k.timeToNextTurn = 2;
             });
             // It starts 2 units below the view with no speed, and timeLife is counted from when
             // it is on screen.
             ASSERT_TRUE(t.Until([&] { return !e->allowMove; }, 600));
             const float stop = Now();
             EXPECT_EQ(t.Shots(), 0);
             ASSERT_TRUE(t.Until([&] { return t.Shots() == 1; }, 120));
             // The wait between stop and shot is timeCc, 0.5 s, and not timeToShot, which is 1
             // here.
             EXPECT_NEAR(Now() - stop, 0.5f, 0.05f);
             ASSERT_TRUE(t.Until([&] { return e->allowMove; }, 120));
             t.Seconds(1.0);  // off again from a standstill
             // One second at an acceleration of 3 gives 3, which shows that the speed began again
             // at zero and not at its old value.
             EXPECT_NEAR(e->moveSpeed, 3.0f, 0.1f);
             // A disabled collider marks the hidden wait, which lasts timeToNextTurn, 2 s.
             ASSERT_TRUE(t.Until([&] { return !e->col->enabled(); }, 1200));
             t.Seconds(2.1);
             EXPECT_TRUE(e->col->enabled());
             // Back at its starting point, and 0.1 s into the new run, so hardly moved yet.
             EXPECT_NEAR(Pos(e).y, -12.0f, 0.2f);
             ASSERT_TRUE(t.Until([&] { return t.Shots() == 2; }, 1200));
         }},
        {"Enemy011: locks the ship's position, fires after 1 s, re-enters far from the ship",
         [](T& t) {
             t.Ship({-14, -7});
             t.Untouchable();
             auto* e = t.Spawn<Enemy011>({12, 7}, 0, [](Enemy011& k) { k.moveSpeed = k.basicMoveSpeed = 8; });
             t.run.hw.Step(2);
             // movePos is the way from the unit to the ship, not a place: -14 - 12 = -26 across
             // and -7 - 7 = -14 down.
             EXPECT_NEAR(e->movePos.x, -26.0f, 1e-3f);
             EXPECT_NEAR(e->movePos.y, -14.0f, 1e-3f);
             t.Seconds(1.0);
             EXPECT_EQ(t.Shots(), 1);
             // Off screen past the ship well before its 6 s are up; then it jumps.
             t.Seconds(5.1);
             EXPECT_EQ(t.Shots(), 1);
             EXPECT_FALSE(e->allowChangePosition);
             EXPECT_EQ(t.run.registry->LiveCount(), 1);
             // A unit that had just flown on along its line would be nearer: 48 units in 6 s end
             // about 18 past the ship.
             EXPECT_GT(eng::Vector2::Distance(Pos(e), {-14, -7}), 24.0f);
             t.Seconds(1.0);
             // The jump starts a new pass, which fires after its own second.
             EXPECT_EQ(t.Shots(), 2);
         }},
        {"Enemy012: appears on an edge, dives at where the ship was, fires timeToShot in, moves on",
         [](T& t) {
             t.Ship({0, 0});
             t.Untouchable();
             // Placed far above the view on purpose: its first steps move it to an edge, so the
             // spawn point must not matter.
             auto* e = t.Spawn<Enemy012>({0, 30}, 0, [](Enemy012& k) { k.moveSpeed = k.basicMoveSpeed = 10; });
             t.run.hw.Step(2);
             const eng::Vector2 at = Pos(e);
             // On a left or right edge x is plus or minus halfWidth, and on a top or bottom edge y
             // is plus or minus halfHeight; one of the two must hold.
             const bool onSide = std::fabs(std::fabs(at.x) - e->halfWidth) < 1e-3f;
             const bool onEnd = std::fabs(std::fabs(at.y) - e->halfHeight) < 1e-3f;
             EXPECT_TRUE(onSide || onEnd);
             // It waits on the edge before the dive, and half a second later it must be on its
             // way.
             EXPECT_FALSE(e->allowMove);
             t.Seconds(0.5);
             EXPECT_TRUE(e->allowMove);
             t.Seconds(1.0);
             EXPECT_EQ(t.Shots(), 1);
             // The dive heads for where the ship was.
             const eng::Vector2 d = Pos(e) - at;
             // The cross product of the path flown and the starting point is near zero when the
             // path runs along the line through the origin, where the ship stands.
             EXPECT_NEAR(d.x * at.y - d.y * at.x, 0.0f, 0.5f);
             // allowMove turning false ends the dive, and the next one, with its own volley,
             // starts from there.
             ASSERT_TRUE(t.Until([&] { return !e->allowMove; }, 600));
             t.Seconds(1.6);
             EXPECT_EQ(t.Shots(), 2);
             EXPECT_EQ(t.run.registry->LiveCount(), 1);
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        T t;
        c.play(t);
        // A failed ASSERT returns from the case's function alone, so the table has to be stopped
        // here.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Every kind that tests the pause flag stands still and holds fire while the
// run is paused; the ring member keeps firing.
TEST(EnemyKinds, ThePauseHoldsEveryKindButTheRingMember) {
    struct Row {
        const char* kind;
        std::function<Bot*(KindScene&)> spawn;
        bool firesThroughPause;
    };
    // At speed 4 a unit that ignored the pause would cover 24 units in 6 s, far more than the
    // 0.001 allowed.
    auto fast = [](auto& k) { k.moveSpeed = k.basicMoveSpeed = 4; };
    const Row rows[] = {
        {"Enemy000", [&](KindScene& s) { return s.Spawn<Enemy000>({0, 5}, 0, {}); }, false},
        {"Enemy002", [&](KindScene& s) { return s.Spawn<Enemy002>({0, 5}, 0, std::function<void(Enemy002&)>(fast)); }, false},
        {"Enemy003", [&](KindScene& s) { return s.Spawn<Enemy003>({0, 5}, 0, std::function<void(Enemy003&)>(fast)); }, false},
        {"Enemy004", [&](KindScene& s) { return s.Spawn<Enemy004>({0, 5}, 0, std::function<void(Enemy004&)>(fast)); }, false},
        {"Enemy006", [&](KindScene& s) { return s.Spawn<Enemy006>({0, 5}, 0, {}); }, true},
        {"Enemy007", [&](KindScene& s) { return s.Spawn<Enemy007>({0, 5}, 0, std::function<void(Enemy007&)>(fast)); }, false},
        {"Enemy008", [&](KindScene& s) { return s.Spawn<Enemy008>({0, 5}, 0, std::function<void(Enemy008&)>(fast)); }, false},
        {"Enemy009", [&](KindScene& s) { return s.Spawn<Enemy009>({0, 5}, 0, std::function<void(Enemy009&)>(fast)); }, false},
        {"Enemy010", [&](KindScene& s) { return s.Spawn<Enemy010>({0, 5}, 0, std::function<void(Enemy010&)>(fast)); }, false},
        {"Enemy011", [&](KindScene& s) { return s.Spawn<Enemy011>({0, 5}, 0, std::function<void(Enemy011&)>(fast)); }, false},
        {"Enemy012", [&](KindScene& s) { return s.Spawn<Enemy012>({0, 5}, 0, std::function<void(Enemy012&)>(fast)); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        KindScene s;
        s.Ship({0, -8});
        // Paused before the unit is placed, so it does not get a single frame of normal play.
        s.run.game->isPausing = true;
        Bot* b = r.spawn(s);
        s.run.hw.Step(2);
        // Read after two steps, so that a place a unit takes up as it starts is not counted as
        // movement.
        const eng::Vector2 at = Pos(b);
        // Longer than the longest interval among these kinds, the 5 s of Enemy008, so a broken
        // pause would show as a volley.
        s.Seconds(6);
        EXPECT_NEAR(eng::Vector2::Distance(Pos(b), at), 0.0f, 1e-3f);
        if (r.firesThroughPause)
            EXPECT_GE(s.Shots(), 1);
        else
            EXPECT_EQ(s.Shots(), 0);
        // Unpaused, each one moves or fires again (a rammer may reach the ship and go).
        const eng::Handle<Bot> unit(b);
        s.run.game->isPausing = false;
        s.Seconds(6);
        // An empty handle counts as activity too, and it is tested first, so a unit that is gone
        // is not looked at.
        EXPECT_TRUE(!unit || s.Shots() > 0 || eng::Vector2::Distance(Pos(unit.Get()), at) > 0.5f);
    }
}

// The kinds in `once` mode leave play off screen through the registry, with no
// death: no star, no kill counted, and the wave is free to end.
TEST(EnemyKinds, OnceModeUnitsLeaveThroughTheRegistryWithoutADeath) {
    struct Row {
        const char* kind;
        std::function<void(KindScene&)> spawn;
        // How long the case may take before the unit must be out of play.
        double seconds;
    };
    const Row rows[] = {
        {"Enemy004 off screen with allowDestroy",
         [](KindScene& s) {
             // Already off screen at y = 14 with allowDestroy set, so a few frames are enough.
             s.Spawn<Enemy004>({0, 14}, 0, [](Enemy004& k) {
                 k.once = true;
                 k.allowDestroy = true;
             });
         },
         0.2},
        {"Enemy010 off screen after its shot",
         [](KindScene& s) {
             // It has to come in from below, stop, fire and leave again, which is why this case
             // gets the longest time.
             s.Spawn<Enemy010>({0, -11}, 0, [](Enemy010& k) {
                 k.once = true;
                 k.moveSpeed = k.basicMoveSpeed = 8;
                 k.acceleration = 20;
                 k.timeLife = 0.5f;
                 k.timeCc = 0.2f;
             });
         },
         12},
        {"Enemy012 off screen after its quick shot",
         [](KindScene& s) {
             s.Spawn<Enemy012>({0, 30}, -90, [](Enemy012& k) {
                 k.once = true;
                 k.tempPosition = {-12, 3, 0};
                 // At speed 8, 8 s cover 64 units, more than the whole width of the view.
                 k.moveSpeed = k.basicMoveSpeed = 8;
             });
         },
         8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        KindScene s;
        // The kill count is global and may hold kills from earlier tests, so it is compared with
        // this reading and not with zero.
        const int killed = DailyQuestData::DestroyBotInOneRun;
        r.spawn(s);
        // Shows that the unit did enter play, without which the zero below would prove nothing.
        EXPECT_EQ(s.run.registry->LiveCount(), 1);
        s.Seconds(r.seconds);
        EXPECT_EQ(s.run.registry->LiveCount(), 0);
        EXPECT_EQ(s.stars, 0);
        EXPECT_EQ(DailyQuestData::DestroyBotInOneRun, killed);
    }
    // Enemy004 in once mode on screen neither moves nor fires, and stays.
    KindScene s;
    // The ship is 2 units away and stopDistance is 5, so reach is not what holds its fire.
    s.Ship({0, 2});
    auto* e = s.Spawn<Enemy004>({0, 4}, 0, [](Enemy004& k) {
        k.once = true;
        k.allowDestroy = true;
        k.moveSpeed = k.basicMoveSpeed = 3;
        k.stopDistance = 5;
    });
    s.Seconds(3);
    EXPECT_NEAR(Pos(e).y, 4.0f, 1e-4f);
    EXPECT_EQ(s.Shots(), 0);
    EXPECT_EQ(s.run.registry->LiveCount(), 1);
}

// Enemy007 comes round from the edge opposite the one it left by once its
// pass has fired; one that never fires is culled beyond the margin.
TEST(EnemyKinds, TheStraightFlyerWrapsAfterItsShotOrIsCulled) {
    {
        KindScene s;  // out at the right edge at x = 20, back at x = -20
        auto* e = s.Spawn<Enemy007>({20, 3}, -90, [](Enemy007& k) {
            k.moveSpeed = k.basicMoveSpeed = 6;
            // Set by hand to stand for a pass that has fired, which is what allows the wrap.
            k.allowCheck = true;
        });
        s.run.hw.Step();
        EXPECT_NEAR(Pos(e).x, -20.1f, 1e-3f);  // moved on its frame, then mirrored
        EXPECT_NEAR(Pos(e).y, 3.0f, 1e-4f);
        // The mirror changes the place but not the heading, so it flies on to the right and
        // crosses the view again.
        EXPECT_NEAR(e->transform().rotation(), -90.0f, 1e-3f);
        // The wrap uses up the permission: without a new volley the next exit is not wrapped.
        EXPECT_FALSE(e->allowCheck);
    }
    {
        KindScene s;  // a whole pass: fires, leaves by the bottom, comes in at the top, fires again
        auto* e = s.Spawn<Enemy007>({4, 12}, 180, [](Enemy007& k) {
            k.moveSpeed = k.basicMoveSpeed = 10;
            k.timeLife = 0.3f;
        });
        ASSERT_TRUE(s.Until([&] { return s.Shots() == 1; }));
        // It leaves by the bottom, where y is below zero, so being out of view with y above zero
        // means that it has come round.
        ASSERT_TRUE(s.Until([&] { return Pos(e).y > 0 && !e->isVisible; }));
        // Leaving by the bottom mirrors y alone, and the column stays as it was.
        EXPECT_NEAR(Pos(e).x, 4.0f, 1e-4f);
        ASSERT_TRUE(s.Until([&] { return s.Shots() == 2; }));
        EXPECT_EQ(s.run.registry->LiveCount(), 1);
    }
    {
        KindScene s;  // heading away off screen, it never fires and is culled
        // Starts above the view and flies up, so it is never on screen to fire and nothing lets it
        // wrap.
        s.Spawn<Enemy007>({0, 12}, 0, [](Enemy007& k) { k.moveSpeed = k.basicMoveSpeed = 8; });
        s.Seconds(4);
        EXPECT_EQ(s.run.registry->LiveCount(), 0);
        EXPECT_EQ(s.Shots(), 0);
        EXPECT_EQ(s.stars, 0);
    }
}

// The re-entry of Enemy011 is drawn far from the ship, and ends on a screen
// where no point of the rectangle is far enough.
TEST(EnemyKinds, TheReentryDrawIsFarFromTheShipAndAlwaysEnds) {
    KindScene s;
    auto* e = s.Spawn<Enemy011>({0, 20});
    // The steps let the unit take its view size, which the bounds below are built from.
    s.run.hw.Step(2);
    // The draw covers the view widened by 3 on each side.
    const float w = e->halfWidth + 3, h = e->halfHeight + 3;
    // With the ship near one corner, the far corner is over 40 away, so points beyond 24 do exist.
    s.Ship({-15, -8});
    // The draw is random, so one good point says little; 200 make a broken distance test very
    // likely to show.
    for (int i = 0; i < 200; ++i) {
        const eng::Vector2 p = e->ReentryPoint();
        EXPECT_GT(eng::Vector2::Distance(p, {-15, -8}), 24.0f);
        EXPECT_LE(std::fabs(p.x), w);
        EXPECT_LE(std::fabs(p.y), h);
    }
    // A screen too small for the distance: the draw gives up on the farthest candidate.
    e->halfWidth = 6;
    // The rectangle is now 9 by 7 in half sizes and its corners are 11.4 from the centre, so 24
    // cannot be met.
    e->halfHeight = 4;
    s.Ship({0, 0});
    const eng::Vector2 p = e->ReentryPoint();
    EXPECT_LE(std::fabs(p.x), 9.0f);
    EXPECT_LE(std::fabs(p.y), 7.0f);
    // Since the farthest candidate is kept, the result lies well out and not at some chance point
    // near the ship.
    EXPECT_GT(eng::Vector2::Distance(p, {0, 0}), 6.0f);
}

// Enemy012 picks each edge about a quarter of the time, on the edge itself.
TEST(EnemyKinds, TheEdgeDiverPicksEachEdgeAlike) {
    KindScene s;
    std::vector<Enemy012*> divers;
    // They all start from the same place, so a spread over the edges can only come from their own
    // draws.
    for (int i = 0; i < 200; ++i) divers.push_back(s.Spawn<Enemy012>({0, 30}));
    s.run.hw.Step(2);
    int side[4] = {};
    for (Enemy012* e : divers) {
        const eng::Vector2 p = Pos(e);
        // The else chain counts a unit in a corner once, under its side edge, so the sum can be
        // compared with 200.
        if (std::fabs(p.x + e->halfWidth) < 1e-3f) ++side[0];
        else if (std::fabs(p.x - e->halfWidth) < 1e-3f) ++side[1];
        else if (std::fabs(p.y + e->halfHeight) < 1e-3f) ++side[2];
        else if (std::fabs(p.y - e->halfHeight) < 1e-3f) ++side[3];
        EXPECT_LE(std::fabs(p.x), e->halfWidth + 1e-3f);
        EXPECT_LE(std::fabs(p.y), e->halfHeight + 1e-3f);
    }
    // Falls short if any unit is off all four edges.
    EXPECT_EQ(side[0] + side[1] + side[2] + side[3], 200);
    for (int k = 0; k < 4; ++k) {
        // The mean is 50 and the spread about 6, so limits of 25 and 75 lie some four spreads away
        // and chance will rarely cross them.
        EXPECT_GT(side[k], 25) << "edge " << k;
        EXPECT_LT(side[k], 75) << "edge " << k;
    }
}
