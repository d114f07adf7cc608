#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/Log.h"
#include "engine/ui/Tween.h"
#include "enemies/groups/RotateWave.h"
#include "enemies/groups/SinWave.h"
#include "tests/support/KindFixture.h"

using enemytest::RunScene;
using kindtest::KindTemplate;
using kindtest::Place;
using kindtest::Pos;
using kindtest::Volleys;

namespace {

eng::GameObject* HideTemplate(float stopDistance) {
    return KindTemplate<EnemyRandomHide>([stopDistance](EnemyRandomHide& k) {
        k.stopDistance = stopDistance;
        k.timeToUnHide = 0.5f;
        k.appearFx = eng::NewTemplate("Appear");
        k.disappearFx = eng::NewTemplate("Vanish");
        k.GetComponent<eng::Collider2D>()->SetEnabled(false);
    });
}

bool Hittable(const Bot& b) { return b.GetComponent<eng::Collider2D>()->enabled(); }

}  // namespace

// The teleport cycle: first at its spawn point, later never within
// stopDistance of the ship; 0.3 s of effect before it shows, a volley
// timeToShot later, 2-3 s on show, 0.3 s of effect, hidden and unhittable.
TEST(EnemyVariants, RandomHideCycle) {
    RunScene run;
    run.Build(false);
    const eng::Vector2 ship = run.ship->transform().position();
    auto* e = Place<EnemyRandomHide>(run, HideTemplate(8.0f), {3, 3, 0});
    run.hw.Step(2);
    EXPECT_FALSE(Hittable(*e));
    EXPECT_NE(e->gofx.Get(), nullptr);  // the appear effect
    run.hw.StepSeconds(0.3);
    EXPECT_TRUE(Hittable(*e));
    EXPECT_LT(eng::Vector2::Distance(Pos(*e), {3, 3}), 1e-4f);

    struct Show { float from, to, volley; eng::Vector2 at; };
    std::vector<Show> shows;
    bool was = true;
    shows.push_back({eng::Time::time(), -1, -1, Pos(*e)});
    for (int f = 0; f < 60 * 30; ++f) {
        run.hw.Step();
        const bool now = Hittable(*e);
        if (now && !was) shows.push_back({eng::Time::time(), -1, -1, Pos(*e)});
        if (!now && was) shows.back().to = eng::Time::time();
        was = now;
        const auto& v = Volleys(*e);
        if (!v.empty() && shows.back().volley < 0 && v.back().time >= shows.back().from) shows.back().volley = v.back().time;
    }
    ASSERT_GE(shows.size(), 4u);
    for (size_t i = 1; i < shows.size(); ++i) {
        EXPECT_GT(eng::Vector2::Distance(shows[i].at, ship), 8.0f);
    }
    for (const Show& s : shows) {
        if (s.to < 0 || s.volley < 0) continue;
        EXPECT_GE(s.volley - s.from, 1.0f - 0.02f);  // timeToShot in [1, 2]
        EXPECT_LE(s.volley - s.from, 2.0f + 0.02f);
        EXPECT_GE(s.to - s.volley, 2.3f - 0.02f);  // 2-3 s, then 0.3 s of effect
        EXPECT_LE(s.to - s.volley, 3.3f + 0.02f);
    }
    EXPECT_GE(Volleys(*e).size() + 1, shows.size());
}

// Paused before its first appearance, it waits; a stopDistance larger than
// the screen cannot spin the draw for ever.
TEST(EnemyVariants, RandomHideWaitsOutThePauseAndItsDrawIsCapped) {
    RunScene run;
    run.Build(false);
    run.game->isPausing = true;
    eng::LogCapture log;
    auto* e = Place<EnemyRandomHide>(run, HideTemplate(500.0f), {0, 0, 0});
    run.hw.StepSeconds(2);
    EXPECT_FALSE(Hittable(*e));
    EXPECT_EQ(e->gofx.Get(), nullptr);
    run.game->isPausing = false;
    run.hw.StepSeconds(8);
    EXPECT_GE(log.Count("draw: EnemyRandomHide gave up"), 1);
    EXPECT_FALSE(e->destroyed);
}

