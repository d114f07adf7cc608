/*
 * Checks the support drones: which of them take off from the saved choice, how they fire, what
 * their passives add and what their bullets do. The saved keys are written first and the run scene
 * is built afterwards, because the choice is made from them as the scene starts. The controller
 * then keeps the flying drones in a list, and a shot on it makes the listed drones fire the same
 * pattern. The controllers are reached through static instances that outlive a world, so they are
 * cleared between runs.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "art/ArtBook.h"
#include "combat/GameController.h"
#include "combat/drones/SupportShip.h"
#include "combat/drones/SupportShipBullet.h"
#include "combat/drones/SupportShipController.h"
#include "combat/drones/SupportShipShot.h"
#include "combat/ship/PlayerController.h"
#include "enemies/EnemyHooks.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunScene.h"

namespace {

// What the save holds for one side of the ship. The value -99 stands for a key that is not written
// at all, which is a different case from a saved 0.
struct Side {
    int id;
    int rank;      // -99: key absent
    int unlocked;  // -99: key absent
};

class DronesTest : public ::testing::Test {
protected:
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    SupportShipController* drones = nullptr;

    // The instances are static, so without this the next test could find pointers into a world
    // that is gone.
    void TearDown() override {
        GameController::Instance = nullptr;
        PlayerController::Instance = nullptr;
        SupportShipController::Instance = nullptr;
        EnemyHooks::Reset();
    }
    static void Save(const Side& s, Saved<int>& key) {
        key = s.id;
        // The rank and unlock keys are made from the id, so for an id such as -1 or 8 the choice
        // itself is saved and nothing more.
        if (!DroneData::ValidId(s.id)) return;
        if (s.rank != -99) eng::Prefs::SetInt(DroneData::RankKey(s.id), s.rank);
        if (s.unlocked != -99) eng::Prefs::SetInt(DroneData::UnlockedKey(s.id), s.unlocked);
    }
    // Passing -1 for both sides gives a run without drones, which the tests of passives and of
    // single bullets start from.
    void Build(const Side& left, const Side& right) {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        Save(left, DroneData::SPLeft);
        Save(right, DroneData::SPRight);
        test::BuildRunScene(hw, {.sections = {scenes::AddRunCore, scenes::AddShip, scenes::AddDrones}});
        hw.Step(3);
        drones = SupportShipController::Instance.Get();
    }
    int LiveDroneBullets() const { return static_cast<int>(eng::FindObjectsOfType<SupportShipBullet>().size()); }
};

TEST_F(DronesTest, WhichDronesFlyBySavedIdRankAndLock) {
    struct Case {
        Side left, right;
        bool leftFlies, rightFlies;
        int leftRank;
    };
    const Case cases[] = {
        {{0, 0, 1}, {7, 1, 1}, false, true, 0},       // a saved rank 0 is no drone, not index -1
        {{0, -99, -99}, {7, 5, -99}, false, true, 0},  // rank missing, unlock missing (reads unlocked)
        {{2, 1, 1}, {3, 5, 1}, true, true, 1},         // ranks 1 and the top rank
        {{4, 3, -1}, {-1, 3, 1}, false, false, 0},     // locked; none chosen
        {{8, 3, 1}, {5, 6, 1}, false, false, 0},       // no such drone; no such rank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left.id) + "/" + std::to_string(c.right.id));
        // A world for this case alone, so that no drones from the case before it are found. Its
        // save must be filled before the scene is built.
        test::HeadlessWorld world;
        test::WithPhysics withPhysics{world};
        Save(c.left, DroneData::SPLeft);
        Save(c.right, DroneData::SPRight);
        test::BuildRunScene(world, {.sections = {scenes::AddRunCore, scenes::AddShip, scenes::AddDrones}});
        world.Step(3);
        SupportShipController* ctl = SupportShipController::Instance.Get();
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(static_cast<bool>(ctl->firstSpShip), c.leftFlies);
        EXPECT_EQ(static_cast<bool>(ctl->secondSpShip), c.rightFlies);
        // The two flags add up as 0 or 1 each, so the list must hold exactly the drones that fly
        // and no empty entries.
        EXPECT_EQ(ctl->supportShipControls.size(), static_cast<size_t>(c.leftFlies + c.rightFlies));
        if (c.leftFlies) {
            // The template of the saved rank, and beside the ship.
            EXPECT_EQ(ctl->firstSpShip->GetComponent<SupportShip>()->shipRank, c.leftRank);
            EXPECT_LT(ctl->firstSpShip->transform().position().x, PlayerController::Instance->transform().position().x);
        }
        // TearDown runs once for the whole test, so the loop has to clear the instances itself
        // before this case's world goes away.
        SupportShipController::Instance = nullptr;
        GameController::Instance = nullptr;
        PlayerController::Instance = nullptr;
    }
}

TEST_F(DronesTest, BothFireOnePatternTogetherAndOneAloneStillFires) {
    Build({1, 2, 1}, {6, 5, 1});
    ASSERT_EQ(drones->supportShipControls.size(), 2u);
    EXPECT_EQ(LiveDroneBullets(), 0);
    drones->Shot(1);  // the fan: two or three a drone, all at once
    // Two drones with at least two bullets each make four. The upper bound is left open because
    // the number depends on the drone.
    EXPECT_GE(LiveDroneBullets(), 4);
    // Paused, the bullets fly on.
    GameController::Instance->isPausing = true;
    SupportShipBullet* b = eng::FindObjectOfType<SupportShipBullet>();
    const eng::Vector3 from = b->transform().position();
    hw.Step(5);
    EXPECT_GT(eng::Vector2::Distance(from, b->transform().position()), 0.5f);

    // One drone alone still fires at a column.
    drones->supportShipControls.pop_back();
    // Long enough for the fan's bullets to end, so the count after the next shot belongs to the
    // remaining drone alone.
    hw.StepSeconds(2.0);
    EXPECT_EQ(LiveDroneBullets(), 0);
    drones->Shot(0);
    EXPECT_GE(LiveDroneBullets(), 1);
}

// Run without drones, so that none has already added a passive to the numbers checked here.
TEST_F(DronesTest, PassivesByRank) {
    Build({-1, 0, 0}, {-1, 0, 0});
    PlayerController* pc = PlayerController::Instance.Get();
    GameController* gc = GameController::Instance.Get();
    struct Case {
        int rank;
        float damage, critChance, critDamage, crashShare;
    };
    // Each rank adds 5 % of the base damage, 0.03 critical chance, 0.07 critical damage and 0.2
    // crash share. Rank 3 gives 100 + 15 = 115, 0.1 + 0.09 = 0.19, 2.0 + 0.21 = 2.21 and 0.6; rank
    // 0 changes nothing.
    const Case cases[] = {{0, 100, 0.1f, 2.0f, 0}, {1, 105, 0.13f, 2.07f, 0.2f}, {3, 115, 0.19f, 2.21f, 0.6f},
                          {5, 125, 0.25f, 2.35f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The passives add to the values they find, so all four are put back before each rank;
        // otherwise the ranks would pile up.
        pc->SetBaseDamage(100);
        gc->baseCriticalChance = 0.1f;
        gc->baseCriticalDamage = 2.0f;
        pc->frontLineUpCrashDmgPercent = 0;
        SupportShip::ApplyPassive(SupportShip::SupportShipInfo::Warder, c.rank);
        SupportShip::ApplyPassive(SupportShip::SupportShipInfo::Phantom, c.rank);
        SupportShip::ApplyPassive(SupportShip::SupportShipInfo::FrontLine, c.rank);
        EXPECT_FLOAT_EQ(pc->baseDamage(), c.damage);
        EXPECT_FLOAT_EQ(pc->playerDamage(), c.damage);
        EXPECT_FLOAT_EQ(pc->rageDamage(), c.damage);
        EXPECT_FLOAT_EQ(gc->criticalChance, c.critChance);
        EXPECT_FLOAT_EQ(gc->criticalDamage, c.critDamage);
        EXPECT_FLOAT_EQ(pc->frontLineUpCrashDmgPercent, c.crashShare);
    }
    EXPECT_FLOAT_EQ(SupportShip::MedicHealShare(0), 0.0f);
    EXPECT_FLOAT_EQ(SupportShip::MedicHealShare(1), 0.002f);
    EXPECT_FLOAT_EQ(SupportShip::MedicHealShare(5), 0.010f);
    // The share grows by 0.002 a rank up to rank 5. A rank past the top gives no healing at all
    // and is not held at the top value.
    EXPECT_FLOAT_EQ(SupportShip::MedicHealShare(6), 0.0f);
}

// Builds an enemy that stays put with 1000 health. It is set up as a template first and then
// instantiated, so the copy starts with its tag, layer, collider and speed already in place.
eng::GameObject* Target(eng::Vector3 at) {
    eng::GameObject* t = eng::NewTemplate("Enemy");
    t->tag = "Enemy";
    // NameToLayer gives a negative number for an unknown name, which is no valid layer, so 0 is
    // used instead.
    t->layer = eng::LayerMask::NameToLayer("Enemy") >= 0 ? eng::LayerMask::NameToLayer("Enemy") : 0;
    t->AddComponent<eng::CircleCollider2D>(0.6f)->isTrigger = true;
    t->AddComponent<eng::Rigidbody2D>();
    Bot* b = t->AddComponent<Enemy000>();
    b->maxHp = 1000;
    b->basicMoveSpeed = b->moveSpeed = 0;
    return eng::Instantiate(t, at, 0);
}

TEST_F(DronesTest, AHitDealsItsDamageOnceAndASeekerThatMissesReleasesTwoHalfSpeedCopies) {
    Build({-1, 0, 0}, {-1, 0, 0});
    SupportShipController* ctl = drones;
    // A Crusher at rank 1 (seekers are pattern 2).
    eng::GameObject* tmpl = ctl->supportShipPrefabs[2].spShipPrefabs[0].Get();
    eng::GameObject* drone = eng::Instantiate(tmpl, PlayerController::Instance->gameObject());
    hw.Step(2);
    auto* control = drone->GetComponentInChildren<SupportShipShotControl>();
    ASSERT_NE(control, nullptr);
    // Nothing in reach: the seeker ends its life and releases two wanderers.
    control->Shot(2);
    std::vector<SupportShipBullet*> fired = eng::FindObjectsOfType<SupportShipBullet>();
    ASSERT_EQ(fired.size(), 1u);
    const float speed = fired[0]->moveSpeed;
    // The wait is just past the seeker's own life, so the copies have been released but have
    // hardly aged when they are counted.
    hw.StepSeconds(fired[0]->timeLife + 0.05);
    std::vector<SupportShipBullet*> copies = eng::FindObjectsOfType<SupportShipBullet>();
    ASSERT_EQ(copies.size(), 2u);
    for (SupportShipBullet* c : copies) {
        EXPECT_EQ(c->splitCount, 1);
        EXPECT_FLOAT_EQ(c->moveSpeed, speed * 0.5f);
        EXPECT_TRUE(c->allowChangeDir);
    }
    hw.StepSeconds(3.0);
    EXPECT_EQ(LiveDroneBullets(), 0);  // a copy never splits again

    // Straight into an enemy: plain damage once, then gone.
    PlayerController::Instance->SetBaseDamage(40);
    // Placed straight above the drone, in the line of fire. The two steps that follow let the
    // enemy start up before its health is read.
    eng::GameObject* enemy = Target(drone->transform().position() + eng::Vector3(0, 2.0f, 0));
    hw.Step(2);
    Bot* bot = enemy->GetComponent<Bot>();
    const float hp = bot->currentHp;
    control->Shot(0);
    hw.StepSeconds(0.6);
    // Two bullets of 40 each take 80 from the enemy. A bullet that hit twice, or an added critical
    // share, would show as a larger loss.
    EXPECT_FLOAT_EQ(bot->currentHp, hp - 40 * 2);  // the burst's two bullets
    EXPECT_EQ(LiveDroneBullets(), 0);
}

// The drones beside the ship, firing, as a PNG for a look:
//   PULSEWING_SHOTS=/tmp ./combat_tests --gtest_also_run_disabled_tests --gtest_filter='DronesTest.DISABLED*'
TEST_F(DronesTest, DISABLED_Shots) {
    // Without the variable the picture goes into the test world's own data folder.
    const char* dir = std::getenv("PULSEWING_SHOTS");
    const std::string out = dir ? dir : hw.dataDir().string();
    art::RegisterArtBook();
    eng::Renderer renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software, 1280, 720});
    Build({0, 3, 1}, {5, 5, 1});
    drones->Shot(1);
    // The fan gets a few frames to spread before the second pattern is fired, so both can be seen
    // in one picture.
    hw.Step(8);
    drones->Shot(3);
    hw.Step(20);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/drones.png"));
}

}  // namespace
