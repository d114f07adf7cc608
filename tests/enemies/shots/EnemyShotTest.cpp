// The enemy emitters fired in a bare scene (no run controller, so nothing
// re-aims them): the headings of each volley shape, its timing, and the
// controller that fires an enemy's emitters together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/shots/EnemyBulletController.h"
#include "enemies/shots/EnemyNwayShot.h"
#include "enemies/shots/EnemyRandomShot.h"
#include "enemies/shots/EnemyShotPattern.h"
#include "enemies/shots/EnemySpiralShot.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "shots/BotBullet.h"
#include "shots/RylBulletManager.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {

struct EnemyShotTest : ::testing::Test {
    test::HeadlessWorld hw;
    RylBulletManager* registry = nullptr;
    GameObject* gun = nullptr;
    GameObject* round = nullptr;

    void SetUp() override {
        hw.BuildScene("s", [&] {
            registry = NewObject("RylBulletManager")->AddComponent<RylBulletManager>();
            gun = NewObject("Gun");
        });
        round = NewTemplate("round");
        round->AddComponent<CircleCollider2D>(0.1f)->isTrigger = true;
        auto* b = round->AddComponent<BotBullet>();
        // Bullets that stand still and outlive every wait in these tests, so the number in flight
        // is the number fired since the last RemoveAllBullet.
        b->speed = 0;
        b->timeLife = 100;
        hw.Step();
    }
    // Headings of the bullets in flight, in firing order of their slots.
    std::vector<float> Headings() {
        std::vector<float> out;
        for (auto& s : registry->bulletList)
            if (!registry->IsEmpty(s)) out.push_back(s.bullet.Get()->baseAngle);
        return out;
    }
    // Each call adds one more emitter to the same gun, so tests that loop over cases destroy
    // theirs at the end of a pass.
    template <class T>
    T* Emitter(int amount) {
        T* s = gun->AddComponent<T>();
        s->bulletPrefab = round;
        s->bulletAmount = amount;
        return s;
    }
};

void ExpectAngles(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    // A failed ASSERT returns from this helper alone: the loop below can't read past the end of
    // got, but the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " bullet " << i;
}

}  // namespace

TEST_F(EnemyShotTest, NwayFansAreSymmetricAboutTheCentreLineByLine) {
    // An odd way count puts a bullet on the centre, then pairs at full steps: 3 ways give 0, 15,
    // -15. An even one straddles it by half a step: 4 ways give -7.5, 7.5, -22.5, 22.5. Six
    // bullets on 3 ways make 6 / 3 = 2 lines.
    struct Case {
        int amount, wayNum;
        float center;
        std::vector<float> first, second;  // the second line 0.2 s later
    } cases[] = {
        {1, 1, 0, {0}, {}},
        {2, 2, 0, {-7.5f, 7.5f}, {}},
        {3, 3, 0, {0, 15, -15}, {}},
        {4, 4, 0, {-7.5f, 7.5f, -22.5f, 22.5f}, {}},
        {6, 3, 180, {180, 195, 165}, {180, 195, 165}},
        {6, 6, 90, {82.5f, 97.5f, 67.5f, 112.5f, 52.5f, 127.5f}, {}},
    };
    for (const Case& c : cases) {
        auto* s = Emitter<EnemyNwayShot>(c.amount);
        s->wayNum = c.wayNum;
        s->betweenAngle = 15;
        s->centerAngle = c.center;
        s->Shot();
        ExpectAngles(Headings(), c.first, "first line");
        // Stops just short of the 0.2 s line delay; the 0.05 s after it goes past.
        hw.StepSeconds(0.19);
        EXPECT_EQ(Headings().size(), c.first.size()) << "no second line before its delay";
        hw.StepSeconds(0.05);
        std::vector<float> both = c.first;
        both.insert(both.end(), c.second.begin(), c.second.end());
        ExpectAngles(Headings(), both, "both lines");
        // The next case has to start with no bullets and with its own emitter alone on the gun.
        registry->RemoveAllBullet();
        Destroy(s);
        hw.Step();
    }
}

// With two ways the gap between the bullets is the whole opening: 10 degrees give -5 and 5, 60
// give -30 and 30, 90 give -45 and 45. A wayCount of 2 means two volleys after the first.
TEST_F(EnemyShotTest, AFollowUpChainOpensToSixtyThenNinetyDegrees) {
    auto* s = Emitter<EnemyNwayShot>(2);
    s->wayNum = 2;
    s->betweenAngle = 10;
    s->centerAngle = 0;
    s->enemy010 = true;
    s->wayCount = 2;
    s->timeToNextTurn = 0.5f;
    s->Shot();
    ExpectAngles(Headings(), {-5, 5}, "first volley");
    hw.StepSeconds(0.55);
    ExpectAngles(Headings(), {-5, 5, -30, 30}, "second volley");
    hw.StepSeconds(0.55);
    ExpectAngles(Headings(), {-5, 5, -30, 30, -45, 45}, "third volley");
    hw.StepSeconds(2);
    EXPECT_EQ(Headings().size(), 6u) << "the chain ends after three";
}

