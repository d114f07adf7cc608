/*
 * Steps two enemy kinds through simulated time and judges them from outside, by collider state,
 * position, effect handles and recorded volleys. Each test builds its own scene, configures a
 * template, places one enemy from it and then alternates stepping with checks. The order matters:
 * pause state and log capture are set before the enemy is placed, and each check relies on the
 * time already stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/Log.h"
#include "engine/ui/Tween.h"
#include "tests/enemies/kinds/KindFixture.h"

using enemytest::RunScene;
using kindtest::KindTemplate;
using kindtest::Place;
using kindtest::Pos;
using kindtest::Volleys;

namespace {

// The collider starts disabled, so a later true from Hittable means the enemy has switched it on
// itself.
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
    // Starts true because the collider was just seen enabled; the first show is therefore pushed
    // by hand, as the loop records only changes from hidden to shown.
    bool was = true;
    shows.push_back({eng::Time::time(), -1, -1, Pos(*e)});
    for (int f = 0; f < 60 * 30; ++f) {
        run.hw.Step();
        const bool now = Hittable(*e);
        if (now && !was) shows.push_back({eng::Time::time(), -1, -1, Pos(*e)});
        if (!now && was) shows.back().to = eng::Time::time();
        was = now;
        const auto& v = Volleys(*e);
        // Keeps the first volley of the current show. With a show starting at 6.0, a last volley
        // stamped 4.2 belongs to the previous one and is passed over.
        if (!v.empty() && shows.back().volley < 0 && v.back().time >= shows.back().from) shows.back().volley = v.back().time;
    }
    ASSERT_GE(shows.size(), 4u);
    // Index 0 is the placed position, not a drawn one, so the distance rule starts at 1.
    for (size_t i = 1; i < shows.size(); ++i) {
        EXPECT_GT(eng::Vector2::Distance(shows[i].at, ship), 8.0f);
    }
    for (const Show& s : shows) {
        // The loop can end in mid-show, leaving -1 in either field. For a complete one from 10.0
        // with a volley at 11.4, the end must fall between 13.68 and 14.72.
        if (s.to < 0 || s.volley < 0) continue;
        EXPECT_GE(s.volley - s.from, 1.0f - 0.02f);  // timeToShot in [1, 2]
        EXPECT_LE(s.volley - s.from, 2.0f + 0.02f);
        EXPECT_GE(s.to - s.volley, 2.3f - 0.02f);  // 2-3 s, then 0.3 s of effect
        EXPECT_LE(s.to - s.volley, 3.3f + 0.02f);
    }
    // The extra one allows for a last show that has not fired yet: 6 shows need at least 5
    // volleys.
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
    // The first show uses the spawn point and can last 0.3 + 2 + 3.3 = 5.6 s, so 8 s reaches a
    // later draw.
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
    // Halfway through the 1 s glide; the next wait ends at 1.5 s, past its end.
    run.hw.StepSeconds(0.5);
    EXPECT_TRUE(e->morphFx->activeSelf());
    run.hw.StepSeconds(1.0);
    EXPECT_FALSE(e->morphFx->activeSelf());
    run.hw.StepSeconds(5);
    EXPECT_TRUE(Volleys(*e).empty());
}
