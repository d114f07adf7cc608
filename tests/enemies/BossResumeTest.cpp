// A boss wave left after its boss died (before the gift, or before the
// portal) and then resumed goes on from after the boss: the boss is neither
// fought nor counted again, and its gift is taken once.
#include <gtest/gtest.h>

#include "enemies/LoadWave.h"
#include "enemies/boss/Boss.h"
#include "engine/core/Log.h"
#include "foundation/save/GameData.h"
#include "tests/support/EnemyFixture.h"

namespace {

using enemytest::RunScene;

Boss* ListedBoss(RunScene& run) {
    for (Bot* b : run.Live())
        if (auto* boss = dynamic_cast<Boss*>(b)) return boss;
    return nullptr;
}

// Wave 10 of chapter 1 up to its boss's death.
void KillTheBoss(RunScene& run, eng::LogCapture& log) {
    run.Build(true, 0, 10);
    Boss* boss = nullptr;
    ASSERT_TRUE(run.hw.StepUntil([&] { return (boss = ListedBoss(run)) != nullptr; }, 60 * 10));
    run.hw.Step(2);
    boss->TakeDamageOnly({1e9f});
    ASSERT_TRUE(run.hw.StepUntil([&] { return log.Contains("boss: Boss01 dead"); }, 60));
}

TEST(BossResume, AQuitBeforeTheGiftGoesOnToTheGiftNotTheBoss) {
    RunScene run;
    eng::LogCapture log;
    GameData::BossKilled = 0;
    KillTheBoss(run, log);
    ASSERT_FALSE(log.Contains("gift: taken"));  // the registry has not yet seen it go
    EXPECT_EQ(GameData::BossKilled, 1);

    run.Build(true, 0, 10);  // quit and resume: the same saved run
    bool bossCame = false;
    run.hw.StepUntil([&] {
        bossCame |= ListedBoss(run) != nullptr;
        return false;
    }, 60 * 6);
    EXPECT_FALSE(bossCame);
    EXPECT_EQ(log.Count("gift: taken"), 1);
    EXPECT_EQ(log.Count("wave: 10 end"), 2);  // once per run scene, never twice in one
    EXPECT_EQ(GameData::BossKilled, 1);
    ASSERT_TRUE(LoadWave::Instance);
    EXPECT_TRUE(LoadWave::Instance->loadWave);  // on to the portal
}

TEST(BossResume, AQuitAfterTheGiftGoesOnToThePortalWithNoSecondGift) {
    RunScene run;
    eng::LogCapture log;
    GameData::BossKilled = 0;
    KillTheBoss(run, log);
    ASSERT_TRUE(run.hw.StepUntil([&] { return log.Contains("gift: taken"); }, 60 * 3));

    run.Build(true, 0, 10);
    run.hw.StepSeconds(6);
    EXPECT_EQ(ListedBoss(run), nullptr);
    EXPECT_EQ(log.Count("gift: taken"), 1);
    EXPECT_EQ(GameData::BossKilled, 1);
    ASSERT_TRUE(LoadWave::Instance);
    EXPECT_TRUE(LoadWave::Instance->loadWave);
}

TEST(BossResume, AFreshRunOfTheSameWaveFightsItsBoss) {
    RunScene run;
    eng::LogCapture log;
    KillTheBoss(run, log);
    GameData::NewGame = 1;  // the run ended; a new one reaches wave 10 again
    run.Build(true, 0, 10);
    EXPECT_TRUE(run.hw.StepUntil([&] { return ListedBoss(run) != nullptr; }, 60 * 10));
}

}  // namespace