// The quarter index used to divide by bulletAmount / 4, zero for 1-3 bullets,
// and to run past the last quarter for counts not a multiple of 4.
TEST_F(EnemyShotTest, EvenlySpreadRandomVolleysKeepEveryBulletInsideTheRange) {
    // The expected counts put bullet i in quarter i * 4 / amount, rounded down: for 6 bullets 0,
    // 0, 1, 2, 2, 3, hence 2, 1, 2, 1.
    struct Case {
        int amount;
        std::vector<int> perQuarter;
    } cases[] = {
        {1, {1, 0, 0, 0}}, {2, {1, 0, 1, 0}}, {3, {1, 1, 1, 0}}, {6, {2, 1, 2, 1}}, {8, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        auto* s = Emitter<EnemyRandomShot>(c.amount);
        s->randomCenterAngle = 0;
        s->randomRangeSize = 360;
        s->randomDelayMax = 0;  // the whole turn at once
        s->Shot();
        std::vector<int> count(4, 0);
        for (float a : Headings()) {
            ASSERT_GE(a, -180.0f);
            ASSERT_LE(a, 180.0f);
            // Shifting by 180 puts -180 in quarter 0 and 0 in quarter 2. A heading of exactly 180
            // gives 4, which min brings back to 3; the asserts above rule out a negative index.
            ++count[static_cast<size_t>(std::min(3, static_cast<int>(std::floor((a + 180) / 90))))];
        }
        EXPECT_EQ(count, c.perQuarter) << c.amount << " bullets";
        registry->RemoveAllBullet();
        Destroy(s);
        hw.Step();
    }
    // The pure rule at the edges: no bullets, and a narrow range.
    EXPECT_FLOAT_EQ(enemyshots::RandomRange(5, 6, 0, 40, true).lo, 10);
    // Bullet 5 of 6 is in quarter 5 * 4 / 6 = 3. The range -20 to 20 has quarters 10 wide, so the
    // last is 10 to 20.
    EXPECT_FLOAT_EQ(enemyshots::RandomRange(5, 6, 0, 40, true).hi, 20);
    // With an amount of zero there are no quarters: the top is that of the whole range, 20, not
    // the first quarter's -10.
    EXPECT_FLOAT_EQ(enemyshots::RandomRange(0, 0, 0, 40, true).hi, 20);
}

TEST_F(EnemyShotTest, ARandomEmitterWithNoBulletsOnlyWaitsItsTurns) {
    auto* s = Emitter<EnemyRandomShot>(0);
    s->turnCount = 3;
    s->Shot();
    hw.StepSeconds(1);
    EXPECT_TRUE(Headings().empty());
    EXPECT_EQ(registry->LiveEnemyCount(), 0);
}

// Headings start at 180 and grow by 5. The tenth bullet leaves after nine delays, 0.9 s, and angle
// stays at the last heading fired, 180 + 9 * 5 = 225.
TEST_F(EnemyShotTest, ASpiralAdvancesAnAbsoluteHeadingBulletByBullet) {
    auto* s = Emitter<EnemySpiralShot>(10);
    s->betweenDelay = 0.1f;
    gun->transform().SetRotation(70);  // the spiral ignores the emitter's turn
    s->Shot();
    ExpectAngles(Headings(), {180}, "at once");
    hw.StepSeconds(1.0);
    ExpectAngles(Headings(), {180, 185, 190, 195, 200, 205, 210, 215, 220, 225}, "all ten");
    EXPECT_FLOAT_EQ(s->angle, 225);
}

TEST_F(EnemyShotTest, TheControllerFiresEveryEmitterAndSkipsEmptyEntries) {
    auto* c = gun->AddComponent<EnemyBulletController>();
    auto* a = Emitter<EnemySpiralShot>(2);
    auto* n = Emitter<EnemyNwayShot>(1);
    n->centerAngle = 0;
    c->baseShot = {a, nullptr, n};
    c->Shot();
    // No frame has passed: at its default delay the spiral lets out both bullets within the call,
    // and the fan's 0 comes last because baseShot is fired in list order.
    ExpectAngles(Headings(), {180, 185, 0}, "both emitters");
    EXPECT_EQ(registry->LiveEnemyCount(), 3);
    EXPECT_EQ(registry->LivePlayerCount(), 0);
}

TEST_F(EnemyShotTest, AFollowingFanAimsAtTheShipWhileTheEmitterTurnsTowardIt) {
    GameObject* ship = NewObject("Player");
    ship->tag = "Player";
    ship->transform().localPosition = {10, 0};  // to the right: heading -90
    auto* s = Emitter<EnemyNwayShot>(1);
    s->followPlayerDir = true;
    hw.Step(2);
    EXPECT_NEAR(s->centerAngle, -90, 1e-3f);
    const float turned = gun->transform().rotation();
    EXPECT_NE(turned, 0);
    hw.Step(120);
    // The gun's own rotation settles at 90 while the heading to the same ship is -90. The shot
    // below goes by centerAngle, so the two must not be mixed up.
    EXPECT_NEAR(Mathf::DeltaAngle(gun->transform().rotation(), 90), 0, 0.5f);
    s->Shot();
    ExpectAngles(Headings(), {-90}, "aimed at the ship");
}
