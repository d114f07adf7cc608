/*
 * Checks the run flags in two stages. ParseOptions turns arguments into Options, or into no value
 * plus an error text, and ApplyRunFlags then writes the run part into GameData, PlayerData, Prefs
 * and RunSettings. The apply tests read those shared statics back, so each sets the values it
 * depends on before applying. The scene name passed along decides what happens to the tutorial
 * flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunFlags.h"
#include "combat/RunSettings.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// The error text is copied out on success as well as on failure, so a caller can check the missing
// result and its message together.
std::optional<app::Options> Parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto o = app::ParseOptions(args, e);
    if (error) *error = e;
    return o;
}

TEST(RunFlagsTest, GoodFlagsParse) {
    auto o = Parse({"--chapter", "4", "--wave", "40", "--autoplay", "--invincible", "--set", "Fire_level=100",
                    "--set", "MsFireDmg=0", "--set", "GameWave=40", "--set", "Campaign=0",
                    "--set", "Fire_rank=5", "--set", "Coin=123456", "--set", "PlayerHpData=12.5", "--set",
                    "DotDataPosition=junk=1", "--window", "2400x1080"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->windowWidth, 2400);
    EXPECT_EQ(o->windowHeight, 1080);
    EXPECT_EQ(o->run.chapter, 4);
    EXPECT_EQ(o->run.wave, 40);
    EXPECT_TRUE(o->run.autoplay);
    EXPECT_TRUE(o->run.invincible);
    // The sets keep command-line order, so index 5 below is Coin and index 7 is DotDataPosition.
    // Asserting the size first keeps those reads in range.
    ASSERT_EQ(o->run.sets.size(), 8u);
    EXPECT_EQ(o->run.sets[0].key, "Fire_level");
    EXPECT_EQ(o->run.sets[0].number, 100);
    EXPECT_FLOAT_EQ(o->run.sets[1].real, 0.0f);  // a ship that does no damage is a choice
    EXPECT_EQ(o->run.sets[5].type, app::KeyType::Amount);
    EXPECT_FLOAT_EQ(o->run.sets[6].real, 12.5f);
    EXPECT_EQ(o->run.sets[7].text, "junk=1");  // only the first '=' splits
}

TEST(RunFlagsTest, BadValuesAreRefused) {
    // Many rows sit one step past a value the test above accepts: chapter 5 after 4, wave 41 after
    // 40, Fire_level 101 after 100, Fire_rank 6 after 5. The window rows refuse a portrait size
    // and a capital X, though 2400x1080 parses.
    const std::vector<std::vector<std::string>> bad = {
        {"--chapter", "0"}, {"--chapter", "5"}, {"--chapter", "two"}, {"--chapter"},
        {"--wave", "0"}, {"--wave", "41"}, {"--wave", "-3"}, {"--wave", "1.5"},
        {"--set", "NoSuchKey=1"}, {"--set", "Fire_level=ten"}, {"--set", "Fire_level="},
        {"--set", "=5"}, {"--set", "Fire_level"}, {"--set", "PlayerHpData=nan"},
        {"--set", "Coin=1e3"}, {"--set", "Fire_level=99999999999"}, {"--set"},
        {"--window", "1080x2400"}, {"--window", "1920"}, {"--window", "1920x"}, {"--window", "0x0"},
        {"--window", "20000x1080"}, {"--window", "1920X1080"}, {"--window"},
        // Out of what the game can hold.
        {"--set", "GameWave=41"}, {"--set", "GameWave=0"}, {"--set", "Campaign=4"}, {"--set", "Campaign=-1"},
        {"--set", "PlayerLevel=0"}, {"--set", "PlayerLevel=12"}, {"--set", "MainShip=5"},
        {"--set", "MsFireHp=0"}, {"--set", "MsIceHp=-3"}, {"--set", "MsFireDmg=-1"},
        {"--set", "BossKilled=2147483647"}, {"--set", "DieCounterCount=-1"}, {"--set", "Fire_level=101"},
        {"--set", "Fire_rank=6"}, {"--set", "CoinClear=999999999999"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        // A refusal must also say why; an empty message fails the row even when the value was
        // rejected.
        EXPECT_FALSE(error.empty());
    }
}

class ApplyRunFlagsTest : public ::testing::Test {
protected:
    // These two settings are static and outlive a test, so they are cleared here lest a later test
    // start with them on.
    void TearDown() override {
        RunSettings::autoplay = false;
        RunSettings::invincible = false;
    }
    test::HeadlessWorld hw;
};

TEST_F(ApplyRunFlagsTest, ChapterWaveAndSetsAreSavedBeforeTheFirstScene) {
    auto o = Parse({"--chapter", "3", "--wave", "12", "--invincible", "--set", "Fire_level=100", "--set",
                    "Coin=5000"});
    ASSERT_TRUE(o);
    GameData::PlayerLevel = 4;  // the rest of the saved run stays
    app::ApplyRunFlags(o->run, "GamePlay");
    // The flag counts chapters from 1 and the save from 0, so --chapter 3 is stored as 2. The wave
    // is stored unchanged.
    EXPECT_EQ(GameData::Chapter, 2);
    EXPECT_EQ(GameData::GameWave, 12);
    EXPECT_EQ(GameData::NewGame, 0);
    EXPECT_EQ(GameData::PlayerLevel, 4);
    EXPECT_GT(PlayerData::PlayerHpData, 0.0f);  // a dead saved run gets full health
    EXPECT_EQ(eng::Prefs::GetInt("Fire_level", 0), 100);
    EXPECT_EQ(PlayerData::Coin, 5000);
    EXPECT_EQ(GameData::TutorialPlay, 0);
    EXPECT_TRUE(RunSettings::invincible);
    EXPECT_FALSE(RunSettings::autoplay);
}

TEST_F(ApplyRunFlagsTest, WaveGivesFullHealthOfTheShipAndHpTheSetsSave) {
    struct Case {
        std::vector<std::string> args;
        float hp;
    };
    // Full health comes from the saved maximum of the chosen ship. In the second case MainShip=3
    // selects the poison ship, so its 900 is used, although --wave comes last on the command line.
    // The third case sets nothing and gets the default 750.
    const Case cases[] = {
        {{"--wave", "39", "--set", "MsFireHp=8175"}, 8175.0f},
        {{"--set", "MainShip=3", "--set", "MsPoisonHp=900", "--wave", "5"}, 900.0f},
        {{"--wave", "2"}, 750.0f},
    };
    for (const Case& c : cases) {
        // Health above zero survives --wave, so without this wipe the 8175 of the first case would
        // carry over into the next one.
        eng::Prefs::DeleteAll();
        auto o = Parse(c.args);
        ASSERT_TRUE(o) << c.args[0];
        app::ApplyRunFlags(o->run, "GamePlay");
        EXPECT_FLOAT_EQ(PlayerData::PlayerHpData, c.hp) << c.args[1];
    }
}

TEST_F(ApplyRunFlagsTest, SavedHealthIsKeptAndBootLeavesTheTutorialFlag) {
    PlayerData::PlayerHpData = 321.0f;
    auto o = Parse({"--wave", "3"});
    // An empty scene name stands for a normal boot: the tutorial flag stays 1, while the same
    // flags with GamePlay would clear it.
    app::ApplyRunFlags(o->run, "");
    EXPECT_FLOAT_EQ(PlayerData::PlayerHpData, 321.0f);
    EXPECT_EQ(GameData::TutorialPlay, 1);
    // Without --wave the run is left alone.
    GameData::NewGame = 1;
    app::ApplyRunFlags(Parse({})->run, "");
    EXPECT_EQ(GameData::NewGame, 1);
}

TEST_F(ApplyRunFlagsTest, StartingInTheMenuOrTheRunPutsTheTutorialBehind) {
    for (const char* scene : {"GameMenu", "GamePlay"}) {
        // Set back to 1 for each scene, otherwise the second pass would succeed on the zero left
        // by the first.
        GameData::TutorialPlay = 1;
        app::ApplyRunFlags(Parse({})->run, scene);
        EXPECT_EQ(GameData::TutorialPlay, 0) << scene;
    }
    GameData::TutorialPlay = 1;
    app::ApplyRunFlags(Parse({})->run, "TutorialOld");
    EXPECT_EQ(GameData::TutorialPlay, 1);
}

}  // namespace
