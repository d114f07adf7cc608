// The enemy bullet kinds, each through one flight: homing, the hold, the
// split, the bomb, the explosion left behind and the acceleration.
#include <gtest/gtest.h>

#include "combat/bullets/AutoFindPlayerBullet.h"
#include "combat/bullets/CircleBullet.h"
#include "combat/bullets/EnemyBomb.h"
#include "combat/bullets/EnemyExplodeBullet.h"
#include "combat/bullets/EnemyIncreaseSpeedBullet.h"
#include "combat/bullets/EnemySplitBullet.h"
#include "engine/pool/ObjectPool.h"
#include "tests/support/BotBulletFixture.h"

using namespace eng;

namespace {
// An EffectLifetime component is what makes this template an effect. It stands in for an explosion
// that a bullet leaves behind, and its name lets a test find the spawned object.
GameObject* Marker(const char* name) {
    GameObject* t = NewTemplate(name);
    t->AddComponent<EffectLifetime>();
    return t;
}
// Names are compared in full, so an instance called "bombFx(Clone)" is not counted under "bombFx".
// A caller that can't know which form the pool uses has to add up both counts.
int ActiveNamed(const char* name) {
    int n = 0;
    World::Current()->ForEachObject(false, [&](GameObject* o) {
        if (o->name == name && o->activeInHierarchy() && !o->destroyed()) ++n;
        return false;
    });
    return n;
}
}  // namespace

TEST_F(BotBulletTest, AHomingBulletTurnsToTheShipUntilItsFollowTimeThenKeepsItsHeading) {
    GameObject* tmpl = Template<AutoFindPlayerBullet>(4, 10);
    auto* k = tmpl->GetComponent<AutoFindPlayerBullet>();
    k->timeToActive = 0.2f;
    k->timeToStopFollow = 0.6f;
    k->rotateSpeed = 20;
    gc->player = ship;
    // Heading up, the ship below: it starts turning only after 0.2 s.
    auto* b = Fire<AutoFindPlayerBullet>(tmpl, {0, 10}, 0);
    // The three waits sample the three phases. At 0.15 s the bullet is still short of timeToActive
    // (0.2), at 0.45 s it is inside the follow window, and at 0.70 s it is past timeToStopFollow
    // (0.6).
    hw.StepSeconds(0.15);
    EXPECT_FALSE(b->allowFindPlayer);
    EXPECT_NEAR(b->transform().rotation(), 0, 1e-3f);
    hw.StepSeconds(0.3);
    EXPECT_TRUE(b->allowFindPlayer);
    // Rotation 0 points up and 180 points down, so a difference of more than 90 degrees means the
    // bullet now faces the lower half, where the ship is.
    EXPECT_GT(std::abs(Mathf::DeltaAngle(b->transform().rotation(), 0)), 90);
    hw.StepSeconds(0.25);
    EXPECT_FALSE(b->allowFindPlayer);
    // The heading has to be read before the ship moves. A bullet that was still following would
    // turn towards x = 30 and no longer match it.
    const float heading = b->transform().rotation();
    ship->transform().localPosition = {30, 0};  // moved away: no more turning
    hw.StepSeconds(0.3);
    EXPECT_NEAR(Mathf::DeltaAngle(b->transform().rotation(), heading), 0, 1e-3f);
}

TEST_F(BotBulletTest, AHomingBulletThatReachesThePointVanishesWithoutHurting) {
    ASSERT_NE(unit, nullptr);
    const float hp = unit->currentHp;
    GameObject* tmpl = Template<AutoFindPlayerBullet>(6, 10);
    // Neither the follow time nor the life of 10 s can run out in the 1.5 s flown here, so an
    // ended flight must come from reaching the ship's point. Speed 6 covers up to 9 units in that
    // time, more than the starting height of 6.
    tmpl->GetComponent<AutoFindPlayerBullet>()->timeToStopFollow = 10;
    gc->player = ship;
    ship->GetComponent<Collider2D>()->SetEnabled(false);  // only the distance rule ends it
    auto* b = Fire<AutoFindPlayerBullet>(tmpl, {0, 6}, 180);
    hw.StepSeconds(1.5);
    EXPECT_FALSE(b->inFlight());
    EXPECT_FLOAT_EQ(unit->currentHp, hp);
}

