// The enemy bullet against a real ship life: damage by chapter and wave,
// contact, reflection, the relativity field and the laser ticks.
#include <gtest/gtest.h>

#include "shots/ShipTarget.h"
#include "tests/support/BotBulletFixture.h"

using namespace eng;

TEST_F(BotBulletTest, DamageFollowsTheChapterAndTheWaveAtTheMomentOfFiring) {
    struct Case {
        int chapter, wave;
        float factor;
    } cases[] = {{0, 1, 1},         {0, 9, 1},          {0, 10, 1.35f},          {0, 19, 1.35f},
                 {1, 20, 2 * 1.8225f}, {2, 35, 4 * 2.460375f}, {3, 40, 8 * 3.32150625f}};
    GameObject* tmpl = Template(0, 5, 10);
    for (const Case& c : cases) {
        GameData::Chapter = c.chapter;
        GameData::GameWave = c.wave;
        // The same pooled object, many flights: the damage never compounds.
        for (int i = 0; i < 3; ++i) {
            BotBullet* b = Fire(tmpl, {20, 20});
            EXPECT_NEAR(b->currentDamage, 10 * c.factor, 1e-3f) << c.chapter << "/" << c.wave;
            EXPECT_FLOAT_EQ(b->basicDamage, 10);
            b->DestroyIt();
        }
    }
}

TEST_F(BotBulletTest, AContactHurtsTheShipOnceAndEndsTheBullet) {
    ASSERT_NE(unit, nullptr);
    const float hp = unit->currentHp;
    BotBullet* b = Fire(Template(0, 5, 40), {3, 0});
    EXPECT_EQ(registry->LiveEnemyCount(), 1);
    EXPECT_EQ(registry->LivePlayerCount(), 0);
    b->OnTriggerEnter2D(ShipCollider());
    EXPECT_FALSE(b->inFlight());
    EXPECT_FLOAT_EQ(unit->currentHp, hp - 40);
    EXPECT_EQ(registry->LiveEnemyCount(), 0);
    b->OnTriggerEnter2D(ShipCollider());  // an ended bullet does nothing more
    EXPECT_FLOAT_EQ(unit->currentHp, hp - 40);
}

TEST_F(BotBulletTest, FlightGoesAlongTheHeadingAndEndsWithItsLife) {
    BotBullet* b = Fire(Template(6, 0.5f), {10, 0}, 90);  // 90 flies to the left
    hw.StepSeconds(0.25);
    EXPECT_NEAR(b->transform().position().x, 10 - 6 * 0.25f, 0.15f);
    EXPECT_NEAR(b->transform().position().y, 0, 1e-3f);
    hw.Step();
    gc->isPausing = true;  // bullets ignore the run's pause flag
    hw.StepSeconds(0.3);
    EXPECT_FALSE(b->inFlight());
}

// A reflected turning bullet used to swing straight back: the next frame
// set its rotation from the unturned heading.
TEST_F(BotBulletTest, AReflectedTurningBulletKeepsItsNewHeading) {
    ASSERT_NE(unit, nullptr);
    gc->reflectBotBullet = true;
    GameObject* tmpl = Template(0, 5);
    BotBullet* reflected = nullptr;
    for (int i = 0; i < 60 && !reflected; ++i) {
        BotBullet* b = Fire(tmpl, {20, 20}, 10, 30);
        b->OnTriggerEnter2D(ShipCollider());
        if (b->inFlight()) reflected = b;
    }
    ASSERT_NE(reflected, nullptr) << "one in five contacts reflects";
    EXPECT_FLOAT_EQ(reflected->baseAngle, 190);
    EXPECT_NEAR(Mathf::DeltaAngle(reflected->transform().rotation(), 190), 0, 1e-3f);
    hw.Step();
    EXPECT_NEAR(Mathf::DeltaAngle(reflected->transform().rotation(), 190 + 30.0f / 60), 0, 1e-2f);

    gc->reflectBotBullet = false;  // with the flag off nothing is reflected
    for (int i = 0; i < 20; ++i) {
        BotBullet* b = Fire(tmpl, {20, 20});
        b->OnTriggerEnter2D(ShipCollider());
        EXPECT_FALSE(b->inFlight());
    }
}

TEST_F(BotBulletTest, TheRelativityFieldHalvesTheSpeedUntilTheBulletLeavesAndTheNextFlightStartsAfresh) {
    GameObject* tmpl = Template(8);
    BotBullet* b = Fire(tmpl, {50, 50});
    Collider2D* f = field->GetComponent<Collider2D>();
    b->OnTriggerEnter2D(f);
    EXPECT_TRUE(b->slow);
    EXPECT_FLOAT_EQ(b->speed, 4);
    b->DestroyIt();  // ends inside the field
    BotBullet* next = Fire(tmpl, {20, 20});
    EXPECT_FALSE(next->slow);
    EXPECT_FLOAT_EQ(next->speed, 8);
    next->OnTriggerEnter2D(f);
    next->OnTriggerExit2D(f);
    EXPECT_FLOAT_EQ(next->speed, 8);
}

TEST_F(BotBulletTest, AStandingLaserHurtsAtContactAndEveryHalfSecond) {
    ASSERT_NE(unit, nullptr);
    GameObject* tmpl = Template(0, 10, 5);
    tmpl->GetComponent<BotBullet>()->laserBullet = true;
    BotBullet* b = Fire(tmpl, {20, 20});
    const float hp = unit->currentHp;
    b->OnTriggerEnter2D(ShipCollider());
    hw.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(unit->currentHp, hp - 15);  // at contact, 0.5 s and 1.0 s
    b->OnTriggerExit2D(ShipCollider());
    hw.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(unit->currentHp, hp - 15);
    EXPECT_TRUE(b->inFlight());
}

namespace {
// A ship's life other than the run's: what it is told.
class RecordingTarget : public eng::Behaviour<RecordingTarget, ShipTarget> {
public:
    std::vector<Damage> hits;
    void TakeDamage(Damage hit) override { hits.push_back(hit); }
};
}  // namespace

TEST_F(BotBulletTest, AContactHurtsTheShipTargetBehindTheColliderItTouches) {
    ASSERT_NE(unit, nullptr);
    const float hp = unit->currentHp;
    GameObject* other = NewObject("OtherShip");
    auto* target = other->AddComponent<RecordingTarget>();
    GameObject* part = NewObject("Wing", other);
    part->tag = "Player";
    auto* wing = part->AddComponent<CircleCollider2D>(0.5f);
    wing->isTrigger = true;
    BotBullet* b = Fire(Template(0, 5, 40), {3, 0});
    b->OnTriggerEnter2D(wing);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].amount, 40);
    EXPECT_FALSE(target->hits[0].critical);
    EXPECT_EQ(target->hits[0].element, Damage::Element::None);
    EXPECT_FLOAT_EQ(unit->currentHp, hp);  // the run's ship was not touched
}

// Each firing reads the saved wave and chapter; past the first, neither a
// firing nor the frame hashes a key.
TEST_F(BotBulletTest, FiringAndTheFrameLookUpNoSavedKeyAfterTheFirst) {
    GameObject* tmpl = Template(0, 5, 10);
    Fire(tmpl, {20, 20})->DestroyIt();
    hw.Step();
    const auto before = hw.store().KeyLookups();
    for (int i = 0; i < 10; ++i) Fire(tmpl, {20, 20})->DestroyIt();
    hw.Step(3);
    EXPECT_EQ(hw.store().KeyLookups(), before);
}
