// The bosses in the whole run scene: laser beams and split children outside
// the pool, reached by the clears; boss 1's shield. The disabled case writes a
// PNG of each boss's attacks for a look:
//   PULSEWING_SHOTS=/tmp BOSS=5 ATTACK=1 AFTER=2.2 ./scenes_tests
//       --gtest_also_run_disabled_tests --gtest_filter='BossScene.DISABLED*'
// (BOSS 1-8, ATTACK its attack id, BEFORE and AFTER the seconds before the
// attack and from it to the picture)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "combat/GameController.h"
#include "combat/RunSettings.h"
#include "enemies/boss/Boss.h"
#include "enemies/boss/BossLasers.h"
#include "enemies/boss/BossShots.h"
#include "enemies/boss/BossSplitBullet.h"
#include "enemies/boss/BulletBossController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "shots/BotBullet.h"
#include "shots/RylBulletManager.h"
#include "tests/support/BossAttacks.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunScene.h"

namespace {

// Boss n comes on chapter (n - 1) / 4 + 1, wave 10 x ((n - 1) % 4 + 1).
class BossScene : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        GameData::DieCounterCount = 0;
        PlayerData::PlayerHpData = 750;
        RunSettings::invincible = true;
    }
    void TearDown() override { RunSettings::invincible = false; }

    Boss* BuildFor(int n) {
        GameData::Chapter = (n - 1) / 4;
        GameData::GameWave = 10 * ((n - 1) % 4 + 1);
        test::BuildWholeRunScene(hw);
        Boss* boss = nullptr;
        hw.StepUntil([&] { return (boss = eng::FindObjectOfType<Boss>()) != nullptr; }, 60 * 10);
        hw.Step(2);  // past its start: full hit points and the bar
        return boss;
    }
    int Count(const char* prefix) {
        int n = 0;
        for (eng::GameObject* g : eng::AllObjects())
            if (g->name.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
};

// Boss 5's four-beam laser waits out its warnings, then its beams are held by
// the gun and registered; a wave change clears them, and they are destroyed,
// never pooled.
TEST_F(BossScene, LaserBeamsFollowTheirWarningsAndTheClearTakesThem) {
    Boss* boss = BuildFor(5);
    ASSERT_NE(boss, nullptr);
    BulletBossController* bc = boss->bulletController.Get();
    ASSERT_NE(bc, nullptr);
    eng::GameObject* gun = bc->shotList.at(1).baseShot->gameObject();
    hw.Step(60 * 6);  // its own first attack has come and gone
    hw.Step(60 * 3);
    bc->Shot(1);
    hw.Step(30);
    EXPECT_EQ(Count("LaserWindUp"), 4);
    hw.Step(75);  // 1.6 s after the call: warnings go as the beams come
    int beams = 0;
    for (eng::GameObject* g : eng::AllObjects())
        if (g->transform().parent() == &gun->transform())
            if (BotBullet* b = g->GetComponent<BotBullet>(); b && b->laserBullet && b->inFlight()) ++beams;
    EXPECT_EQ(beams, 4);
    RylBulletManager* reg = RylBulletManager::StoredInstance();
    ASSERT_NE(reg, nullptr);
    EXPECT_GE(reg->LiveEnemyCount(), 4);
    reg->RemoveAllBullet();
    hw.Step(2);
    beams = 0;
    for (eng::GameObject* g : eng::AllObjects())
        if (BotBullet* b = g->GetComponent<BotBullet>(); b && b->laserBullet && g->transform().parent() == &gun->transform())
            ++beams;
    EXPECT_EQ(beams, 0);
}

// A boss split round ends as two children at +a and -a of its heading; they
// are registered (the clear takes them) and never split again; a cleared
// round does not split at all.
TEST_F(BossScene, SplitRoundsEndAsTwoChildrenTheClearReaches) {
    Boss* boss = BuildFor(1);
    ASSERT_NE(boss, nullptr);
    // Boss 1's ring of splitting rounds.
    const eng::GameObject* tmpl = boss->bulletController->shotList.at(5).baseShot->bulletPrefab.Get();
    ASSERT_TRUE(tmpl && tmpl->GetComponent<BossSplitBullet>());
    auto fire = [&](float heading) {
        BossSplitBullet* b = RylBullet::Spawn<BossSplitBullet>(tmpl, {0, 0, 0}, heading);
        RylBulletManager::Instance()->AddBullet(b);
        b->GetAngle(heading, 0);
        return b;
    };
    RylBulletManager* reg = RylBulletManager::Instance();
    reg->RemoveAllBullet();
    hw.Step(1);
    const int before = reg->LiveEnemyCount();
    BossSplitBullet* round = fire(90);
    const float a = round->splitAngle;
    round->DestroyIt();
    std::vector<BossSplitBullet*> kids;
    for (eng::GameObject* g : eng::AllObjects())
        if (auto* k = g->GetComponent<BossSplitBullet>(); k && k->inFlight() && k->splitCount == 1) kids.push_back(k);
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_FLOAT_EQ(kids[0]->transform().rotation(), 90 + a);
    EXPECT_FLOAT_EQ(kids[1]->transform().rotation(), 90 - a);
    EXPECT_FALSE(kids[0]->pooled());
    EXPECT_EQ(reg->LiveEnemyCount(), before + 2);
    kids[0]->DestroyIt();  // a child ends without children
    EXPECT_EQ(reg->LiveEnemyCount(), before + 1);
    BossSplitBullet* cleared = fire(0);
    reg->RemoveAllBullet();
    EXPECT_FALSE(cleared->inFlight());
    hw.Step(2);
    int left = 0;
    for (eng::GameObject* g : eng::AllObjects())
        if (auto* k = g->GetComponent<BossSplitBullet>(); k && k->inFlight()) ++left;
    EXPECT_EQ(left, 0);
}

// Boss 1's shield turns weapon hits away while it is up and goes off by itself.
TEST_F(BossScene, Boss01ShieldBlocksWeaponHitsUntilItGoesOff) {
    Boss* boss = BuildFor(1);
    ASSERT_NE(boss, nullptr);
    BulletBossController* bc = boss->bulletController.Get();
    ASSERT_TRUE(bc && bc->shield);
    bc->Shot(3);
    const float hp = boss->currentHp;
    boss->TakeDamage({100});
    EXPECT_FLOAT_EQ(boss->currentHp, hp);
    EXPECT_EQ(bc->shield->GetComponent<BossShield>()->blocked, 1);
    hw.Step(60 * 4);
    EXPECT_FALSE(bc->shield->activeSelf());
    boss->TakeDamage({100});
    EXPECT_FLOAT_EQ(boss->currentHp, hp - 100);
}

// Boss 4's fan gun sweeps through each volley and is back at rest after it.
TEST_F(BossScene, Boss04GunTurnsThroughAVolleyAndRestsAfter) {
    Boss* boss = BuildFor(4);
    ASSERT_NE(boss, nullptr);
    BulletBossController* bc = boss->bulletController.Get();
    ASSERT_TRUE(bc && !bc->shotList.empty());
    auto* fan = dynamic_cast<NWayShotBoss*>(bc->shotList[0].baseShot.Get());
    ASSERT_TRUE(fan && fan->gunRotation);
    const eng::Transform& gun = fan->gunRotation->transform();
    fan->Shot();
    float widest = 0;
    for (int f = 0; f < 12; ++f) {
        hw.Step();
        widest = std::max(widest, std::fabs(gun.localRotation));
    }
    EXPECT_GT(widest, 10.0f);
    // Once the volleys are over (the boss may start another later).
    EXPECT_TRUE(hw.StepUntil([&] { return !fan->gunRotation->enabled() && gun.localRotation == 0.0f; }, 60 * 2));
}

// At a fixed seed each boss attacks in turn with ids of its own and the pause
// of its table after each (Boss08: a wait drawn between minTime and maxTime
// before each). Bosses 3 and 4 take the id from the point they stand on.
struct AttackRow {
    int boss;
    std::vector<float> pauses;  // by id; empty: Boss08's drawn waits
    std::vector<int> ids;       // the ids it may choose
};

class BossAttacks : public BossScene, public ::testing::WithParamInterface<AttackRow> {};

TEST_P(BossAttacks, EachAttackWithItsPause) {
    const AttackRow& r = GetParam();
    eng::Random::InitState(20 + r.boss);
    Boss* boss = BuildFor(r.boss);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->bulletController.Get(), nullptr);
    const std::vector<test::SeenAttack> seen = test::RecordAttacks(hw, *boss, 4, 60 * 70);
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(std::find(r.ids.begin(), r.ids.end(), seen[i].id), r.ids.end()) << seen[i].id;
        if (!r.pauses.empty()) {
            EXPECT_FLOAT_EQ(seen[i].pause, r.pauses[static_cast<size_t>(seen[i].id)]) << i;
        } else if (i > 0) {
            const int gap = seen[i].frame - seen[i - 1].frame;
            EXPECT_GE(gap, boss->minTime * 60 - 2) << i;
            EXPECT_LE(gap, boss->maxTime * 60 + 2) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossAttacks,
                         ::testing::Values(AttackRow{2, {5, 3, 5}, {0, 1, 2}},
                                           AttackRow{3, {5, 4, 7.5f}, {0, 1, 2}},
                                           AttackRow{4, {13, 4, 4, 5.5f}, {0, 1, 2, 3}},
                                           AttackRow{6, {6.5f, 10, 5.5f, 3.5f}, {0, 1, 2, 3}},
                                           AttackRow{7, {7, 5, 6, 7, 2}, {0, 1, 2, 3, 4}},
                                           AttackRow{8, {}, {0, 1, 2, 3, 4}}),
                         [](const auto& info) { return "Boss0" + std::to_string(info.param.boss); });

TEST_F(BossScene, DISABLED_Shots) {
    const char* dir = std::getenv("PULSEWING_SHOTS");
    const std::string out = dir ? dir : hw.dataDir().string();
    art::RegisterArtBook();
    eng::Renderer renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software, 1280, 720});
    const int n = std::getenv("BOSS") ? std::atoi(std::getenv("BOSS")) : 1;
    const int id = std::getenv("ATTACK") ? std::atoi(std::getenv("ATTACK")) : 0;
    const float after = std::getenv("AFTER") ? static_cast<float>(std::atof(std::getenv("AFTER"))) : 1.0f;
    Boss* boss = BuildFor(n);
    ASSERT_NE(boss, nullptr);
    const float before = std::getenv("BEFORE") ? static_cast<float>(std::atof(std::getenv("BEFORE"))) : 7.0f;
    hw.Step(static_cast<int>(before * 60));
    boss->bulletController->Shot(id);
    hw.Step(static_cast<int>(after * 60));
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/boss" + std::to_string(n) + "_" + std::to_string(id) + ".png"));
}

}  // namespace
