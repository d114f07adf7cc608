/*
 * Fires the player's bullet kinds at units that stand still, and checks the damage, the splits,
 * the homing and what is left behind. A test tunes the component on a template, fires it through
 * the fixture, then either calls the trigger handler itself or steps the world so that physics
 * makes the contact. Split children are found by scanning the projectile parent, while the
 * registry tells how many bullets are in play. On a bullet, criticalChance holds the roll and not
 * the odds: setting it to 1, above the controller's 0.25, rules a critical hit out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/GameController.h"
#include "combat/bullets/AutoFindEnemyBullet.h"
#include "combat/bullets/ExplodePlayerBullet.h"
#include "combat/bullets/PlayerBomb.h"
#include "combat/bullets/PlayerBullet.h"
#include "combat/bullets/PlayerSplitBullet.h"
#include "combat/ship/PlayerController.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/DailyQuestData.h"
#include "shots/RylBulletManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"

using namespace eng;

namespace {
// A unit that stands still and counts its deaths.
struct Target : BotKind<Target, Enemy> {
    static constexpr const char* kKind = "Target";
    // Shared by all units and kept between tests in one process, so SetUp has to put it back to 0.
    static inline int deaths = 0;
    // Leaves out the base class's per-frame behaviour, so a unit keeps its place and changes only
    // when something hits it.
    void Update() override {}
    // The flag is read before the base call can change it. A second call on a unit already marked
    // as destroyed therefore adds nothing, and the count shows kills and not calls.
    void DestroyIt() override {
        if (!destroyed) ++deaths;
        Enemy::DestroyIt();
    }
};

// The physics member takes the world as its argument, so it must stay declared after hw: members
// are built in the order in which they are declared.
struct BulletTest : ::testing::Test {
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    GameController* gc = nullptr;
    RylBulletManager* registry = nullptr;
    GameObject* projectiles = nullptr;

    void SetUp() override {
        Target::deaths = 0;
        hw.BuildScene("s", [&] {
            projectiles = NewObject("Projectiles");
            gc = NewObject("GameController")->AddComponent<GameController>();
            gc->projectileParent = projectiles;
            auto* ship = NewObject("Player");
            ship->tag = "Player";
            // Far below the units, which the tests place near the origin, so the ship takes no
            // part in their contacts.
            ship->transform().localPosition = {0, -30};
            ship->AddComponent<PlayerController>()->SetBaseDamage(100);
            registry = NewObject("RylBulletManager")->AddComponent<RylBulletManager>();
        });
        // The first frame runs before the controller's values are set below, so start-up code in
        // that frame can't overwrite them.
        hw.Step();
        gc->isPausing = false;
        gc->criticalChance = 0.25f;
        gc->criticalDamage = 2.0f;
    }

    // Speed defaults to 0, so a bullet stays at its firing point unless a test asks for flight.
    // With percentRealDamage 1 it carries the ship's full base damage of 100, and with
    // nextRatioPercent 0.5 its children are expected to carry 50.
    template <class T>
    GameObject* Template(const char* name, float speed = 0, float life = 5) {
        GameObject* t = NewTemplate(name);
        t->AddComponent<SpriteRenderer>("bullet_player");
        t->AddComponent<CircleCollider2D>(0.1f)->isTrigger = true;
        T* b = t->AddComponent<T>();
        b->speed = speed;
        b->timeLife = life;
        b->percentRealDamage = 1;
        b->nextRatioPercent = 0.5f;
        return t;
    }
    // Registration is a step of its own after the spawn, and the registry's counts and its clear
    // depend on it. The second argument of GetAngle is the turn: 0 keeps the heading, and the
    // pause test calls it again with 90 to start one.
    template <class T>
    T* Fire(GameObject* tmpl, Vector3 at = {}, float heading = 0) {
        T* b = RylBullet::Spawn<T>(tmpl, at, heading, projectiles);
        registry->AddBullet(b);
        b->GetAngle(heading, 0);
        return b;
    }
    // This steps the world once, so a bullet already in flight would move on or make contact.
    // Tests therefore create their units before they fire.
    Target* Unit(Vector3 at, float hp, const char* tag = "Enemy") {
        GameObject* g = NewObject("unit");
        g->tag = tag;
        g->transform().localPosition = at;
        g->AddComponent<CircleCollider2D>(0.5f)->isTrigger = true;
        Target* t = g->AddComponent<Target>();
        t->maxHp = hp;
        hw.Step();
        // Health is set again after the step, so the value holds whatever the unit's first frame
        // did to it.
        t->currentHp = hp;
        return t;
    }
    // Every bullet object still alive and active under the projectile parent.
    int LiveBulletObjects() {
        // A bullet that went back to its pool may stay under this parent as an inactive object, so
        // the active check keeps it out of the count.
        int n = 0;
        for (GameObject* c : projectiles->transform().children())
            if (!c->destroyed() && c->activeSelf()) ++n;
        return n;
    }
};
}  // namespace

// The chance is 0.25, and a roll equal to it still counts as critical. A critical hit costs 100 +
// 100 * 2.0 = 300, any other hit 100.
TEST_F(BulletTest, ACriticalRollAtOrUnderTheChanceAddsTheCriticalShare) {
    GameObject* tmpl = Template<PlayerBullet>("b");
    struct Case {
        float roll;
        float loss;
    } cases[] = {{0.2f, 100 + 100 * 2.0f}, {0.25f, 300}, {0.3f, 100}};
    for (const Case& c : cases) {
        Target* t = Unit({0, 0}, 1000);
        auto* b = Fire<PlayerBullet>(tmpl);
        EXPECT_FLOAT_EQ(b->basicDamage, 100);
        // Replaces the roll made at the spawn, which would otherwise leave the result to chance.
        b->criticalChance = c.roll;
        b->OnTriggerEnter2D(t->GetComponent<Collider2D>());
        EXPECT_FLOAT_EQ(t->currentHp, 1000 - c.loss) << "roll " << c.roll;
        EXPECT_FALSE(b->inFlight());  // an enemy hit ends the bullet
        Destroy(t->gameObject());
    }
}

TEST_F(BulletTest, SizeUpAndFiringFortressRaiseTheSpawn) {
    GameObject* tmpl = Template<PlayerBullet>("b");
    gc->sizeUp = true;
    gc->firingFortress = true;
    auto* b = Fire<PlayerBullet>(tmpl);
    EXPECT_FLOAT_EQ(b->transform().localScale.x, 2);
    // With both flags on, the base damage of 100 becomes 125, and the bullet carries twice that,
    // 250.
    EXPECT_FLOAT_EQ(b->basicDamage, 125);
    EXPECT_FLOAT_EQ(b->currentDamage, 250);
}

TEST_F(BulletTest, AnExplosionAndTheDirectHitOnOneUnitKillItOnce) {
    GameObject* tmpl = Template<ExplodePlayerBullet>("e");
    // Dies to the blast (half of 100) before the direct hit lands.
    Handle<GameObject> weak(Unit({0, 0}, 40)->gameObject());
    // The bullet's radius of 0.1 and the unit's 0.5 don't meet across a distance of 1, so the
    // blast alone can hurt this one.
    Target* near = Unit({1, 0}, 1000);
    auto* b = Fire<ExplodePlayerBullet>(tmpl);
    b->criticalChance = 1;  // no critical
    hw.Step();              // the contact: blast, then the direct hit on a dead unit
    EXPECT_FALSE(b->inFlight());
    EXPECT_EQ(Target::deaths, 1);
    EXPECT_FALSE(weak);
    EXPECT_FLOAT_EQ(near->currentHp, 950);  // area damage only

    // A tougher unit takes both: the blast first, then the direct hit.
    Target* tough = Unit({0, 0}, 1000);
    auto* c = Fire<ExplodePlayerBullet>(tmpl);
    c->criticalChance = 1;
    hw.Step();
    EXPECT_FLOAT_EQ(tough->currentHp, 1000 - 50 - 100);
    // The second blast takes another 50 from the neighbour, which is why it must survive the first
    // part of the test.
    EXPECT_FLOAT_EQ(near->currentHp, 900);
    EXPECT_EQ(Target::deaths, 1);
}

// The blast meets both colliders of the wide unit. Loss is counted per unit, so its health falls
// to 950 and not to 900.
TEST_F(BulletTest, AUnitWithTwoCollidersInABlastTakesOneLoss) {
    GameObject* tmpl = Template<ExplodePlayerBullet>("e");
    Unit({0, 0}, 1000);
    Target* wide = Unit({1, 0}, 1000);
    wide->gameObject()->AddComponent<CircleCollider2D>(0.3f)->isTrigger = true;
    // Lets physics take in the added collider before the bullet is fired.
    hw.Step();
    auto* b = Fire<ExplodePlayerBullet>(tmpl);
    b->criticalChance = 1;
    hw.Step();
    EXPECT_FLOAT_EQ(wide->currentHp, 950);
}

TEST_F(BulletTest, BossesTakeNoAreaDamageAndEndTheBulletLast) {
    GameObject* tmpl = Template<ExplodePlayerBullet>("e");
    Target* boss = Unit({0, 0}, 1000, "Boss");
    auto* b = Fire<ExplodePlayerBullet>(tmpl);
    b->criticalChance = 1;
    hw.Step();
    // An ordinary unit in this place would end at 850, after 50 from the blast and 100 from the
    // hit.
    EXPECT_FLOAT_EQ(boss->currentHp, 900);  // the direct hit alone
    EXPECT_FALSE(b->inFlight());
}

// The unit's 60 health is less than the mine's damage of 100, so the touch alone kills it, and the
// blast that follows must not count a second death.
TEST_F(BulletTest, AMineThatTouchesAUnitAndBlowsUpKillsItOnce) {
    GameObject* mine = NewTemplate("mine");
    mine->AddComponent<CircleCollider2D>(0.3f)->isTrigger = true;
    mine->AddComponent<PlayerBomb>();
    Handle<GameObject> unit(Unit({0, 0}, 60)->gameObject());
    // At a distance of 2 the radii of 0.3 and 0.5 don't meet, so the mine gets its first frame,
    // and its damage from the ship, before any contact.
    GameObject* m = RylBullet::SpawnObject(mine, {0, 2}, 0, nullptr);
    hw.Step();
    auto* bomb = m->GetComponent<PlayerBomb>();
    EXPECT_FLOAT_EQ(bomb->damage, 100);
    m->transform().SetPosition({0, 0});
    hw.Step(2);  // contact, then the blast on the same unit
    EXPECT_EQ(Target::deaths, 1);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(m->activeSelf());  // back in its pool
}

TEST_F(BulletTest, AFanSplitLeavesFourChildrenThatEndAndLeaveNothingBehind) {
    GameObject* tmpl = Template<PlayerSplitBullet>("s", 0, 0.5f);
    auto* proto = tmpl->GetComponent<PlayerSplitBullet>();
    proto->splitAngle = 15;
    proto->newSpeed = 4;
    proto->scaleBullet = 2;
    proto->timeAdd = 0.2f;
    // Health far above all the damage dealt here, so the unit is still there when the children's
    // hit lists are checked.
    Target* hit = Unit({0, 0}, 10000);
    auto* b = Fire<PlayerSplitBullet>(tmpl, {}, 30);
    b->criticalChance = 1;
    b->OnTriggerEnter2D(hit->GetComponent<Collider2D>());
    std::vector<float> headings;
    std::vector<PlayerSplitBullet*> kids;
    for (GameObject* c : projectiles->transform().children())
        if (auto* k = c->GetComponent<PlayerSplitBullet>(); k && k->inFlight()) {
            kids.push_back(k);
            // Taken relative to the parent's heading of 30 and rounded, so that the exact
            // comparison below isn't upset by float error.
            headings.push_back(std::round(c->transform().rotation() - 30));
        }
    ASSERT_EQ(kids.size(), 4u);
    // The order of the children under the parent is not part of the rule, so the headings are
    // sorted first.
    std::sort(headings.begin(), headings.end());
    // The offsets are -3, -1, 1 and 3 times splitAngle, which leaves 30 degrees between neighbours
    // and none straight ahead.
    EXPECT_EQ(headings, (std::vector<float>{-45, -15, 15, 45}));
    for (auto* k : kids) {
        EXPECT_EQ(k->splitCount, 1);
        // The children don't come from the pool, so they must not be handed back to it when they
        // end.
        EXPECT_FALSE(k->pooled());
        EXPECT_FLOAT_EQ(k->speed, 4);
        // The parent's life of 0.5 s plus timeAdd of 0.2 s. The scale below is 1 divided by
        // scaleBullet, so a larger value makes smaller children.
        EXPECT_FLOAT_EQ(k->timeLife, 0.7f);
        EXPECT_FLOAT_EQ(k->transform().localScale.x, 0.5f);
        EXPECT_FLOAT_EQ(k->currentDamage, 50);
        EXPECT_TRUE(k->smoothlyDestroy);
        // The unit the parent ended on is not yet in the children's hit list.
        EXPECT_FALSE(k->enemyList.Contains(hit));
    }
    EXPECT_EQ(registry->LivePlayerCount(), 4);
    hw.StepSeconds(2.0);  // they fade out and end; none splits again
    EXPECT_EQ(registry->LiveCount(), 0);
    EXPECT_EQ(LiveBulletObjects(), 0);
    // With the parent handed back, the pool again has as many free objects as it owns. A child
    // returned by mistake or a parent kept out would break the balance.
    EXPECT_EQ(Pool::Of(tmpl)->available(), Pool::Of(tmpl)->size());
}

TEST_F(BulletTest, ACrossSplitLeavesAtRightAnglesAndAClearMakesNoChildren) {
    GameObject* tmpl = Template<PlayerSplitBullet>("x", 0, 0.5f);
    tmpl->GetComponent<PlayerSplitBullet>()->plusSplit = true;
    auto* b = Fire<PlayerSplitBullet>(tmpl);
    // Ending a bullet directly counts as a normal end and splits it, unlike the clear through the
    // registry further down.
    b->DestroyIt();
    std::vector<float> h;
    for (GameObject* c : projectiles->transform().children())
        if (auto* k = c->GetComponent<PlayerSplitBullet>(); k && k->inFlight()) h.push_back(c->transform().rotation());
    ASSERT_EQ(h.size(), 4u);
    // The small shift before fmod handles a difference just under a right angle: 89.998 would stay
    // 89.998, but 90.008 wraps to 0.008, inside the tolerance.
    for (float a : h) EXPECT_NEAR(std::fmod(std::fabs(a - h[0]) + 0.01f, 90.0f), 0.0f, 0.05f);

    registry->RemoveAllBullet();
    auto* c = Fire<PlayerSplitBullet>(tmpl);
    registry->RemoveAllBullet();  // ends without its split
    EXPECT_FALSE(c->inFlight());
    hw.Step();
    EXPECT_EQ(LiveBulletObjects(), 0);
}

TEST_F(BulletTest, AHomingBulletCopiesItselfAndItsCopiesWanderFindAndHitThenNothingIsLeft) {
    GameObject* tmpl = Template<AutoFindEnemyBullet>("h", 2, 3);
    auto* proto = tmpl->GetComponent<AutoFindEnemyBullet>();
    // The parent neither searches nor shoots and copies itself after 0.2 s. The unit is within
    // findRadius of 20 from the start, so it is timeToFind and not distance that delays the
    // copies' search.
    proto->bulletInfo = AutoFindEnemyBullet::BulletInfo::AUTO_FIND_AND_EXPLODE;
    proto->twoSplit = true;
    proto->allowFind = false;
    proto->allowShoot = false;
    proto->timeToSplit = 0.2f;
    proto->timeToFind = 0.3f;
    proto->findRadius = 20;
    proto->newSpeed = 6;
    proto->rotateSpeed = 20;
    proto->explodeRadius = 1;
    Target* t = Unit({0, 6}, 1e6f);
    auto* b = Fire<AutoFindEnemyBullet>(tmpl);
    hw.StepSeconds(0.25);
    EXPECT_FALSE(b->inFlight());
    std::vector<AutoFindEnemyBullet*> copies;
    for (GameObject* c : projectiles->transform().children())
        if (auto* k = c->GetComponent<AutoFindEnemyBullet>(); k && k->inFlight()) copies.push_back(k);
    ASSERT_EQ(copies.size(), 2u);
    for (auto* k : copies) {
        EXPECT_EQ(k->explodeCount, 1);
        EXPECT_TRUE(k->allowChangeDir);
        EXPECT_FALSE(k->isEnemyFound);
        EXPECT_FLOAT_EQ(k->currentDamage, 50);
    }
    // The copies are born at about 0.2 s and this wait ends at 0.45 s. They are then about 0.25 s
    // old, still short of timeToFind (0.3).
    hw.StepSeconds(0.2);
    for (auto* k : copies) EXPECT_FALSE(k->isEnemyFound);  // still wandering
    bool found = hw.StepUntil([&] { return copies[0]->isEnemyFound && copies[1]->isEnemyFound; }, 120);
    EXPECT_TRUE(found);
    // They home on the unit; a hit ends each with its explosion.
    hw.StepUntil([&] { return registry->LiveCount() == 0; }, 600);
    EXPECT_EQ(registry->LiveCount(), 0);
    // Just some loss is asked for, since the sum depends on where the two hits and blasts land.
    EXPECT_LT(t->currentHp, 1e6f);
    hw.Step();
    EXPECT_EQ(LiveBulletObjects(), 0);
}

TEST_F(BulletTest, AHomingBulletWhoseTargetVanishesEnds) {
    GameObject* tmpl = Template<AutoFindEnemyBullet>("h", 1, 5);
    auto* proto = tmpl->GetComponent<AutoFindEnemyBullet>();
    proto->allowFind = true;
    proto->findRadius = 20;
    // Splitting at 10 s and a life of 5 s are both far off, and at speed 1 the unit can't be
    // reached in a few steps. The lost target is thus the one thing that can end the flight here.
    proto->timeToSplit = 10;
    proto->twoSplit = true;
    Target* t = Unit({8, 8}, 1e6f);
    auto* b = Fire<AutoFindEnemyBullet>(tmpl);
    hw.Step(2);
    ASSERT_TRUE(b->isEnemyFound);
    Destroy(t->gameObject());
    hw.Step(2);
    EXPECT_FALSE(b->inFlight());
}

// The pause stops movement and ageing, so y and timeCount stay at 0, while the turn to 90 degrees
// still completes within the second.
TEST_F(BulletTest, APausedRunHoldsBulletsButTurningGoesOn) {
    GameObject* tmpl = Template<PlayerBullet>("b", 5, 5);
    auto* b = Fire<PlayerBullet>(tmpl);
    b->GetAngle(0, 90);
    gc->isPausing = true;
    hw.StepSeconds(1.0);
    EXPECT_NEAR(b->transform().position().y, 0, 1e-4);
    EXPECT_NEAR(b->transform().rotation(), 90, 2);
    EXPECT_FLOAT_EQ(b->timeCount, 0);
}

TEST_F(BulletTest, ABossBodyPartHitsItsBossAndSplitChildrenOfABossHitPassThroughTheBoss) {
    GameObject* tmpl = Template<PlayerSplitBullet>("s", 0, 0.5f);
    Target* boss = Unit({0, 0}, 10000, "Boss");
    GameObject* part = NewObject("wing", boss->gameObject());
    part->tag = "BossBody";
    auto* partCol = part->AddComponent<CircleCollider2D>(0.5f);
    partCol->isTrigger = true;

    // Fired away from the boss and not stepped, so the handler calls below are the only contacts.
    auto* b = Fire<PlayerSplitBullet>(tmpl, {0, 5});
    b->criticalChance = 1;
    b->OnTriggerEnter2D(partCol);
    EXPECT_FLOAT_EQ(boss->currentHp, 9900);  // the part's parent takes the hit
    EXPECT_FALSE(b->inFlight());
    int children = 0;
    for (GameObject* c : projectiles->transform().children())
        if (auto* k = c->GetComponent<PlayerSplitBullet>(); k && k->inFlight()) {
            ++children;
            EXPECT_TRUE(k->enemyList.Contains(boss));  // ended last: the boss is in the copied list
            k->OnTriggerEnter2D(boss->GetComponent<Collider2D>());
            EXPECT_TRUE(k->inFlight());  // passes through the boss's own collider
        }
    EXPECT_EQ(children, 4);
    EXPECT_FLOAT_EQ(boss->currentHp, 9900);
}

// A spawn reads the damage mastery and a hit adds to the damage counters, all
// saved values; past the first, neither a spawn, a hit nor the frame hashes a key.
TEST_F(BulletTest, SpawnsHitsAndTheFrameLookUpNoSavedKeyAfterTheFirst) {
    GameObject* tmpl = Template<PlayerBullet>("b");
    Target* t = Unit({0, 0}, 1e9f);
    auto fireAndHit = [&](float roll) {
        auto* b = Fire<PlayerBullet>(tmpl);
        b->criticalChance = roll;
        b->OnTriggerEnter2D(t->GetComponent<Collider2D>());
    };
    // One critical and one plain hit, then a frame, so that each path has looked up its saved keys
    // before the count is taken.
    fireAndHit(0.1f);  // a critical hit
    fireAndHit(0.9f);
    hw.Step();
    const auto before = hw.store().KeyLookups();
    for (int i = 0; i < 20; ++i) fireAndHit(i % 2 ? 0.1f : 0.9f);
    hw.Step(3);
    EXPECT_EQ(hw.store().KeyLookups(), before);
    // The loop gives ten hits of each sort, and the two shots before it bring that to eleven: 1100
    // + 3300 = 4400.
    EXPECT_FLOAT_EQ(DailyQuestData::DealDamage.Get(), 11 * 100 + 11 * 300);
}
