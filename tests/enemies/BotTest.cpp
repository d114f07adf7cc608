#include <gtest/gtest.h>

#include "enemies/ElementHook.h"
#include "enemies/boss/Boss.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "tests/support/EnemyFixture.h"

using enemytest::RunScene;

namespace {

// A boss with the base's death only.
class StillBoss : public BotKind<StillBoss, Boss> {
public:
    static constexpr const char* kKind = "Boss01";
};

// An enemy that plays the base behaviour (the kinds have their own).
class PlainEnemy : public BotKind<PlainEnemy, Enemy> {
public:
    static constexpr const char* kKind = "Enemy000";
};

// A template of the base behaviour standing still (speed 0), hp 100, exp 10.
eng::GameObject* Template(bool boss = false) {
    eng::GameObject* t = eng::NewTemplate(boss ? "Boss" : "Enemy");
    t->tag = boss ? "Boss" : "Enemy";
    t->AddComponent<eng::CircleCollider2D>(0.5f)->isTrigger = true;
    t->AddComponent<eng::Rigidbody2D>();
    Bot* b = boss ? static_cast<Bot*>(t->AddComponent<StillBoss>()) : t->AddComponent<PlainEnemy>();
    b->maxHp = 100;
    b->exp = 10;
    b->basicMoveSpeed = b->moveSpeed = boss ? 0.0f : 4.0f;
    b->botLayerMask = eng::LayerMask::kAll;
    if (boss) b->boss = true;
    return t;
}

struct Recorder {
    int stars = 0;
    std::vector<std::pair<float, bool>> numbers;
    void Attach() {
        EnemyHooks& l = EnemyHooks::Get();
        l.dropStar = [this](eng::Vector3, float, float) { ++stars; };
        l.showDamage = [this](Damage d, eng::Vector3) { numbers.push_back({d.amount, d.critical}); };
        l.baseDamage = [] { return 100.0f; };
    }
};

class BotTest : public ::testing::Test {
protected:
    RunScene run;
    Recorder rec;
    eng::GameObject* tmpl = nullptr;

    void SetUp() override {}
    Bot* Spawn(eng::Vector3 at, bool boss = false) {
        eng::GameObject* t = boss ? Template(true) : tmpl;
        eng::GameObject* go = run.registry->GetEnemy(t, at, 0);
        return go->GetComponent<Bot>();
    }
    void Build(int chapter = 0, int wave = 1) {
        run.Build(false, chapter, wave);
        rec.Attach();
        tmpl = Template();
    }
};

}  // namespace

TEST_F(BotTest, StatsScaleWithChapterAndWaveAndAgainAtAWaveChange) {
    Build(2, 12);
    Bot* b = Spawn({0, 0, 0});
    run.hw.Step(2);
    EXPECT_NEAR(b->maxHp, 729.0f, 0.05f);
    EXPECT_NEAR(b->currentHp, 729.0f, 0.05f);
    EXPECT_NEAR(b->exp, 72.9f, 0.01f);
    EXPECT_EQ(b->waveCurrent, 12);
    EXPECT_EQ(b->chapterCurrent, 2);
    // A unit alive at a wave change is scaled again in place and healed.
    b->TakeDamageOnly({100});
    GameData::GameWave = 13;
    EXPECT_NEAR(b->maxHp, 729.0f * 4 * 1.8225f, 1.0f);
    EXPECT_FLOAT_EQ(b->currentHp, b->maxHp);
}

TEST_F(BotTest, DamageFreezeAndSlow) {
    Build();
    Bot* b = Spawn({0, 0, 0});
    run.hw.Step(2);
    b->TakeDamage({30, true});
    EXPECT_FLOAT_EQ(b->currentHp, 70);
    EXPECT_FALSE(b->isReceivedDamage);  // cleared by the survived death test
    b->TakeDamageOnly({20});
    EXPECT_FLOAT_EQ(b->currentHp, 50);
    ASSERT_EQ(rec.numbers.size(), 2u);
    EXPECT_TRUE(rec.numbers[0].second);   // the weapon hit was critical
    EXPECT_FALSE(rec.numbers[1].second);  // plain loss
    EXPECT_FLOAT_EQ(b->lastHit.amount, 30);
    EXPECT_TRUE(b->lastHit.critical);

    // Slowed, then frozen: after the 1 s freeze it is back at its normal speed.
    b->IceSlowCoroutine(3.0f);
    EXPECT_TRUE(b->inSlow);
    EXPECT_FLOAT_EQ(b->moveSpeed, 2.0f);
    b->isFreezing = true;
    b->OnFreezing();
    EXPECT_FLOAT_EQ(b->moveSpeed, 0.0f);
    run.hw.StepSeconds(1.05);
    EXPECT_FALSE(b->isFreezing);
    EXPECT_FLOAT_EQ(b->moveSpeed, 4.0f);
    EXPECT_TRUE(b->inSlow);
    run.hw.StepSeconds(2.0);
    EXPECT_FALSE(b->inSlow);
    EXPECT_FLOAT_EQ(b->moveSpeed, 4.0f);
}