// A block member never fires; its glow shows while its formation regroups it.
TEST(EnemyVariants, TransfigureNeverFiresAndShowsItsRegroup) {
    RunScene run;
    run.Build(false);
    eng::GameObject* tmpl = KindTemplate<EnemyTransfigure>([](EnemyTransfigure& k) {
        auto* glide = k.gameObject()->AddComponent<eng::TweenPosition>();
        glide->duration = 1.0f;
        glide->SetEnabled(false);
        k.tweenPosition = glide;
        eng::GameObject* glow = eng::NewObject("MorphGlow", k.gameObject());
        glow->SetActive(false);
        k.morphFx = glow;
    });
    eng::GameObject* carrier = eng::NewObject("Block");
    carrier->transform().SetPosition({0, 3, 0});
    auto* e = Place<EnemyTransfigure>(run, tmpl, {0, 3, 0});
    e->transform().SetParent(carrier);
    run.hw.StepSeconds(2);
    EXPECT_FALSE(e->morphFx->activeSelf());
    EXPECT_LT(eng::Vector2::Distance(Pos(*e), {0, 3}), 1e-4f);  // carried, not chasing
    auto* glide = e->tweenPosition.Get();
    glide->from = {0, 0, 0};
    glide->to = {2, 0, 0};
    glide->ResetToBeginning();
    glide->PlayForward();
    run.hw.StepSeconds(0.5);
    EXPECT_TRUE(e->morphFx->activeSelf());
    run.hw.StepSeconds(1.0);
    EXPECT_FALSE(e->morphFx->activeSelf());
    run.hw.StepSeconds(5);
    EXPECT_TRUE(Volleys(*e).empty());
}

namespace {

// A sine line of `n` members above the screen, heading for the centre.
SinWave* Line(int n, float waveSpeed, float waveRange, eng::GameObject* member, eng::Vector3 at = {0, 12, 0}) {
    eng::GameObject* t = eng::NewTemplate("SinWave");
    auto* line = t->AddComponent<SinWave>();
    line->enemyPrefab = member;
    line->enemyNum = n;
    line->wayNum = n;
    line->enemySpeed = 4.0f;
    line->waveSpeed = waveSpeed;
    line->waveRangeSize = waveRange;
    return eng::Instantiate(t, at, 0.0f)->GetComponent<SinWave>();
}

EnemySinMove* Member(SinWave* line, size_t i = 0) {
    const auto& m = line->members();
    return i < m.size() ? dynamic_cast<EnemySinMove*>(m[i].Get()) : nullptr;
}

}  // namespace