TEST_F(BotBulletTest, ACircleBulletHoldsStillWithoutAgeingThenFliesOn) {
    GameObject* tmpl = Template<CircleBullet>(6, 1.0f);
    auto* k = tmpl->GetComponent<CircleBullet>();
    k->timePause = 0.3f;
    k->timeToContinue = 0.5f;
    auto* b = Fire<CircleBullet>(tmpl, {20, 0}, 0);
    // The hold runs from 0.3 s to 0.8 s: timePause starts it and timeToContinue is its length. The
    // samples fall at 0.35 s and 0.75 s, both inside it, and at 0.95 s, after it.
    hw.StepSeconds(0.35);
    EXPECT_FALSE(b->allowMove);
    const float y = b->transform().position().y, age = b->timeCount;
    hw.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(b->transform().position().y, y);
    EXPECT_FLOAT_EQ(b->timeCount, age);
    hw.StepSeconds(0.2);
    EXPECT_TRUE(b->allowMove);
    EXPECT_GT(b->transform().position().y, y);
    // Life is counted in flown time. With 0.3 s used before the hold, the other 0.7 s end at about
    // 1.5 s, and the test looks at 1.75 s.
    hw.StepSeconds(0.8);
    EXPECT_FALSE(b->inFlight());  // a one-second life, plus the hold
}

TEST_F(BotBulletTest, ASplitGivesChildrenSpreadRoundTheHeadingAtHalfDamageThatNeverSplit) {
    // Speed 0 keeps the parent where it was fired, and a life of 0.2 s makes it end, and so split,
    // within the first wait. The last argument is the damage of 10 that the children halve.
    GameObject* tmpl = Template<EnemySplitBullet>(0, 0.2f, 10);
    auto* k = tmpl->GetComponent<EnemySplitBullet>();
    k->splitBulletNum = 4;
    k->splitAngle = 20;
    k->timeBonus = 1;
    k->newBulletSize = {0.5f, 0.5f, 1};
    auto* b = Fire<EnemySplitBullet>(tmpl, {20, 0}, 10);
    hw.StepSeconds(0.25);
    EXPECT_FALSE(b->inFlight());
    std::vector<EnemySplitBullet*> kids;
    for (GameObject* c : projectiles->transform().children())
        if (auto* s = c->GetComponent<EnemySplitBullet>(); s && s->inFlight()) kids.push_back(s);
    ASSERT_EQ(kids.size(), 4u);
    // Four children stand 360 / 4 = 90 degrees apart, the first one splitAngle past the parent's
    // heading: 10 + 20 = 30, then 120, 210 and 300.
    const float want[] = {30, 120, 210, 300};  // +20, +110, +200, +290 from 10
    for (size_t i = 0; i < 4; ++i) {
        // DeltaAngle compares round the circle, so a heading stored as -60 would still match 300.
        EXPECT_NEAR(Mathf::DeltaAngle(kids[i]->baseAngle, want[i]), 0, 1e-3f) << i;
        EXPECT_FLOAT_EQ(kids[i]->currentDamage, 5);
        EXPECT_EQ(kids[i]->splitCount, 1);
        EXPECT_TRUE(kids[i]->smoothlyDestroy);
        // The parent's life of 0.2 s plus timeBonus of 1 s.
        EXPECT_FLOAT_EQ(kids[i]->timeLife, 1.2f);
        EXPECT_FLOAT_EQ(kids[i]->transform().localScale.x, 0.5f);
    }
    EXPECT_EQ(registry->LiveEnemyCount(), 0);  // children are not registered
    // These children have a splitCount of 1, so ending them this way must not set off another
    // round of four.
    for (auto* c : kids) c->DestroyIt();
    hw.Step();
    EXPECT_EQ(LiveObjects(), 0) << "children end without splitting";

    // The wave change clears a split-capable bullet with no children.
    Fire<EnemySplitBullet>(tmpl, {20, 0}, 10);
    // One step is far shorter than the life of 0.2 s, so the bullet can't have aged out. The new
    // wave number is what ends it, and that way of ending must skip the split.
    GameData::GameWave = 2;
    hw.Step();
    EXPECT_EQ(LiveObjects(), 0);
}

