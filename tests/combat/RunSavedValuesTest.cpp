// The saved values a run depends on: each damaged one is replaced by the
// nearest sound value with one warning naming its key, and nothing else moves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "combat/RunSavedValues.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/HeadlessWorld.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One damaged save: write puts it in the store, and sound reads the store back after the check.
// The key must be the one the warning names, which need not be the only key written.
struct Case {
    const char* key;
    std::function<void()> write;
    std::function<bool()> sound;  // the value the run uses
};

// These go to the store by key, as a damaged save would arrive, rather than through the GameData
// and PlayerData fields.
void Int(const char* k, int v) { eng::Prefs::SetInt(k, v); }
void Float(const char* k, float v) { eng::Prefs::SetFloat(k, v); }
// The fallback is a number no row expects, so a missing key cannot pass for a repaired one.
int IntOf(const char* k) { return eng::Prefs::GetInt(k, -12345); }
float FloatOf(const char* k) { return eng::Prefs::GetFloat(k, -12345); }

TEST(RunSavedValues, EachBadValueIsReplacedWithOneWarning) {
    // Numbers beyond a limit go to that limit, such as wave 41 to 40 or damage -3 to 0. NaN and
    // infinity have no nearest limit and take a default, such as 100 for damage. Health of 0 or
    // less also takes its default, 750.
    const Case cases[] = {
        {"GameWave", [] { Int("GameWave", 41); }, [] { return IntOf("GameWave") == 40; }},
        {"GameWave", [] { Int("GameWave", 2147483647); }, [] { return IntOf("GameWave") == 40; }},
        {"GameWave", [] { Int("GameWave", 0); }, [] { return IntOf("GameWave") == 1; }},
        {"Campaign", [] { Int("Campaign", 2147483647); }, [] { return IntOf("Campaign") == 3; }},
        {"Campaign", [] { Int("Campaign", 7); }, [] { return IntOf("Campaign") == 3; }},
        {"Campaign", [] { Int("Campaign", -1); }, [] { return IntOf("Campaign") == 0; }},
        {"BossKilled", [] { Int("BossKilled", 2147483647); }, [] { return IntOf("BossKilled") == 3; }},
        {"DieCounterCount", [] { Int("DieCounterCount", -5); }, [] { return IntOf("DieCounterCount") == 0; }},
        {"PlayerLevel", [] { Int("PlayerLevel", 0); }, [] { return IntOf("PlayerLevel") == 1; }},
        {"PlayerLevel", [] { Int("PlayerLevel", 12); }, [] { return IntOf("PlayerLevel") == 11; }},
        {"MainShip", [] { Int("MainShip", 99); }, [] { return IntOf("MainShip") == 4; }},
        {"MsFireHp", [] { Float("MsFireHp", 0); }, [] { return FloatOf("MsFireHp") == 750; }},
        {"MsFireHp", [] { Float("MsFireHp", -5); }, [] { return FloatOf("MsFireHp") == 750; }},
        {"MsFireHp", [] { Float("MsFireHp", kNaN); }, [] { return FloatOf("MsFireHp") == 750; }},
        {"MsFireDmg", [] { Float("MsFireDmg", kNaN); }, [] { return FloatOf("MsFireDmg") == 100; }},
        {"MsFireDmg", [] { Float("MsFireDmg", -kInf); }, [] { return FloatOf("MsFireDmg") == 100; }},
        {"MsFireDmg", [] { Float("MsFireDmg", -3); }, [] { return FloatOf("MsFireDmg") == 0; }},
        {"CurrentExp", [] { Float("CurrentExp", -3); }, [] { return FloatOf("CurrentExp") == 0; }},
        {"PlayerHpData",
         [] {
             // A resumed run on a valid wave, so that the health is the one damaged value and the
             // check still reports exactly 1.
             Int("NewGame", 0);
             Int("GameWave", 7);
             Float("PlayerHpData", kInf);
         },
         [] { return FloatOf("PlayerHpData") == 750; }},
        {"PlayerHpData",
         [] {
             Int("NewGame", 0);
             Int("GameWave", 7);
             Float("PlayerHpData", 0);
         },
         [] { return FloatOf("PlayerHpData") == 750; }},
        {"CoinClear", [] { Float("CoinClear", 1e30f); }, [] { return PlayerData::CoinClear.Get() == 100'000'000; }},
        {"GemClear", [] { Float("GemClear", -1); }, [] { return PlayerData::GemClear.Get() == 0; }},
        {"SkillPicksOwed",
         [] {
             // The picks owed are limited by the level: level 3 allows 3 - 1 = 2, so 5 becomes 2.
             Int("PlayerLevel", 3);
             Int("SkillPicksOwed", 5);
         },
         [] { return IntOf("SkillPicksOwed") == 2; }},
    };
    for (const Case& c : cases) {
        // Several rows share a key, so the trace narrows a failure to the key, not to the row.
        SCOPED_TRACE(c.key);
        // A new world for each row gives it a fresh store. It has to come before the write, and
        // the log capture after it, so only lines from the check are counted.
        test::HeadlessWorld hw;
        c.write();
        eng::LogCapture log;
        EXPECT_EQ(runvalues::CheckAtRunStart(), 1);
        EXPECT_TRUE(c.sound());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(std::string("saved: ") + c.key + " = "));
        // Checked once: the repaired store passes.
        eng::LogCapture again;
        // A second pass finds nothing, which shows that the repair was written back to the store
        // and not just used for the run.
        EXPECT_EQ(runvalues::CheckAtRunStart(), 0);
        EXPECT_TRUE(again.Lines().empty());
    }
}

TEST(RunSavedValues, SoundValuesAndAFreshSavePassUntouched) {
    test::HeadlessWorld hw;
    eng::LogCapture log;
    // The first check runs on a store with nothing written, so absent keys must not count as
    // damaged.
    EXPECT_EQ(runvalues::CheckAtRunStart(), 0);
    GameData::NewGame = 0;
    // Values at the very edge of their ranges must pass: wave 40, level 11, and 10 picks owed, the
    // most that level 11 allows.
    GameData::GameWave = 40;
    GameData::Chapter = 3;
    GameData::PlayerLevel = 11;
    GameData::SkillPicksOwed = 10;
    GameData::BossKilled = 3;
    PlayerData::PlayerHpData = 750;
    eng::Prefs::SetFloat("MsFireDmg", 0);  // a ship that does no damage is a choice
    EXPECT_EQ(runvalues::CheckAtRunStart(), 0);
    // The capture spans both checks, so neither may have logged a repair.
    EXPECT_EQ(log.Count("saved:"), 0);
}

}  // namespace