// The sine heading: straight along the base heading when either the wave speed
// or the range is 0, otherwise swinging by half the range each side.
TEST(EnemyVariants, SinMoveHeading) {
    struct Case { float speed, range, swing; };
    const Case cases[] = {{0, 50, 0}, {2, 0, 0}, {2, 50, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wave speed " << c.speed << " range " << c.range);
        RunScene run;
        run.Build(false);
        SinWave* line = Line(1, c.speed, c.range, KindTemplate<EnemySinMove>());
        run.hw.Step(2);
        EnemySinMove* m = Member(line);
        ASSERT_NE(m, nullptr);
        const float base = m->_angle;
        EXPECT_NEAR(eng::Mathf::DeltaAngle(base, 180.0f), 0.0f, 1e-3f);  // toward the centre from above
        float widest = 0;
        for (int f = 0; f < 320; ++f) {
            run.hw.Step();
            widest = std::max(widest, std::fabs(eng::Mathf::DeltaAngle(base, m->transform().rotation())));
        }
        EXPECT_NEAR(widest, c.swing, 0.5f);
        if (c.swing == 0) {
            EXPECT_NEAR(Pos(*m).x, 0.0f, 1e-3f);
        }
    }
}

// Spawned off screen it does not redirect before it has been seen; once it
// has crossed the screen and left, it re-enters at the line's entry point
// heading for the centre; sent away without ever being seen it is culled.
TEST(EnemyVariants, SinMoveReEntryAndLoss) {
    RunScene run;
    run.Build(false);
    SinWave* line = Line(2, 2, 50, KindTemplate<EnemySinMove>([](EnemySinMove& k) { k.timeToNextTurn = 0.5f; }));
    run.hw.Step(2);
    EnemySinMove* m = Member(line, 0);
    EnemySinMove* lost = Member(line, 1);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(m->isVisible);
    EXPECT_TRUE(m->allowMove);  // off screen, but never seen yet
    lost->SetSinMove(6, 0, true, 0, 0);  // straight up, away from the screen
    eng::Handle<EnemySinMove> lostAlive(lost);
    ASSERT_TRUE(run.hw.StepUntil([&] { return !m->isFirstTimeAppear; }, 600));
    ASSERT_TRUE(run.hw.StepUntil([&] { return !m->allowMove; }, 1200));
    const eng::Vector2 left = Pos(*m);
    EXPECT_GT(std::fabs(left.y), 9.0f);
    ASSERT_TRUE(run.hw.StepUntil([&] { return m->allowMove; }, 120));
    const eng::Vector2 entry = line->newPos;
    EXPECT_LT(eng::Vector2::Distance(Pos(*m), entry), 0.2f);
    EXPECT_NEAR(eng::Mathf::DeltaAngle(m->_angle, eng::Mathf::HeadingOf(eng::Vector2{} - entry)), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(m->_waveRangeSize, 50.0f);
    EXPECT_FLOAT_EQ(m->_waveSpeed, 2.0f);
    EXPECT_FALSE(lostAlive.Get());  // culled beyond the margin, out of the registry
    EXPECT_EQ(run.registry->LiveCount(), 1);
    const int before = line->listCount;
    m->TakeDamageOnly({1e7f});
    EXPECT_EQ(line->listCount, before - 1);
}

// Ring members hold the ring's spin at 0 s while the run is paused or a
// member is frozen, 5 s otherwise; paused they do not fire; a death lowers
// the ring's count once.
TEST(EnemyVariants, RotateMembersDriveTheRingSpin) {
    RunScene run;
    run.Build(false);
    eng::GameObject* g = eng::NewTemplate("RotateWave");
    auto* ring = g->AddComponent<RotateWave>();
    auto* spin = g->AddComponent<eng::TweenRotation>();
    spin->from = 0;
    spin->to = 360;
    spin->duration = 5;
    spin->style = eng::TweenStyle::Loop;
    spin->SetEnabled(false);
    ring->tweenRotation = spin;
    ring->enemyPrefab = KindTemplate<EnemyRotate>([](EnemyRotate& k) { k.rotateSpeed = 8; });
    ring->enemyNum = 2;
    ring->listRotatePoint = {{{2, 0, 0}, 0}, {{-2, 0, 0}, 180}};
    ring->timeToShot = 0.5f;
    ring->timeToNextTurn = 0.5f;
    ring->speed = 0;
    ring = eng::Instantiate(g, {0, 3, 0}, 0.0f)->GetComponent<RotateWave>();
    spin = ring->tweenRotation.Get();
    ASSERT_NE(spin, nullptr);
    run.hw.Step(2);
    ASSERT_EQ(ring->members().size(), 2u);
    auto* a = dynamic_cast<EnemyRotate*>(ring->members()[0].Get());
    auto* b = dynamic_cast<EnemyRotate*>(ring->members()[1].Get());
    run.hw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(spin->duration, 5.0f);
    // Facing the ship below (lagging the spin a little).
    EXPECT_NEAR(eng::Mathf::DeltaAngle(a->transform().rotation(),
                                       eng::Mathf::HeadingOf(eng::Vector2(run.ship->transform().position()) - Pos(*a))),
                0.0f, 12.0f);

    run.game->isPausing = true;
    run.hw.Step(2);
    EXPECT_FLOAT_EQ(spin->duration, 0.0f);
    const size_t fired = Volleys(*a).size();
    run.hw.StepSeconds(3);
    EXPECT_LE(Volleys(*a).size(), fired + 1);  // at most the wait already begun
    const size_t held = Volleys(*a).size();
    run.hw.StepSeconds(2);
    EXPECT_EQ(Volleys(*a).size(), held);
    run.game->isPausing = false;
    run.hw.Step(2);
    EXPECT_FLOAT_EQ(spin->duration, 5.0f);
    run.hw.StepSeconds(2);
    EXPECT_GT(Volleys(*a).size(), held);

    a->isFreezing = b->isFreezing = true;
    run.hw.Step(2);
    EXPECT_FLOAT_EQ(spin->duration, 0.0f);
    a->isFreezing = b->isFreezing = false;
    const int before = ring->listCount;
    a->TakeDamageOnly({1e7f});
    run.hw.Step();
    EXPECT_EQ(ring->listCount, before - 1);
}