// A reflected bomb used to cost the ship its extra damage all the same.
TEST_F(BotBulletTest, ABombCostsTheShipTwiceOnContactAndNothingWhenReflected) {
    ASSERT_NE(unit, nullptr);
    GameObject* fx = Marker("bombFx");
    GameObject* tmpl = Template<EnemyBomb>(3, 5, 10);
    tmpl->GetComponent<EnemyBomb>()->explodeFxPrefab = fx;
    // Slides back for a second, then rests.
    auto* rest = Fire<EnemyBomb>(tmpl, {20, 0}, 0);
    rest->allowMove = false;
    hw.StepSeconds(1.0);
    const float y = rest->transform().position().y;
    // Heading 0 is up, so sliding back at speed 3 for one second gives y = -3.
    EXPECT_NEAR(y, -3.0f, 0.1f);
    hw.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(rest->transform().position().y, y);
    EXPECT_TRUE(rest->inFlight());
    rest->DestroyIt();
    EXPECT_EQ(ActiveNamed("bombFx(Clone)") + ActiveNamed("bombFx"), 1);

    float hp = unit->currentHp;
    auto* b = Fire<EnemyBomb>(tmpl, {20, 0});
    EXPECT_FLOAT_EQ(b->speed, 3) << "each flight starts at the template's speed";
    b->OnTriggerEnter2D(ShipCollider());
    // The damage of 10 is paid twice, once as a bullet hit and once as the bomb's extra loss,
    // which makes 20.
    EXPECT_FLOAT_EQ(unit->currentHp, hp - 20);

    gc->reflectBotBullet = true;
    bool sawReflect = false;
    // Reflection is a matter of chance, so bombs are fired until one is reflected, 60 at most. A
    // bomb still in flight after contact was reflected and must cost nothing; one that ended must
    // cost the full 20. The health is read again before each shot because earlier hits have
    // lowered it.
    for (int i = 0; i < 60 && !sawReflect; ++i) {
        hp = unit->currentHp;
        auto* r = Fire<EnemyBomb>(tmpl, {20, 0});
        r->OnTriggerEnter2D(ShipCollider());
        if (r->inFlight()) {
            sawReflect = true;
            EXPECT_FLOAT_EQ(unit->currentHp, hp);
        } else {
            EXPECT_FLOAT_EQ(unit->currentHp, hp - 20);
        }
    }
    EXPECT_TRUE(sawReflect);
}

TEST_F(BotBulletTest, AnExplodingBulletLeavesItsExplosionAtItsEndButNotWhenCleared) {
    GameObject* boom = Marker("boom");
    GameObject* tmpl = Template<EnemyExplodeBullet>(0, 0.2f);
    tmpl->GetComponent<EnemyExplodeBullet>()->explodePrefab = boom;
    auto* b = Fire<EnemyExplodeBullet>(tmpl, {20, 0});
    // Clearing through the registry ends the flight without the explosion, so impactBullet stays
    // empty. The second flight below ends by age, 0.2 s within a wait of 0.25 s, and does set it.
    registry->RemoveAllBullet();
    EXPECT_FALSE(b->inFlight());
    EXPECT_FALSE(b->impactBullet);
    b = Fire<EnemyExplodeBullet>(tmpl, {20, 0});
    hw.StepSeconds(0.25);
    EXPECT_FALSE(b->inFlight());
    ASSERT_TRUE(b->impactBullet);
    EXPECT_NEAR(b->impactBullet.Get()->transform().position().x, 20, 1e-3f);
}

TEST_F(BotBulletTest, AnAcceleratingBulletGainsSpeedOutsideTheFieldAndRestartsAtItsTemplateSpeed) {
    GameObject* tmpl = Template<EnemyIncreaseSpeedBullet>(2, 10);
    tmpl->GetComponent<EnemyIncreaseSpeedBullet>()->speedBonus = 4;
    auto* b = Fire<EnemyIncreaseSpeedBullet>(tmpl, {20, 0});
    hw.StepSeconds(0.5);
    // The start speed of 2 plus speedBonus 4 times 0.5 s gives 4. The tolerance allows for the
    // step at which the gain is counted.
    EXPECT_NEAR(b->speed, 4, 0.1f);
    b->OnTriggerEnter2D(field->GetComponent<Collider2D>());
    // Read after the field contact, so whatever that contact did to the speed is already in the
    // value. What matters here is that the speed no longer grows afterwards.
    const float slowed = b->speed;
    hw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(b->speed, slowed);
    b->DestroyIt();
    // The speed gained in the last flight must not carry over when a bullet is fired from the same
    // template again.
    EXPECT_FLOAT_EQ(Fire<EnemyIncreaseSpeedBullet>(tmpl, {20, 0})->speed, 2);
}
