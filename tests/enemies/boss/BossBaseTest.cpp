/*
 * Tests what a boss does through its base class: driving the hit point bar, and settling the wave
 * or chapter when it dies. BossRun builds the scene with a real bar and counts calls to the two
 * completion hooks, while StillBoss adds no attacks that could disturb the numbers. Each test
 * spawns one boss per scene through the registry, hurts it by the different damage calls and
 * compares counters before and after.
 */
#include <gtest/gtest.h>

#include "enemies/boss/Boss.h"
#include "enemies/boss/BossHp.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "tests/support/EnemyFixture.h"

namespace {

// A boss standing still, with the base's bar, entry and death only.
class StillBoss : public BotKind<StillBoss, Boss> {
public:
    static constexpr const char* kKind = "Boss01";
};

struct BossRun {
    enemytest::RunScene run;
    BossHp* bar = nullptr;
    int completed = 0, gifts = 0;

    explicit BossRun(int chapter, int wave) {
        run.Build(false, chapter, wave);
        eng::GameObject* root = eng::NewObject("BossHp", run.build.ui);
        bar = root->AddComponent<BossHp>();
        bar->hpGo = root;
        bar->fillHp = eng::NewObject("Fill", root)->AddComponent<eng::UiSprite>("white", eng::Vector2{100, 10});
        // Hidden before any boss exists, so a bar found showing after Spawn was switched on by the
        // boss's entry.
        root->SetActive(false);
        EnemyController::Find()->bossHp = bar;
        // Both hooks capture this object's address, so a BossRun has to stay where it was built
        // while they can fire; the tests keep it as a local.
        EnemyHooks::Get().levelComplete = [this] { ++completed; };
        EnemyHooks::Get().specialGift = [this] { ++gifts; };
    }
    Boss* Spawn() {
        eng::GameObject* t = eng::NewTemplate("Boss01");
        t->tag = "Boss";
        t->AddComponent<eng::CircleCollider2D>(1.0f)->isTrigger = true;
        t->AddComponent<eng::Rigidbody2D>();
        auto* b = t->AddComponent<StillBoss>();
        b->maxHp = 1000;
        b->botLayerMask = eng::LayerMask::kAll;
        Boss* boss = run.registry->GetEnemy(t, {0, 3, 0}, 0)->GetComponent<Boss>();
        // Gives the new boss two frames, so callers get it with its bar already up.
        run.hw.Step(2);
        return boss;
    }
    bool barShown() const { return bar->hpGo->activeSelf(); }
};

TEST(BossBase, TheBarFollowsEveryLossAndHidesAtTheDeath) {
    BossRun r(0, 10);
    Boss* boss = r.Spawn();
    EXPECT_TRUE(r.barShown());
    EXPECT_FLOAT_EQ(r.bar->shown(), 1.0f);
    // Read back from the spawned boss, so the fractions hold even if its maximum is not the
    // template's 1000.
    const float max = boss->maxHp;
    boss->TakeDamage({max * 0.25f});
    EXPECT_FLOAT_EQ(r.bar->shown(), 0.75f);
    boss->TakeDamageOnly({max * 0.25f});  // a drone bullet or a laser tick
    // A plain loss is checked after a frame, while TakeDamage and LoseHp are checked at once.
    r.run.hw.Step(1);
    EXPECT_FLOAT_EQ(r.bar->shown(), 0.5f);
    // Half the hit points are left, so this overshoots by half; the bar must stop at 0, not go to
    // -0.5.
    boss->LoseHp({max});
    EXPECT_FALSE(r.barShown());
    EXPECT_FLOAT_EQ(r.bar->shown(), 0.0f);
}

TEST(BossBase, ABossWaveBossCountsOnceAndTheGiftFollowsOnce) {
    for (int wave : {10, 20, 30}) {
        SCOPED_TRACE(wave);
        BossRun r(1, wave);
        // Equal to the chapter being played, the one case where finishing it would raise the value
        // to 2. An unlock by a mid-chapter boss would therefore show.
        GameData::HighestChapter = 1;
        AchievementData::ChapterClear = 0;
        // The counter is global and keeps its value between passes, so only the difference is
        // compared.
        const int killed = GameData::BossKilled;
        eng::LogCapture log;
        Boss* boss = r.Spawn();
        // Several bullets in one frame, and a burn tick after them.
        boss->TakeDamage({boss->currentHp});
        // The hit before took exactly what was left, so this one and the burn tick land on a dead
        // boss and must not repeat the kill, the wave end or the gift.
        boss->TakeDamage({50, true});
        boss->LoseHp({10});
        r.run.hw.Step(5);
        EXPECT_EQ(GameData::BossKilled, killed + 1);
        EXPECT_EQ(log.Count("boss: Boss01 dead"), 1);
        EXPECT_EQ(log.Count("wave: " + std::to_string(wave) + " end"), 1);
        EXPECT_EQ(r.gifts, 1);
        EXPECT_EQ(r.completed, 0);
        EXPECT_EQ(GameData::HighestChapter, 1);
        EXPECT_EQ(AchievementData::ChapterClear, 0);
    }
}

TEST(BossBase, TheLastBossCompletesTheChapterOnce) {
    struct Case {
        int chapter, highest, quest;
        int wantHighest, wantQuest;
    };
    const Case cases[] = {
        {1, 1, 4, 2, 0},  // the newest chapter opens the next; few nodes reset the quest
        {1, 3, 5, 3, 5},  // an earlier chapter again opens nothing; five nodes stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        BossRun r(c.chapter, 40);
        // Set again for each case, because the kill in the previous one changed these globals.
        GameData::HighestChapter = c.highest;
        DailyQuestData::CollectScanNodeInOneRun = c.quest;
        AchievementData::ChapterClear = 0;
        const int killed = GameData::BossKilled;
        Boss* boss = r.Spawn();
        // A drone's bullet (a plain loss) lands the killing blow, more follow.
        boss->TakeDamageOnly({boss->currentHp + 1});
        boss->TakeDamage({10});
        boss->TakeDamageOnly({10});
        r.run.hw.Step(5);
        EXPECT_EQ(r.completed, 1);
        EXPECT_EQ(r.gifts, 0);
        EXPECT_EQ(AchievementData::ChapterClear, 1);
        EXPECT_EQ(GameData::HighestChapter, c.wantHighest);
        EXPECT_EQ(DailyQuestData::CollectScanNodeInOneRun, c.wantQuest);
        // Unlike bosses of waves 10 to 30, the one of wave 40 leaves this counter alone and is
        // recorded in ChapterClear.
        EXPECT_EQ(GameData::BossKilled, killed);
    }
}

}  // namespace
