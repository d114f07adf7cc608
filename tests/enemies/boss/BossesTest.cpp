/*
 * Runs the real boss templates and checks how they choose attacks, how long they pause and when
 * they summon minions. BossScene builds the templates, shares them with the spawner and brings a
 * boss in through the registry. From there the tests draw attacks directly, record them over many
 * frames, or push hit points across a threshold and look at halfHp and the live count.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/boss/Bosses.h"
#include "enemies/boss/BulletBossController.h"
#include "engine/core/Random.h"
#include "scenes/gameplay/EnemyData.h"
#include "tests/support/EnemyFixture.h"
#include "tests/support/BossAttacks.h"

namespace {

struct BossScene {
    enemytest::RunScene run;
    std::vector<eng::GameObject*> templates;

    explicit BossScene(int wave = 10) {
        run.Build(false, 0, wave);
        templates = scenes::BuildEnemyTemplates(nullptr);
        for (eng::GameObject* t : templates) run.spawner->botPrefabs.emplace_back(t);
    }
    // B may be the concrete boss or just Boss, which suits loops over several bosses that need
    // only shared fields.
    template <class B>
    B* Spawn(int n) {
        // Boss n sits at index 25 + n of the template list, so boss 1 is at 26.
        eng::GameObject* go = run.registry->GetEnemy(templates[static_cast<size_t>(25 + n)], {0, 12, 0}, 0);
        run.hw.Step(2);
        return go->GetComponent<B>();
    }
};

TEST(Bosses, Boss01DrawsItsSweepOnlyFromHalfHitPointsOn) {
    BossScene s;
    // A fixed seed makes the 200 draws the same on each run.
    eng::Random::InitState(7);
    auto* boss = s.Spawn<Boss01>(1);
    std::set<int> ids;
    for (int i = 0; i < 200; ++i) {
        boss->SelectShot();
        ids.insert(boss->shotId);
        // Indexed by shotId: shot 3 must set a pause of 5 s.
        const float pauses[] = {1, 6, 2.5f, 5, 0.5f};
        EXPECT_FLOAT_EQ(boss->timeToNextTurn, pauses[boss->shotId]);
    }
    EXPECT_EQ(ids.count(2), 0u);
    EXPECT_EQ(ids.size(), 4u);
    // Leaves 40 %, past the half where shot 2 joins the draw.
    boss->TakeDamage({boss->currentHp * 0.6f});
    ids.clear();
    for (int i = 0; i < 200; ++i) {
        boss->SelectShot();
        ids.insert(boss->shotId);
    }
    EXPECT_EQ(ids.count(2), 1u);
}

// Boss 5 waits 5 s after its entry, then each pause follows the attack before
// it; id 4 has no pause of its own and keeps the one before.
TEST(Bosses, Boss05PausesFollowItsTable) {
    BossScene s;
    eng::Random::InitState(11);
    auto* boss = s.Spawn<Boss05>(5);
    ASSERT_NE(boss->bulletController.Get(), nullptr);
    // The first attack comes at 5 s and five pauses of at most 10 s follow, 55 s in all, so the 80
    // s limit leaves room.
    const std::vector<test::SeenAttack> seen = test::RecordAttacks(s.run.hw, *boss, 6, 60 * 80);
    ASSERT_GE(seen.size(), 6u);
    EXPECT_NEAR(seen[0].frame, 5 * 60, 3);
    const float table[] = {8, 10, 8, 3};
    for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].id < 4) {
            EXPECT_FLOAT_EQ(seen[i].pause, table[seen[i].id]);
        } else if (i > 0) {
            EXPECT_FLOAT_EQ(seen[i].pause, seen[i - 1].pause);
        }
        if (i > 0) {
            // The earlier attack sets the gap: after id 1 the next comes 10 s, or 600 frames,
            // later.
            EXPECT_NEAR(seen[i].frame - seen[i - 1].frame, seen[i - 1].pause * 60, 3);
        }
    }
}

TEST(Bosses, SummonsStartAtTheThresholdButNeverOnTheKillingHit) {
    {
        BossScene s;
        auto* boss = s.Spawn<Boss05>(5);
        // Leaves 60 %, still above the half, so the boss is alone.
        boss->TakeDamage({boss->maxHp * 0.4f});
        EXPECT_FALSE(boss->halfHp);
        EXPECT_EQ(s.run.registry->LiveCount(), 1);
        boss->TakeDamage({boss->maxHp * 0.15f});  // down to 45 %
        EXPECT_TRUE(boss->halfHp);
        EXPECT_GT(s.run.registry->LiveCount(), 1);
    }
    {
        // Boss 8 summons from a quarter: 26 % has not, 25 % has.
        BossScene s;
        auto* boss = s.Spawn<Boss08>(8);
        boss->TakeDamage({boss->maxHp * 0.74f});
        EXPECT_FALSE(boss->halfHp);
        boss->TakeDamage({boss->maxHp * 0.01f});
        EXPECT_TRUE(boss->halfHp);
    }
    for (int n : {1, 5, 8}) {
        SCOPED_TRACE(n);
        // One hit from full to dead: the boss death has run, so no minion
        // comes to outlive the wave's cleanup.
        BossScene s;
        auto* boss = s.Spawn<Boss>(n);
        // Twice the maximum crosses the summon threshold and zero in a single hit.
        boss->TakeDamage({boss->maxHp * 2});
        EXPECT_FALSE(boss->halfHp);  // read before the object goes
        s.run.hw.Step(2);
        EXPECT_EQ(s.run.registry->LiveCount(), 0);
    }
}

}  // namespace
