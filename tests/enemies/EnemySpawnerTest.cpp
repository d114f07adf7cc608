/*
 * Checks the campaign's wave lists as plain data, then plays some of them through the spawner in a
 * stepped scene. The list tests hand CheckCampaign a sound and a damaged copy and read the
 * problems it returns. The spawner tests build a RunScene, change the lists, the saved indices or
 * the pause flag, and step frames. They then read the result from the registry's live count, the
 * spawner's fields and the captured log.
 */
#include <gtest/gtest.h>

#include <set>

#include "enemies/FormationTable.h"
#include "enemies/WaveRules.h"
#include "engine/core/Log.h"
#include "scenes/gameplay/EnemyData.h"
#include "tests/support/EnemyFixture.h"

using enemytest::RunScene;

TEST(CampaignLists, AreSoundAndCoverEveryFormationKindAndBoss) {
    const auto campaign = scenes::CampaignLists();
    EXPECT_TRUE(waves::CheckCampaign(campaign).empty());
    std::set<int> ids, kinds, bosses;
    for (const auto& chapter : campaign)
        for (size_t i = 0; i < chapter.wave.size(); ++i) {
            // Waves are numbered from 1 but stored from 0, so index 19 is wave 20.
            const int w = static_cast<int>(i) + 1;
            for (const auto& f : chapter.wave[i].formationInfos) {
                // In a boss wave formationId holds a boss number, not a row of the formation
                // table. The two ranges overlap (4 is a formation and also a boss), so they are
                // gathered in separate sets.
                if (waves::KindOf(w) == waves::WaveKind::Boss) {
                    bosses.insert(f.formationId);
                } else {
                    ids.insert(f.formationId);
                    kinds.insert(formations::Find(f.formationId)->tmpl);
                }
            }
        }
    for (const auto& row : formations::Rows()) EXPECT_TRUE(ids.count(row.id)) << "formation " << row.id;
    for (const auto& row : formations::Rows()) EXPECT_TRUE(kinds.count(row.tmpl)) << "template " << row.tmpl;
    EXPECT_EQ(bosses, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CampaignLists, BadListsAreReported) {
    auto campaign = scenes::CampaignLists();
    campaign[1].wave[2].formationInfos = {{7}};   // rowless
    campaign[2].wave[19].formationInfos = {{9}};  // boss id out of 1..8
    campaign[3].wave[0].formationInfos.clear();   // empty
    campaign[3].wave.pop_back();                  // 39 waves
    // Problems come in chapter order, and a chapter's wave count comes before its waves: "39
    // waves" precedes chapter 4's wave 1.
    const auto problems = waves::CheckCampaign(campaign);
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0], "chapter 2 wave 3: unknown formation 7");
    EXPECT_EQ(problems[1], "chapter 3 wave 20: boss id must be 1..8");
    EXPECT_EQ(problems[2], "chapter 4 holds 39 waves, not 40");
    EXPECT_EQ(problems[3], "chapter 4 wave 1: no formations");
    // The earlier damage to chapters 2 and 3 is still there, so front() also shows that the
    // chapter count is reported first.
    campaign.pop_back();
    EXPECT_EQ(waves::CheckCampaign(campaign).front(), "campaign holds 3 chapters, not 4");
}

// A bad entry never stalls the wave: the next known id is taken, and a wave
// with nothing spawnable ends.
TEST(EnemySpawner, PassesOverBadEntriesAndEndsAWaveWithNothingToSpawn) {
    RunScene run;
    eng::LogCapture log;
    GameData::GameWave = 2;
    run.Build(true, 0, 2);
    run.spawner->campaign[0].wave[1].formationInfos = {{7}, {4}, {7}};
    run.spawner->campaign[0].wave[2].formationInfos = {{16}};
    ASSERT_TRUE(run.hw.StepUntil([&] { return run.registry->LiveCount() > 0; }, 200));
    EXPECT_EQ(run.registry->LiveCount(), 2);  // formation 4: two on the ring
    for (Bot* b : run.Live()) {
        eng::Vector2 p = b->transform().position();
        // The half screen is about 17.8 by 10, so its corners lie some 20.4 from the centre;
        // beyond 24 is out of view.
        EXPECT_GT(p.Magnitude(), 24.0f);
    }
    // Kill everything until the wave ends, then play wave 3, whose only id is rowless.
    ASSERT_TRUE(run.hw.StepUntil([&] {
        // The kill runs in every frame's check, so formations that arrive later die too and cannot
        // hold the wave open.
        for (Bot* b : run.Live()) b->TakeDamageOnly({1e9f});
        return log.Contains("wave: 3 start");
    }, 3000));
    ASSERT_TRUE(run.hw.StepUntil([&] { return log.Contains("wave: 3 end"); }, 300));
    EXPECT_TRUE(log.Contains("waves: formation 16 has no row"));
    EXPECT_TRUE(log.Contains("waves: wave 3 has no formation to spawn"));
}

TEST(EnemySpawner, SavedIndicesOutOfRangeAreClamped) {
    RunScene run;
    eng::LogCapture log;
    // Chapters count from 0 and waves from 1, so 9 becomes 3, the last chapter, and 77 becomes 40.
    run.Build(true, 9, 77);
    ASSERT_TRUE(run.hw.StepUntil([&] { return run.spawner->currentWave != 0; }, 200));
    EXPECT_EQ(run.spawner->currentWave, 40);
    EXPECT_EQ(run.spawner->currentChapter, 3);
    EXPECT_TRUE(log.Contains("wave: 40 start kind=boss"));
    run.hw.Step(2);
    EXPECT_EQ(run.registry->LiveCount(), 1);  // the chapter's last boss
    EXPECT_TRUE(run.Live()[0]->boss);
}

TEST(EnemySpawner, FirstFormationComesASecondAfterTheBannerAndBossesAbove) {
    RunScene run;
    eng::LogCapture log;
    run.Build(true, 0, 1);
    run.game->isPausing = true;
    run.hw.StepSeconds(2);
    EXPECT_FALSE(log.Contains("wave: 1 start"));  // waits for the pause to end
    run.game->isPausing = false;
    run.hw.Step(2);
    EXPECT_TRUE(log.Contains("wave: 1 start kind=formations"));
    // The two frames above plus 0.9 s stay just short of the second; the next 0.2 s crosses it.
    run.hw.StepSeconds(0.9);
    EXPECT_EQ(run.registry->LiveCount(), 0);
    run.hw.StepSeconds(0.2);
    EXPECT_GT(run.registry->LiveCount(), 0);
    EXPECT_LT(run.spawner->deploymentCost, run.spawner->costMin);  // one formation bought

    // Boss 7 enters 10 units above the top edge, the others 5.
    RunScene boss;
    boss.Build(true, 1, 30);
    ASSERT_TRUE(boss.hw.StepUntil([&] { return boss.registry->LiveCount() > 0; }, 200));
    // The top edge is at 10, so boss 7 enters at 20 and another boss would at 15; the 0.5
    // tolerance keeps the two apart.
    EXPECT_NEAR(boss.Live()[0]->transform().position().y, 20.0f, 0.5f);
}
