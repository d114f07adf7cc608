/*
 * Runs the enemy registry, the spawner and the flocking component inside a built run scene.
 * Enemies are made from a template through the registry's GetEnemy, and the world is stepped so
 * that they start before anything is done to them. Once the last listed enemy is gone, the
 * spawner's deploymentCost decides what follows: budget left asks for the next formation through
 * nextNow, and none left sets endWave. The registry reacts during later steps, so results are read
 * only after stepping again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "enemies/FlockingSystem.h"
#include "enemies/LoadWave.h"
#include "engine/physics/Rigidbody2D.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/Log.h"
#include "foundation/save/DailyQuestData.h"
#include "tests/support/EnemyFixture.h"

using enemytest::RunScene;

namespace {

// A minimal enemy of 100 hit points, so the 1e6 damage used below is always a kill.
eng::GameObject* Template() {
    eng::GameObject* t = eng::NewTemplate("Enemy");
    t->tag = "Enemy";
    t->AddComponent<eng::CircleCollider2D>(0.5f)->isTrigger = true;
    Bot* b = t->AddComponent<Enemy000>();
    b->maxHp = 100;
    return t;
}

// One way for an enemy to leave the scene; the name labels a failed check with the case that
// caused it.
struct Exit {
    const char* name;
    std::function<void(Bot&)> leave;
};

}  // namespace

// However the last enemy leaves, the wave (budget spent) ends once.
TEST(EnemyController, EveryExitEndsTheWave) {
    // Only the first case goes through damage. The second destroys the whole object, the third
    // moves it far outside the field for the registry to remove, and the last destroys just the
    // Bot component while its object stays.
    const Exit exits[] = {
        {"death", [](Bot& b) { b.TakeDamageOnly({1e6f}); }},
        {"self-removal", [](Bot& b) { eng::Destroy(b.gameObject()); }},
        {"cull", [](Bot& b) { b.transform().SetPosition({200, 0, 0}); }},
        {"component gone", [](Bot& b) { eng::Destroy(&b); }},
    };
    for (const Exit& exit : exits) {
        // A new scene and log capture for each case, so endWave starts unset and the count of end
        // lines covers that case alone.
        RunScene run;
        run.Build(false, 0, 3);
        eng::LogCapture log;
        eng::GameObject* t = Template();
        Bot* a = run.registry->GetEnemy(t, {0, 0, 0}, 0)->GetComponent<Bot>();
        Bot* b = run.registry->GetEnemy(t, {2, 0, 0}, 0)->GetComponent<Bot>();
        // With no budget left, an empty registry means the end of the wave and not another
        // formation.
        run.spawner->deploymentCost = 0;
        run.hw.Step(2);
        a->TakeDamageOnly({1e6f});
        run.hw.Step(3);
        // The budget is already spent here, so only b still being listed holds the wave open.
        EXPECT_FALSE(run.registry->endWave) << exit.name;  // one still listed
        exit.leave(*b);
        run.hw.Step(4);
        EXPECT_EQ(run.registry->LiveCount(), 0) << exit.name;
        EXPECT_TRUE(run.registry->endWave) << exit.name;
        EXPECT_EQ(log.Count("wave: 3 end"), 1) << exit.name;
    }
}

TEST(EnemyController, BudgetLeftBringsTheNextFormationAndPortalWavesSpawnThePortal) {
    RunScene run;
    run.Build(true, 0, 4);
    run.spawner->testMode = true;
    eng::GameObject* t = Template();
    Bot* a = run.registry->GetEnemy(t, {0, 0, 0}, 0)->GetComponent<Bot>();
    // Some budget remains, so the death of the only enemy must ask for the next formation and
    // leave the wave running.
    run.spawner->deploymentCost = 5;
    run.hw.Step(2);
    a->TakeDamageOnly({1e6f});
    run.hw.Step(3);
    EXPECT_TRUE(run.spawner->nextNow);
    EXPECT_FALSE(run.registry->endWave);

    Bot* b = run.registry->GetEnemy(t, {0, 0, 0}, 0)->GetComponent<Bot>();
    // The same kill with the budget at zero now ends the wave, and in this scene a BlackHole
    // appears as the portal.
    run.spawner->deploymentCost = 0;
    run.hw.Step(2);
    b->TakeDamageOnly({1e6f});
    run.hw.Step(3);
    EXPECT_TRUE(run.registry->endWave);
    EXPECT_FALSE(run.spawner->nextNow);
    EXPECT_NE(eng::FindObjectOfType<BlackHole>(), nullptr);
}

TEST(EnemyController, NoDamageQuestCountsOnlyWhileTheShipIsUnhurt) {
    RunScene run;
    run.Build(false, 0, 2);
    bool hurt = false;
    // The hook captures hurt by reference, so changing the variable after the first round changes
    // what the second round sees.
    EnemyHooks::Get().shipReceivedDamage = [&] { return hurt; };
    eng::GameObject* t = Template();
    // The counter is saved state that may not start at zero, so the test compares the difference:
    // round 0 adds one, round 1 adds none.
    const int before = DailyQuestData::ClearWaveWithoutTakingDamage;
    for (int round = 0; round < 2; ++round) {
        Bot* a = run.registry->GetEnemy(t, {0, 0, 0}, 0)->GetComponent<Bot>();
        run.hw.Step(2);
        a->TakeDamageOnly({1e6f});
        run.hw.Step(3);
        hurt = true;
    }
    EXPECT_EQ(DailyQuestData::ClearWaveWithoutTakingDamage - before, 1);
}

TEST(EnemyController, ClosestEnemyInsideTheScreenMargin) {
    RunScene run;
    run.Build(false);
    run.ship->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(run.registry->GetClosestEnemy(), nullptr);
    eng::GameObject* t = Template();
    auto spawn = [&](float x, float y) {
        Bot* b = run.registry->GetEnemy(t, {x, y, 0}, 0)->GetComponent<Bot>();
        // Both speeds are zeroed so that the enemies keep their distances while the world steps.
        b->moveSpeed = b->basicMoveSpeed = 0;
        return b;
    };
    Bot* edge = spawn(0, 9.5f);   // within 1 unit of the top edge: left out
    Bot* tieA = spawn(4, 0);
    Bot* tieB = spawn(-4, 0);
    run.hw.Step(2);
    (void)edge;
    (void)tieB;
    // Both stand 4 units from the ship at the origin, so list order decides, and tieA was spawned
    // first.
    EXPECT_EQ(run.registry->GetClosestEnemy(), &tieA->transform());  // the earlier entry keeps a tie
    Bot* near = spawn(0, 2);
    run.hw.Step(2);
    EXPECT_EQ(run.registry->GetClosestEnemy(), &near->transform());
}

// Flocking: each enemy knows the neighbours of its kind listed when it started.
TEST(FlockingSystem, PushesAwayFromNeighboursKnownAtStart) {
    RunScene run;
    run.Build(false);
    eng::GameObject* t = eng::NewTemplate("Flocker");
    t->AddComponent<eng::CircleCollider2D>(0.3f)->isTrigger = true;
    t->AddComponent<eng::Rigidbody2D>();
    t->AddComponent<Enemy013>();
    auto* f = t->AddComponent<FlockingSystem>();
    // Matches the Enemy013 component above; neighbours are gathered by kind.
    f->enemyInfo = EnemyInfo::ENEMY013;
    f->minDistanceAllowed = 2.0f;
    f->force = 10.0f;
    auto spawn = [&](float x) {
        eng::GameObject* g = run.registry->GetEnemy(t, {x, 0, 0}, 0);
        g->GetComponent<Bot>()->basicMoveSpeed = 0;
        return g;
    };
    eng::GameObject* a = spawn(0);
    eng::GameObject* b = spawn(1);
    // Lets a and b start and gather their neighbours before c exists. Spawning all three before
    // stepping would put c in a's list too.
    run.hw.Step(2);
    eng::GameObject* c = spawn(-1);
    run.hw.Step(2);
    EXPECT_EQ(a->GetComponent<FlockingSystem>()->botList.size(), 1u);  // b only: c came later
    EXPECT_EQ(c->GetComponent<FlockingSystem>()->botList.size(), 2u);
    // A destroyed neighbour is passed over.
    eng::Destroy(b);
    run.hw.Step(2);
    // The entry for b stays in the list after its object is gone, so Check has to test each
    // neighbour before using it.
    EXPECT_EQ(a->GetComponent<FlockingSystem>()->botList.size(), 1u);
    // Here the destroyed b is the only entry, so this call covers a list with no living neighbour.
    a->GetComponent<FlockingSystem>()->Check();
    c->GetComponent<FlockingSystem>()->Check();
    // For c at -1, b is skipped and a at 0 is 1 unit away, inside the 2 unit minimum, so the push
    // points to negative x. It is read before another step, while the force is still pending.
    EXPECT_LT(c->GetComponent<eng::Rigidbody2D>()->pendingForce().x, 0.0f);  // pushed left, away from a
}
