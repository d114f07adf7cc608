/*
 * Checks the chances and shares each ship rank gives, then plays fire, corrosion, thunder and ice
 * on live units. mainShipId picks the element and mainShipRank its strength; a hit through
 * TakeDamage starts the effect, and stepping time brings its ticks. The static drawChance is
 * swapped for a constant so that no result rests on luck, and it is put back after each test
 * because it outlives the scene. The last test lets a burn, a corrosion tick and a chain each kill
 * a boss and counts the deaths.
 */
#include <gtest/gtest.h>

#include "combat/effects/BotOnMainShipDamage.h"
#include "combat/effects/ElementRules.h"
#include "enemies/boss/Boss.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EnemyFixture.h"

namespace {

// A boss that adds nothing to Boss but its kind name, so a test sees the shared boss behaviour
// alone.
class StillBoss : public BotKind<StillBoss, Boss> {
public:
    static constexpr const char* kKind = "Boss01";
};

using enemytest::Standing;

// A draw passes when it is not above the chance. 0 therefore passes every chance but zero, and 1
// fails every chance below 1, such as the rigged circuit's 0.075 at rank 5.
float Certain() { return 0.0f; }
float Never() { return 1.0f; }

// Ranks 1 to 5 count; 0 and 6 stand for the values outside and give nothing. The first five
// columns grow evenly from rank 1. The last ones start at rank 3 and grow with rank - 2: the
// rigged circuit at rank 5 is 3 * 0.025 = 0.075.
TEST(ElementRules, ChancesAndSharesByRank) {
    struct Row {
        int rank;
        float revitalize, burn, corrode, slow, chain, rigged, tribute, frostBite;
        bool infects;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {1, 0.05f, 0.1f, 1.0f, 0.05f, 0.1f, 0, 0, 0, false},
        {2, 0.10f, 0.2f, 2.0f, 0.10f, 0.2f, 0, 0, 0, false},
        {3, 0.15f, 0.3f, 3.0f, 0.15f, 0.3f, 0.025f, 0.05f, 0.5f, true},
        {4, 0.20f, 0.4f, 4.0f, 0.20f, 0.4f, 0.05f, 0.10f, 1.0f, true},
        {5, 0.25f, 0.5f, 5.0f, 0.25f, 0.5f, 0.075f, 0.15f, 1.5f, true},
        {6, 0, 0, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        EXPECT_FLOAT_EQ(element::RevitalizeChance(r.rank), r.revitalize);
        EXPECT_FLOAT_EQ(element::BurnChance(r.rank), r.burn);
        EXPECT_FLOAT_EQ(element::CorrosiveChance(r.rank), r.corrode);
        EXPECT_FLOAT_EQ(element::SlowChance(r.rank), r.slow);
        EXPECT_FLOAT_EQ(element::ChainShare(r.rank), r.chain);
        EXPECT_FLOAT_EQ(element::RiggedCircuitChance(r.rank), r.rigged);
        EXPECT_FLOAT_EQ(element::FireTribute(r.rank), r.tribute);
        EXPECT_FLOAT_EQ(element::FrostBiteFactor(r.rank), r.frostBite);
        EXPECT_EQ(element::Infects(r.rank), r.infects);
    }
    // A zero chance never passes, even on a draw of exactly 0.
    EXPECT_FALSE(element::Passes(0.0f, 0.0f));
    // A draw equal to the chance still passes; the smallest step above it fails.
    EXPECT_TRUE(element::Passes(0.25f, 0.25f));
    EXPECT_FALSE(element::Passes(0.26f, 0.25f));
}

// A test calls Build first, since Spawn needs the registry and the scene. Build also sets the draw
// to Certain, so a test that wants Never has to set it afterwards.
class ElementTest : public ::testing::Test {
protected:
    enemytest::RunScene run;
    std::vector<float> stars;

    void Build(int element, int rank, int wave = 1) {
        run.Build(false, 0, wave);
        run.game->mainShipId = element;
        run.game->mainShipRank = rank;
        // No star is dropped; the experience it would carry is kept for the test to read.
        EnemyHooks::Get().dropStar = [this](eng::Vector3, float, float exp) { stars.push_back(exp); };
        BotOnMainShipDamage::drawChance = &Certain;
    }
    void TearDown() override { BotOnMainShipDamage::drawChance = &eng::Random::Value; }

    Bot* Spawn(eng::Vector3 at, float hp, bool boss = false) {
        eng::GameObject* t = eng::NewTemplate(boss ? "Boss01" : "Enemy");
        t->tag = boss ? "Boss" : "Enemy";
        t->AddComponent<eng::CircleCollider2D>(0.5f)->isTrigger = true;
        // A second collider on a child: the unit is still reached once.
        eng::GameObject* wing = eng::NewObject("Wing", t);
        wing->AddComponent<eng::CircleCollider2D>(0.4f)->isTrigger = true;
        t->AddComponent<eng::Rigidbody2D>();
        Bot* b = boss ? static_cast<Bot*>(t->AddComponent<StillBoss>()) : static_cast<Bot*>(t->AddComponent<Standing>());
        b->maxHp = hp;
        b->exp = 10;
        // Units that cannot move keep the distances the tests give them, which decide whom a chain
        // or an infection reaches.
        b->basicMoveSpeed = b->moveSpeed = 0.0f;
        b->botLayerMask = eng::LayerMask::kAll;
        t->AddComponent<BotOnMainShipDamage>();
        Bot* live = run.registry->GetEnemy(t, at, 0)->GetComponent<Bot>();
        run.hw.Step(2);
        // With dmg at 100 a burn tick costs 30, a corrosion tick 20 and a rank 5 chain 0.5 * 100 =
        // 50; the expected values below rest on these.
        BotOnMainShipDamage::Of(live)->dmg = 100;
        return live;
    }
    // Only for units that carry the component, as those from Spawn do; the pointer is dereferenced
    // unchecked.
    static BotOnMainShipDamage& El(Bot* b) { return *BotOnMainShipDamage::Of(b); }
};

// A burn ticks at 0, 0.5, 1, 1.5, 2 and 2.5 s, six times 30. The second unit is hit again at 1.2 s
// after three ticks, which moves the end to about 4.2 s and leaves the rhythm alone: six more
// ticks from 1.5 to 4 s, nine in all.
TEST_F(ElementTest, FireBurnsThirtyEveryHalfSecondForThreeSecondsAndReignitionOnlyExtends) {
    Build(1, 5);
    Bot* b = Spawn({0, 0, 0}, 1000);
    b->TakeDamage({10});
    EXPECT_EQ(El(b).status, BotOnMainShipDamage::Status::OnBurning);
    run.hw.Step(1);  // the first tick comes at once
    EXPECT_FLOAT_EQ(b->currentHp, 960);
    run.hw.StepSeconds(3.2);
    EXPECT_FLOAT_EQ(b->currentHp, 990 - 6 * 30);
    EXPECT_EQ(El(b).status, BotOnMainShipDamage::Status::Normal);

    // Re-ignited 1.2 s into a burn: no tick of its own, three seconds from then.
    Bot* c = Spawn({6, 0, 0}, 1000);
    c->TakeDamage({10});
    run.hw.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(c->currentHp, 990 - 3 * 30);
    c->TakeDamage({10});
    // Only the new hit's 10 is gone, so lighting it again brought no tick at once.
    EXPECT_FLOAT_EQ(c->currentHp, 980 - 3 * 30);
    run.hw.StepSeconds(3.1);
    EXPECT_FLOAT_EQ(c->currentHp, 980 - 9 * 30);
    EXPECT_EQ(El(c).status, BotOnMainShipDamage::Status::Normal);
}

TEST_F(ElementTest, ABurnKillAtRankFourRaisesTheStarByTenPercent) {
    Build(1, 4);
    // A handle, because the unit is destroyed during the test. The hit leaves 20 hit points and
    // the first burn tick takes 30.
    eng::Handle<Bot> b(Spawn({0, 0, 0}, 40));
    b->TakeDamage({20});
    run.hw.StepSeconds(0.1);
    EXPECT_FALSE(b);  // burnt to death
    ASSERT_EQ(stars.size(), 1u);
    // The unit's exp of 10 grows by the rank 4 tribute of 0.10, which makes 11.
    EXPECT_FLOAT_EQ(stars[0], 11.0f);
}

TEST_F(ElementTest, ACorrosionKillAtRankTwoInfectsNobody) {
    Build(3, 2);
    // 21 less the hit of 1 leaves exactly the 20 one tick takes, so the first tick kills.
    eng::Handle<Bot> a(Spawn({0, 0, 0}, 21));
    // The same distance at which the rank 3 test below does infect, so the rank makes the
    // difference here.
    Bot* n = Spawn({2, 0, 0}, 1000);
    a->TakeDamage({1});
    run.hw.StepSeconds(0.55);
    EXPECT_FALSE(a);
    run.hw.Step(1);
    EXPECT_EQ(El(n).status, BotOnMainShipDamage::Status::Normal);
}

TEST_F(ElementTest, CorrosionKillAtRankThreeInfectsTheUncorrodedNeighbour) {
    Build(3, 3);
    eng::Handle<Bot> a(Spawn({0, 0, 0}, 21));
    Bot* n = Spawn({2, 0, 0}, 1000);
    Bot* far = Spawn({12, 0, 0}, 1000);
    a->TakeDamage({1});
    EXPECT_EQ(El(a.Get()).status, BotOnMainShipDamage::Status::OnCorrosive);
    run.hw.StepSeconds(0.45);
    EXPECT_TRUE(a);  // the first tick comes 0.5 s after the hit
    run.hw.StepSeconds(0.1);
    EXPECT_FALSE(a);
    EXPECT_EQ(El(n).status, BotOnMainShipDamage::Status::OnCorrosive);
    EXPECT_EQ(El(far).status, BotOnMainShipDamage::Status::Normal);
    // The neighbour's own corrosion starts at the other's death and ticks first half a second
    // later, so one tick of 20 has landed by now.
    run.hw.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(n->currentHp, 1000 - 20);
    EXPECT_TRUE(n->isBeingPoison);
    // More than 3.5 s after the infection, by which time it has worn off.
    run.hw.StepSeconds(3.0);
    EXPECT_FALSE(n->isBeingPoison);

    // A lone unit killed by its corrosion infects nobody; the run goes on.
    eng::Handle<Bot> lone(Spawn({-12, 6, 0}, 10));
    lone->TakeDamage({1});
    run.hw.StepSeconds(0.6);
    EXPECT_FALSE(lone);
}

TEST_F(ElementTest, ThunderChainsToNeighboursOnceEachAndTheCircuitSparesBosses) {
    Build(2, 5);
    Bot* struck = Spawn({0, 0, 0}, 1000);
    Bot* near = Spawn({2, 0, 0}, 1000);
    Bot* busy = Spawn({0, 2, 0}, 1000);
    Bot* far = Spawn({12, 0, 0}, 1000);
    Bot* boss = Spawn({-2, 0, 0}, 5000, true);
    // Keeps the rigged circuit out of the first half, so every loss seen comes from the hit or its
    // chain.
    BotOnMainShipDamage::drawChance = &Never;
    // The chain passes over a unit whose flag is up, which is why busy stays at 1000 though it
    // stands as close as near.
    busy->isReceivedDamage = true;  // under a hit of its own right now
    struck->TakeDamage({10});
    EXPECT_FLOAT_EQ(struck->currentHp, 990);  // never struck by its own chain
    EXPECT_FLOAT_EQ(near->currentHp, 950);    // once, though it has two colliders
    EXPECT_FLOAT_EQ(busy->currentHp, 1000);
    EXPECT_FLOAT_EQ(far->currentHp, 1000);
    EXPECT_FLOAT_EQ(boss->currentHp, 4950);
    // The flag is down again after the chain, so the next hit can reach this unit.
    EXPECT_FALSE(near->isReceivedDamage);

    // The rigged circuit: a certain draw kills the ordinary unit, never the boss.
    BotOnMainShipDamage::drawChance = &Certain;
    boss->TakeDamage({10});
    EXPECT_FALSE(boss->destroyed);
    // The unit still has hundreds of hit points, so a hit of 10 cannot kill it; the circuit does.
    struck->TakeDamage({10});
    EXPECT_TRUE(struck->destroyed);
}

TEST_F(ElementTest, IceSlowsForThreeSecondsWithItsFrost) {
    Build(4, 1);
    Bot* b = Spawn({0, 0, 0}, 1000);
    // Set after Spawn, which left moveSpeed at 0. The 2 below is therefore half of basicMoveSpeed
    // and not of the current speed.
    b->basicMoveSpeed = 4;
    b->TakeDamage({10});
    EXPECT_TRUE(b->inSlow);
    EXPECT_FLOAT_EQ(b->moveSpeed, 2);
    run.hw.StepSeconds(3.1);
    EXPECT_FALSE(b->inSlow);
}

// Holds a fixed draw for as long as it lives and restores the random one on every way out of the
// scope. The test below has no fixture whose TearDown could do that.
struct FixedDraw {
    explicit FixedDraw(float (*fn)()) { BotOnMainShipDamage::drawChance = fn; }
    ~FixedDraw() { BotOnMainShipDamage::drawChance = &eng::Random::Value; }
};

TEST(ElementBoss, ABossKilledByEachTickRunsTheBossDeathOnce) {
    enum Tick { Burn, Corrosion, Chain };
    for (Tick tick : {Burn, Corrosion, Chain}) {
        SCOPED_TRACE(tick);
        enemytest::RunScene scene;
        scene.Build(false, 0, 40);
        int completed = 0;
        EnemyHooks::Get().levelComplete = [&] { ++completed; };
        // 1 is fire, 3 corrosion and 2 thunder, as in the tests above.
        scene.game->mainShipId = tick == Burn ? 1 : tick == Corrosion ? 3 : 2;
        scene.game->mainShipRank = 5;
        // The chain needs no draw, so Never just keeps the rigged circuit away; burn and corrosion
        // need Certain to take hold.
        FixedDraw draw(tick == Chain ? &Never : &Certain);
        eng::LogCapture log;
        auto make = [&](bool isBoss, eng::Vector3 at, float hp) {
            eng::GameObject* t = eng::NewTemplate(isBoss ? "Boss01" : "Enemy");
            t->tag = isBoss ? "Boss" : "Enemy";
            t->AddComponent<eng::CircleCollider2D>(0.5f)->isTrigger = true;
            t->AddComponent<eng::Rigidbody2D>();
            Bot* b = isBoss ? static_cast<Bot*>(t->AddComponent<StillBoss>()) : static_cast<Bot*>(t->AddComponent<Standing>());
            b->maxHp = hp;
            b->botLayerMask = eng::LayerMask::kAll;
            t->AddComponent<BotOnMainShipDamage>();
            return scene.registry->GetEnemy(t, at, 0)->GetComponent<Bot>();
        };
        Bot* boss = make(true, {0, 3, 0}, 100);
        // A chain never strikes the unit it starts from, so the boss needs a neighbour to be hit
        // in its place.
        Bot* other = tick == Chain ? make(false, {2, 3, 0}, 1000) : nullptr;
        scene.hw.Step(2);
        BotOnMainShipDamage::Of(boss)->dmg = 100;
        if (other) BotOnMainShipDamage::Of(other)->dmg = 100;
        // Wave 40 bosses are scaled up: leave them just above one tick.
        boss->currentHp = 15;
        // At 15 the boss outlives the hit of 1 with 14 left, less than a burn tick of 30 or a
        // corrosion tick of 20. A chain of 50 kills it directly.
        if (tick == Chain) {
            other->TakeDamage({1});  // the chain reaches the boss
        } else {
            boss->TakeDamage({1});  // the weapon hit survives; a tick kills
            EXPECT_FALSE(boss->destroyed);
            scene.hw.StepSeconds(0.6);
        }
        // Time for the boss's death to play out, and for a second death or a second completed
        // level to show up in the counts.
        scene.hw.StepSeconds(6.0);
        EXPECT_EQ(log.Count("boss: Boss01 dead"), 1);
        EXPECT_EQ(completed, 1);
    }
}

}  // namespace
