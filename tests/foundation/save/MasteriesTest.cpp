/*
 * Checks how each mastery level in the store becomes a bonus, and which live component
 * Masteries::Instance points to. Levels are written straight to Prefs under their literal keys,
 * then a getter is called; the getter selects its mastery in GameData::MasteriesId, and its result
 * depends on that level and, except for the pulse, on the argument. The selector is shared state
 * that a getter leaves changed, so code that needs a certain mastery has to set it again
 * afterwards.
 */
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/Masteries.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/RunInstances.h"

namespace {

class MasteriesTest : public savetest::SaveTest {
protected:
    // Static state such as Masteries::Instance outlives a single test, and
    // TheShieldBonusNeedsNoLiveComponent asserts that it is empty.
    void TearDown() override {
        test::ResetRunInstances();
        SaveTest::TearDown();
    }
};

struct Bonus {
    const char* name;
    int id;
    const char* key;
    // One signature serves the whole table. The pulse getter takes no argument, so its entry wraps
    // it in a lambda that ignores the float and casts the result.
    std::function<float(float)> op;
};

const Bonus kBonuses[] = {
    {"Hp", 0, "M_LevelHp", Masteries::GetMasteriesHp},
    {"DmgReduction", 1, "M_LevelDamageReduction", Masteries::GetMasteriesDmgReduction},
    {"IncreaseDmg", 2, "M_LevelIncreaseDamage", Masteries::GetMasteriesIncreaseDmg},
    {"Speed", 3, "M_LevelIncreaseMoveSpeed", Masteries::GetMasteriesSpeed},
    {"Coin", 4, "M_LevelGetMoreCoin", Masteries::GetMasteriesCoin},
    {"Pulse", 5, "M_LevelStartPulse", [](float) { return float(Masteries::GetMasteriesPulse()); }},
    {"DotScanner", 6, "M_LevelFasterScanner", Masteries::GetMasteriesDotScanner},
    {"Shield", 7, "M_LevelShieldOnLevelUp", Masteries::GetMasteriesShield},
};

TEST_F(MasteriesTest, EveryBonusIsZeroAtLevelZero) {
    for (const Bonus& b : kBonuses) {
        SCOPED_TRACE(b.name);
        // Starts on another mastery, three further on and wrapped at 8 (id 6 starts on 1), so the
        // check below proves that the getter moved the selector itself.
        GameData::MasteriesId = (b.id + 3) % 8;
        EXPECT_EQ(b.op(750.0f), 0.0f);
        EXPECT_EQ(GameData::MasteriesId, b.id);  // left on the mastery just read
    }
}

// Results as float arithmetic gives them, left to right: some differ in the
// last bit from the exact product or from another order of evaluation.
TEST_F(MasteriesTest, BonusesAreFloatExact) {
    struct Case {
        int bonus;  // index into kBonuses
        int level;
        float argument;
        float expected;
    };
    const Case cases[] = {
        {0, 1, 750.0f, 22.5f},
        {0, 5, 750.0f, 112.499992f},   // (5 * 0.03) * 750, not 5 * 22.5
        {1, 10, 100.0f, 19.9999981f},
        {1, 2, 100.0f, 4.0f},
        {2, 3, 100.0f, 15.000001f},
        {2, 4, 100.0f, 20.0f},
        {3, 4, 17.0f, 1.02f},
        {4, 4, 40.0f, 4.0f},
        {4, 3, 40.0f, 3.0f},
        {5, 6, 0.0f, 6.0f},
        {6, 3, 2.0f, 0.119999997f},
        {7, 3, 750.0f, 22.5f},
        {7, 9, 750.0f, 67.5f},
    };
    for (const Case& c : cases) {
        const Bonus& b = kBonuses[c.bonus];
        SCOPED_TRACE(std::string(b.name) + " level " + std::to_string(c.level));
        eng::Prefs::DeleteAll();
        // Setting the key directly leaves MasteriesId alone, so the getter still has to select its
        // own mastery.
        eng::Prefs::SetInt(b.key, c.level);
        EXPECT_EQ(b.op(c.argument), c.expected);
        EXPECT_EQ(GameData::MasteriesId, b.id);
    }
}

TEST_F(MasteriesTest, EachBonusReadsOnlyItsOwnLevel) {
    // Levels 1 to 8, a different one for each mastery, so a getter that read a neighbour's level
    // would give another number.
    for (const Bonus& b : kBonuses) eng::Prefs::SetInt(b.key, b.id + 1);
    EXPECT_EQ(Masteries::GetMasteriesHp(100.0f), 1 * 0.03f * 100.0f);
    EXPECT_EQ(Masteries::GetMasteriesDmgReduction(100.0f), 2 * 0.02f * 100.0f);
    EXPECT_EQ(Masteries::GetMasteriesIncreaseDmg(100.0f), 3 * 0.05f * 100.0f);
    // Keep the order of the factors here: another order can round differently in the last bit and
    // break the exact comparison.
    EXPECT_EQ(Masteries::GetMasteriesSpeed(100.0f), 4 * 1.5f / 100.0f * 100.0f);
    EXPECT_EQ(Masteries::GetMasteriesCoin(100.0f), 5 * 2.5f / 100.0f * 100.0f);
    EXPECT_EQ(Masteries::GetMasteriesPulse(), 6);
    EXPECT_EQ(Masteries::GetMasteriesDotScanner(100.0f), 7 * 0.02f * 100.0f);
    EXPECT_EQ(Masteries::GetMasteriesShield(100.0f), 8 * 0.01f * 100.0f);
}

TEST_F(MasteriesTest, TheShieldBonusNeedsNoLiveComponent) {
    ASSERT_FALSE(Masteries::Instance);
    eng::Prefs::SetInt("M_LevelShieldOnLevelUp", 3);
    EXPECT_EQ(Masteries::GetMasteriesShield(750.0f), 22.5f);
}

TEST_F(MasteriesTest, TheFirstLiveComponentIsTheInstance) {
    Masteries* first = nullptr;
    Masteries* second = nullptr;
    hw.BuildScene("GamePlay", [&] {
        first = eng::NewObject("Masteries")->AddComponent<Masteries>();
        second = eng::NewObject("Masteries (2)")->AddComponent<Masteries>();
    });
    EXPECT_EQ(Masteries::Instance.Get(), first);
    EXPECT_TRUE(second->IsAlive());  // a later one stays in place

    // The next run scene's component takes over from the one that went with its scene.
    Masteries* next = nullptr;
    hw.BuildScene("GamePlay2", [&] { next = eng::NewObject("Masteries")->AddComponent<Masteries>(); });
    hw.Step();
    EXPECT_EQ(Masteries::Instance.Get(), next);
}

}  // namespace
