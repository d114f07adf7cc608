/*
 * Checks what GameController::PowerUp does for each skill id, on the controller and on the objects
 * it reaches. Snapshot turns the controller's modifiers into named numbers and Changed keeps those
 * that differ, so a row of the table states both what a skill alters and that it leaves the other
 * listed modifiers alone. Copies of the controller keep the rows apart. The later tests use the
 * live controller to check repeats, the event, the ability visuals and the ship's health.
 */
#include <map>
#include <string>

#include "combat/GameController.h"
#include "combat/controls/PlayerAbilities.h"
#include "combat/life/Unit.h"
#include "combat/skills/SkillTable.h"
#include "engine/core/GameObject.h"
#include "foundation/save/GameData.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"

#include <gtest/gtest.h>

namespace {

using Values = std::map<std::string, float>;

// Every modifier a skill may change, by name, as numbers.
Values Snapshot(const GameController& g) {
    // Flags are stored as 0 or 1 and counts as floats, so one map type serves for all. A modifier
    // missing from this list would change unnoticed, so a new one has to be added here.
    return {
        {"increaseHpPercent", g.increaseHpPercent}, {"baseCriticalChance", g.baseCriticalChance},
        {"criticalChance", g.criticalChance},       {"baseCriticalDamage", g.baseCriticalDamage},
        {"criticalDamage", g.criticalDamage},       {"vamparism", g.vamparism},
        {"speedIncrease", g.speedIncrease},         {"bulletTime", g.bulletTime},
        {"explodeMasterRadius", g.explodeMasterRadius}, {"explodeMasterDmg", g.explodeMasterDmg},
        {"avoidPercent", g.avoidPercent},           {"extraLife", static_cast<float>(g.extraLife)},
        {"enemyExplodeAfterDie", g.enemyExplodeAfterDie}, {"virtualHpPercent", g.virtualHpPercent},
        {"damageUp", g.damageUp},                   {"burningCircuit", g.burningCircuit},
        {"cosmicAura", g.cosmicAura},               {"reflectBotBullet", g.reflectBotBullet},
        {"rage", g.rage},                           {"relativityField", g.relativityField},
        {"mineCount", static_cast<float>(g.mineCount)}, {"elementalistPercent", g.elementalistPercent},
        {"warmonger", g.warmonger},                 {"thrusterHead", g.thrusterHead},
        {"allowFiringFortress", g.allowFiringFortress}, {"pulseOverload", g.pulseOverload},
        {"repeatedPulse", g.repeatedPulse},
    };
}

Values Changed(const Values& before, const Values& after) {
    Values out;
    // Both maps must hold the same names, since at throws for a missing one. The comparison is
    // exact: a field that was not written keeps its value.
    for (auto& [k, v] : after)
        if (before.at(k) != v) out[k] = v;
    return out;
}

class PowerUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        hw.BuildScene("Run", [&] {
            eng::GameObject* go = eng::NewObject("GameController");
            gc = go->AddComponent<GameController>();
            gc->baseCriticalChance = gc->criticalChance = 0.05f;
            gc->baseCriticalDamage = gc->criticalDamage = 2.0f;
            eng::GameObject* holder = eng::NewObject("PlayerAbilities");
            abilities = holder->AddComponent<PlayerAbilities>();
            for (auto* h : {&abilities->burningCircuit, &abilities->relativityField, &abilities->repulsiveForce,
                            &abilities->electricalAnomoly}) {
                eng::GameObject* v = eng::NewObject("Visual", holder);
                v->SetActive(false);
                *h = v;
            }
            gc->playerAbilities = abilities;
        });
    }
    void TearDown() override { test::ResetRunInstances(); }

    test::HeadlessWorld hw;
    GameController* gc = nullptr;
    PlayerAbilities* abilities = nullptr;
};