TEST_F(BotTest, DiesOnceUnderABlastAndADirectHitInOneFrame) {
    Build();
    run.game->enemyExplodeAfterDie = true;
    Bot* a = Spawn({0, 0, 0});
    Bot* b = Spawn({1, 0, 0});
    Bot* far = Spawn({20, 0, 0});
    run.hw.Step(2);
    const int killsBefore = AchievementData::BotDestroyed;
    const int questBefore = DailyQuestData::TotalEnemyDestroyed;
    b->currentHp = 40;  // the blast (half the base damage, 50) empties it
    a->TakeDamageOnly({500});
    a->TakeDamage({500});
    a->TakeDamageOnly({500});
    b->TakeDamageOnly({1});  // a hit on a unit the blast already killed does nothing
    EXPECT_TRUE(a->destroyed);
    EXPECT_TRUE(b->destroyed);
    EXPECT_FALSE(far->destroyed);
    EXPECT_EQ(rec.stars, 2);
    EXPECT_EQ(run.registry->expCount, 2);
    EXPECT_EQ(AchievementData::BotDestroyed - killsBefore, 2);
    EXPECT_EQ(DailyQuestData::TotalEnemyDestroyed - questBefore, 2);
    EXPECT_EQ(run.registry->LiveCount(), 1);
}

TEST_F(BotTest, AChildLeavesNoDropsAndNoWaveSignal) {
    Build();
    Bot* c = Spawn({0, 0, 0});
    c->child = true;
    run.hw.Step(2);
    const int kills = AchievementData::BotDestroyed;
    c->TakeDamageOnly({1000});
    EXPECT_TRUE(c->destroyed);
    EXPECT_EQ(rec.stars, 0);
    EXPECT_EQ(AchievementData::BotDestroyed, kills);
    EXPECT_FALSE(run.registry->isAllEnemyDead);
    EXPECT_EQ(run.registry->LiveCount(), 0);
}

TEST_F(BotTest, EveryLossPathRunsTheBossDeathOnce) {
    Build(0, 10);
    eng::LogCapture log;
    Bot* boss = Spawn({0, 0, 0}, true);
    Bot* minion = Spawn({3, 0, 0});
    run.hw.Step(2);
    boss->LoseHp({boss->currentHp + 1});  // a burn or chain tick comes this way
    boss->TakeDamageOnly({10});
    EXPECT_TRUE(boss->destroyed);
    EXPECT_EQ(log.Count("boss: Boss01 dead"), 1);
    EXPECT_EQ(log.Count("wave: 10 end"), 1);
    // The boss's death clears the registry.
    EXPECT_FALSE(minion->IsAlive());
    EXPECT_EQ(run.registry->LiveCount(), 0);
}

TEST_F(BotTest, ContactHurtsBothSides) {
    Build();
    float shipLoss = 0;
    EnemyHooks::Get().allowCollision = [] { return true; };
    EnemyHooks::Get().takeCrashDamage = [&](float d) { shipLoss += d; };
    run.game->thrusterHead = true;
    Bot* b = Spawn({0, 3, 0});
    b->maxHp = 1000;
    run.hw.Step(2);
    b->currentHp = 1000;
    b->moveSpeed = b->basicMoveSpeed = 0;
    run.ship->transform().SetPosition({0, 3.2f, 0});
    run.hw.Step(3);
    EXPECT_FLOAT_EQ(b->currentHp, 800);  // doubled by the thruster head
    EXPECT_FLOAT_EQ(shipLoss, 100);
}

TEST_F(BotTest, TheLastBossCompletesTheChapter) {
    Build(3, 40);
    int completed = 0;
    EnemyHooks::Get().levelComplete = [&] { ++completed; };
    Bot* boss = Spawn({0, 0, 0}, true);
    run.hw.Step(2);
    boss->TakeDamage({boss->currentHp * 2});
    boss->TakeDamageOnly({10});
    EXPECT_EQ(completed, 1);
    run.hw.Step(3);
    EXPECT_FALSE(run.registry->endWave);  // no plain end of wave after the chapter's last boss
}

namespace {
// An element that writes down what it is told, and the hit points it saw.
class RecordingElement : public eng::Behaviour<RecordingElement, ElementHook> {
public:
    std::vector<std::pair<Damage, float>> hits;
    void OnMainShipDamage(Damage hit) override { hits.push_back({hit, GetComponent<Bot>()->currentHp}); }
};
}  // namespace

TEST_F(BotTest, AWeaponHitReachesTheElementWithItsValuesBeforeItsLossAndAPlainLossDoesNot) {
    Build();
    tmpl->AddComponent<RecordingElement>();
    Bot* b = Spawn({0, 0, 0});
    run.hw.Step(2);
    auto* element = b->GetComponent<RecordingElement>();
    ASSERT_EQ(b->botOnMainShipDamage.Get(), element);
    b->TakeDamage({30, true});
    b->TakeDamageOnly({20});
    b->LoseHp({5});
    ASSERT_EQ(element->hits.size(), 1u);
    EXPECT_FLOAT_EQ(element->hits[0].first.amount, 30);
    EXPECT_TRUE(element->hits[0].first.critical);
    EXPECT_FLOAT_EQ(element->hits[0].second, 100);  // before the hit's loss
    EXPECT_FLOAT_EQ(b->currentHp, 45);
}