TEST_F(PowerUpTest, EachSkillChangesItsModifiers) {
    const float cc = 0.05f + 0.1f, cd = 2.0f + 0.4f;
    // Each row lists the full set of expected changes. An empty row means that nothing in Snapshot
    // may move, even if the skill acts elsewhere.
    const std::map<int, Values> rows = {
        {1, {{"increaseHpPercent", 0.25f}}},
        {2, {{"baseCriticalChance", cc}, {"criticalChance", cc}, {"baseCriticalDamage", cd}, {"criticalDamage", cd}}},
        {3, {{"vamparism", 0.0025f}}},
        {4, {{"speedIncrease", 0.3f}}},
        {5, {{"bulletTime", 1}}},
        {6, {{"explodeMasterRadius", 0.25f}, {"explodeMasterDmg", 0.3f}}},
        {7, {{"avoidPercent", 0.2f}}},
        {8, {{"extraLife", 1}}},
        {9, {{"enemyExplodeAfterDie", 1}}},
        {10, {{"virtualHpPercent", 0.25f}}},
        {11, {}},  // the scanner's period (its own tests)
        {12, {{"damageUp", 0.3f}}},
        {13, {{"burningCircuit", 1}}},
        {14, {}},
        {15, {{"cosmicAura", 1}}},
        {16, {{"reflectBotBullet", 1}}},
        {17, {}},  // an event
        {18, {{"rage", 1}}},
        {19, {}},  // a node on the pulse table
        {20, {{"relativityField", 1}}},
        {21, {{"mineCount", 1}}},
        {22, {{"elementalistPercent", 0.3f}}},
        {23, {{"warmonger", 1}}},
        {24, {{"thrusterHead", 1}}},
        {25, {}},
        {26, {{"allowFiringFortress", 1}}},
        {27, {}},
        {28, {{"pulseOverload", 1}}},
        {29, {{"repeatedPulse", 1}}},
        {30, {}},  // the movement's hyperSpeed
    };
    // A std::map keeps only one row per id, so the count also catches a duplicate.
    ASSERT_EQ(rows.size(), 30u);
    const Values fresh = Snapshot(*gc);
    for (auto& [id, expected] : rows) {
        SCOPED_TRACE("skill " + std::to_string(id));
        GameController copy(*gc);  // every row on the same fresh state
        copy.PowerUp(id);
        const Values got = Changed(fresh, Snapshot(copy));
        // Equal sizes plus a match for each expected name leave no room for an unexpected change;
        // at would throw on a name that did not change.
        ASSERT_EQ(got.size(), expected.size()) << ::testing::PrintToString(got);
        for (auto& [k, v] : expected) EXPECT_FLOAT_EQ(got.at(k), v) << k;
    }
    // 14 also has an empty row above; the other ids lie outside 1 to 30 and must change no
    // modifier.
    for (int id : {0, 14, 31, -1, 1000}) {
        GameController copy(*gc);
        copy.PowerUp(id);
        EXPECT_TRUE(Changed(fresh, Snapshot(copy)).empty()) << id;
    }
}

TEST_F(PowerUpTest, RepeatsAccumulateAndVisualsShow) {
    gc->PowerUp(2);
    gc->PowerUp(2);
    // 0.05 + 0.1 + 0.1 = 0.25 and 2 + 0.4 + 0.4 = 2.8: a repeat adds the same step again and does
    // not compound.
    EXPECT_FLOAT_EQ(gc->baseCriticalChance, 0.25f);
    EXPECT_FLOAT_EQ(gc->baseCriticalDamage, 2.8f);
    gc->PowerUp(3);
    gc->PowerUp(3);
    EXPECT_FLOAT_EQ(gc->vamparism, 0.005f);
    gc->PowerUp(21);
    gc->PowerUp(21);
    EXPECT_EQ(gc->mineCount, 2);

    int raised = 0;
    gc->OnInvicibilityCoreChanged.AddListener([&] { ++raised; });
    gc->PowerUp(17);
    EXPECT_EQ(raised, 1);

    EXPECT_FALSE(abilities->burningCircuit->activeSelf());
    gc->PowerUp(13);
    // Skill 25 has an empty row in the table above; here its effect shows as a visual.
    gc->PowerUp(25);
    EXPECT_TRUE(abilities->burningCircuit->activeSelf());
    EXPECT_TRUE(abilities->repulsiveForce->activeSelf());
    EXPECT_FALSE(abilities->relativityField->activeSelf());
    EXPECT_FALSE(abilities->electricalAnomoly->activeSelf());
}

TEST_F(PowerUpTest, HpBoostAndBarrierActOnTheShipAsItIsNow) {
    Unit* unit = nullptr;
    // Builds another scene after the fixture's own, so gc is pointed at the new controller and the
    // calls below act on that one.
    hw.BuildScene("Ship", [&] {
        eng::GameObject* go = eng::NewObject("GameController");
        gc = go->AddComponent<GameController>();
        eng::GameObject* ship = eng::NewObject("Ship");
        ship->tag = "Player";
        unit = ship->AddComponent<Unit>();
    });
    hw.Step(2);
    ASSERT_EQ(Unit::Instance.Get(), unit);
    unit->maxHp = 1000;
    unit->currentHp = 800;
    unit->currentVirtualHp = unit->maxVirtualHp = 0;
    gc->PowerUp(1);
    EXPECT_FLOAT_EQ(unit->maxHp, 1250);
    // The boost is 1000 x 0.25 = 250 and is added to both values; scaling the current 800 would
    // have given 1000.
    EXPECT_FLOAT_EQ(unit->currentHp, 1050);

    // Back to 1000, so the barrier is 0.25 x 1000 = 250 rather than 312.5 from the raised maximum.
    unit->maxHp = 1000;
    gc->PowerUp(10);
    EXPECT_FLOAT_EQ(unit->maxVirtualHp, 250);
    EXPECT_FLOAT_EQ(unit->currentVirtualHp, 250);
}

}  // namespace
