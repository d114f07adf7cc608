// Every saved key with its type and default, written out here on purpose: this
// table is the reference the properties are checked against, not a copy of them.
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/SaveFixture.h"

namespace {

using Value = std::variant<int, float, std::string, Amount>;

// Turns whichever alternative is held into text for the failure messages. The visitor is one
// generic lambda, so adding a type to Value compiles only if that type can be streamed, and each
// instantiation returns std::string because std::visit needs a single return type.
std::string Show(const Value& v) {
    return std::visit(
        [](const auto& x) {
            std::ostringstream s;
            s << x;
            return s.str();
        },
        v);
}

// One saved key as the test sees it: the literal key and default on one side, closures over the
// live property on the other. The closures hide the property's type, so ints, floats, strings and
// amounts, properties chosen by a selector and values reached through functions all go through the
// same loop.
struct Row {
    std::string key;
    // Sentinel and Raw dispatch on this alternative, so it decides both what is written and which
    // Prefs getter reads it back.
    Value def;  // its alternative is the stored type: int, float, string, amount
    std::function<Value()> read;
    std::function<void(const Value&)> write;
    // Asks the property itself for its key, so the literal in key is compared with something
    // independent of it. The test looks whether this is set before calling it, as an empty
    // std::function throws when called.
    std::function<std::string()> keyNow;  // empty for the per-skill functions
};

// Builds the row for a property with a fixed key. T is deduced from both the property and the
// default, so the two must agree exactly: a float property needs 0.0f, an amount needs Amount{0}
// and a string needs a std::string; a bare literal would not compile.
template <class T>
Row P(Saved<T>& p, std::string key, T def) {
    // The closures hold p by reference, so the property must outlive the row. They act on the live
    // property and not on a copy, which keeps its setter in the path under test.
    return {std::move(key), Value(std::move(def)), [&p] { return Value(p.Get()); },
            [&p](const Value& v) { p = std::get<T>(v); }, [&p] { return p.Key(); }};
}

// Builds the row for a property whose key depends on a selector. The property looks its key up at
// the time of use, so the selector is set right before each read, write and key query. MainShipHp,
// for example, fills the rows MsWaterHp to MsIceHp with Ship(0) to Ship(4).
template <class T, size_t N>
Row S(SavedSelected<T, N>& p, std::function<void()> select, std::string key, T def) {
    return {std::move(key), Value(std::move(def)),
            [&p, select] {
                select();
                return Value(p.Get());
            },
            [&p, select](const Value& v) {
                select();
                p = std::get<T>(v);
            },
            [&p, select] {
                select();
                return p.Key();
            }};
}

// CurrentMainShipId is a saved property itself, so each call writes its key to the store. That
// does not upset the check that a row's key is absent, since no row built with Ship has
// CurrentMainShipId as its own key.
std::function<void()> Ship(int id) {
    return [id] { GameData::CurrentMainShipId = id; };
}
// MasteriesId, unlike CurrentMainShipId, is not saved: it has no row in AllKeys, and setting it
// leaves the store with nothing to commit.
std::function<void()> Mastery(int id) {
    return [id] { GameData::MasteriesId = id; };
}

// The skill values are reached through a getter and a setter that take an id, with no property
// object to ask for a key, so keyNow stays empty. The default is a parameter because skill 0
// starts at state 1 and skills 1 to 7 start at 0.
Row SkillState(int id, int def) {
    return {"ShipButtonSkill_" + std::to_string(id) + "_State", def,
            [id] { return Value(PlayerData::GetShipButtonSkillState(id)); },
            [id](const Value& v) { PlayerData::SetShipButtonSkillState(id, std::get<int>(v)); }, {}};
}
Row SkillRank(int id) {
    return {"ShipButtonSkill_" + std::to_string(id) + "_Rank", 1,
            [id] { return Value(PlayerData::GetShipButtonSkillRank(id)); },
            [id](const Value& v) { PlayerData::SetShipButtonSkillRank(id, std::get<int>(v)); }, {}};
}

// Lists 183 rows: 72 game, 36 player, 43 quest and 32 achievement keys. The key is what finds a
// value in an existing save, and it is not always the property's name: Chapter is stored as
// Campaign, DotDataType as DotDataPosition, TapPlayGame as PlayedTime and ChapterClear as
// CampaignClear.
std::vector<Row> AllKeys() {
    using GD = GameData;
    using PD = PlayerData;
    using DQ = DailyQuestData;
    using AD = AchievementData;
    // The same string is written out in GameDataTest.cpp and PersistenceTest.cpp, so a change to
    // this default has to be made in all three places.
    const std::string layout = "1-1-1-1-1-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0";
    return {
        // ---- saved game state
        P(GD::GameWave, "GameWave", 1),
        P(GD::Chapter, "Campaign", 0),
        P(GD::NewGame, "NewGame", 1),
        P(GD::PlayerLevel, "PlayerLevel", 1),
        P(GD::CurrentExp, "CurrentExp", 0.0f),
        P(GD::MaxExp, "MaxExp", 0.0f),
        P(GD::Node, "Node", 5),
        P(GD::NodePreviousWave, "NodePreviousWave", 5),
        P(GD::NodeFromBot, "NodeFromBot", 0),
        P(GD::DotDataType, "DotDataPosition", layout),
        P(GD::DieCounterCount, "DieCounterCount", 0),
        P(GD::BossKilled, "BossKilled", 0),
        P(GD::HighestChapter, "HighestChapter", 0),
        P(GD::HighestLevelWorld1, "HighestLevelWorld1", 0),
        P(GD::HighestLevelWorld2, "HighestLevelWorld2", 0),
        P(GD::HighestLevelWorld3, "HighestLevelWorld3", 0),
        P(GD::HighestLevelWorld4, "HighestLevelWorld4", 0),
        P(GD::CurrentMainShipId, "CurrentMainShipId", 0),
        S(GD::MainShipHp, Ship(0), "MsWaterHp", 750.0f),
        S(GD::MainShipHp, Ship(1), "MsFireHp", 750.0f),
        S(GD::MainShipHp, Ship(2), "MsThunderHp", 750.0f),
        S(GD::MainShipHp, Ship(3), "MsPoisonHp", 750.0f),
        S(GD::MainShipHp, Ship(4), "MsIceHp", 750.0f),
        S(GD::MainShipDmg, Ship(0), "MsWaterDmg", 100.0f),
        S(GD::MainShipDmg, Ship(1), "MsFireDmg", 100.0f),
        S(GD::MainShipDmg, Ship(2), "MsThunderDmg", 100.0f),
        S(GD::MainShipDmg, Ship(3), "MsPoisonDmg", 100.0f),
        S(GD::MainShipDmg, Ship(4), "MsIceDmg", 100.0f),
        S(GD::CoinRequireToUpMainShipLevel, Ship(0), "CoinWater", 100),
        S(GD::CoinRequireToUpMainShipLevel, Ship(1), "CoinFire", 100),
        S(GD::CoinRequireToUpMainShipLevel, Ship(2), "CoinThunder", 100),
        S(GD::CoinRequireToUpMainShipLevel, Ship(3), "CoinPoison", 100),
        S(GD::CoinRequireToUpMainShipLevel, Ship(4), "CoinIce", 100),
        P(GD::PieceWater, "PieceWater", 0),
        P(GD::PieceFire, "PieceFire", 0),
        P(GD::PieceThunder, "PieceThunder", 0),
        P(GD::PiecePoison, "PiecePoison", 0),
        P(GD::PieceIce, "PieceIce", 0),
        P(GD::WaterState, "WaterState", -1),
        P(GD::FireState, "FireState", 1),
        P(GD::ThunderState, "ThunderState", -1),
        P(GD::PoisonState, "PoisonState", -1),
        P(GD::IceState, "IceState", -1),
        P(GD::AllowUpRankMainShip, "AllowUpRankMainShip", 1),
        P(GD::CurrentSkinId, "CurrentSkinId", 1),
        P(GD::HighestLevelShip, "HighestLevelShip", 1),
        P(GD::PieceOfMedic, "PieceOfMedic", 0),
        P(GD::PieceOfWarder, "PieceOfWarder", 0),
        P(GD::PieceOfCrusher, "PieceOfCrusher", 0),
        P(GD::PieceOfFixer, "PieceOfFixer", 0),
        P(GD::PieceOfDefender, "PieceOfDefender", 0),
        P(GD::PieceOfPhantom, "PieceOfPhantom", 0),
        P(GD::PieceOfFrontLine, "PieceOfFrontLine", 0),
        P(GD::PieceOfShadow, "PieceOfShadow", 0),
        S(GD::MasteriesLevel, Mastery(0), "M_LevelHp", 0),
        S(GD::MasteriesLevel, Mastery(1), "M_LevelDamageReduction", 0),
        S(GD::MasteriesLevel, Mastery(2), "M_LevelIncreaseDamage", 0),
        S(GD::MasteriesLevel, Mastery(3), "M_LevelIncreaseMoveSpeed", 0),
        S(GD::MasteriesLevel, Mastery(4), "M_LevelGetMoreCoin", 0),
        S(GD::MasteriesLevel, Mastery(5), "M_LevelStartPulse", 0),
        S(GD::MasteriesLevel, Mastery(6), "M_LevelFasterScanner", 0),
        S(GD::MasteriesLevel, Mastery(7), "M_LevelShieldOnLevelUp", 0),
        P(GD::TutorialPlay, "TutorialPlay", 1),
        P(GD::TutorialUpgradeShip, "TutorialUpgradeShip", 1),
        P(GD::Rated, "Rated", 0),
        P(GD::PlayButtonClicked, "PlayButtonClicked", 0),
        P(GD::TapPlayGame, "PlayedTime", 0),
        P(GD::DayOnDaily, "DayOnDaily", std::string("12/20/2017 12:00:00")),
        P(GD::WatchFreeUpgradeShip, "WatchFreeUpgradeShip", 0),
        P(GD::ActiveWatchFreeUpgradeShip, "ActiveWatchFreeUpgradeShip", 0),
        P(GD::WatchFreeUpgradeMasteries, "WatchFreeUpgradeMasteries", 0),
        P(GD::WatchFreeUpgradeMasteriesCount, "WatchFreeUpgradeMasteriesCount", 0),

        // ---- saved player state
        P(PD::Coin, "Coin", Amount{200}),
        P(PD::Gem, "Gem", Amount{0}),
        P(PD::Energy, "Energy", 20),
        P(PD::MaxEnergy, "MaxEnergy", 60),
        P(PD::Sound, "Sound", 1),
        P(PD::Music, "Music", 1),
        P(PD::Vibrate, "Vibrate", 1),
        P(PD::PlayerHpData, "PlayerHpData", 0.0f),
        P(PD::PlayerControlId, "PlayerControlId", 0),
        P(PD::PlayerChangeSetting, "PlayerChangeSetting", 0),
        P(PD::ShipButtonSkillId, "ShipButtonSkillId", 0),
        P(PD::ShipButtonSkillCoolDown, "ShipButtonSkillCoolDown", 2.0f),
        P(PD::ShipButtonSkillDamagePercent, "ShipButtonSkillDamagePercent", 0.0f),
        SkillState(0, 1), SkillState(1, 0), SkillState(2, 0), SkillState(3, 0),
        SkillState(4, 0), SkillState(5, 0), SkillState(6, 0), SkillState(7, 0),
        SkillRank(0), SkillRank(1), SkillRank(2), SkillRank(3),
        SkillRank(4), SkillRank(5), SkillRank(6), SkillRank(7),
        P(PD::EmpoweredShootWatchToUnlockCount, "EmpoweredShootWatchToUnlockCount", 0),
        P(PD::LazerCanonWatchToUnlockCount, "LazerCanonWatchToUnlockCount", 0),
        P(PD::DailyReward, "DailyReward", std::string("0:12/20/2017")),
        P(PD::CoinClear, "CoinClear", Amount{0}),
        P(PD::GemClear, "GemClear", Amount{0}),
        P(PD::CoinBonus, "CoinBonus", Amount{0}),
        P(PD::GemBonus, "GemBonus", Amount{0}),

        // ---- daily quests: counter, then collected flag
        P(DQ::TotalEnemyDestroyed, "TotalEnemyDestroyed", 0),
        P(DQ::ToltalEnemyDestroyedDone, "ToltalEnemyDestroyedDone", 0),
        P(DQ::ScanNodeCollected, "ScanNodeCollected", 0),
        P(DQ::ScanNodeCollectedDone, "ScanNodeCollectedDone", 0),
        P(DQ::CampaignPlayed, "CampaignPlayed", 0),
        P(DQ::CampaignPlayedDone, "CampaignPlayedDone", 0),
        P(DQ::BoxOpen, "BoxOpen", 0),
        P(DQ::BoxOpenDone, "BoxOpenDone", 0),
        P(DQ::VideoRewardClaim, "VideoRewardClaim", 0),
        P(DQ::VideoClaimDone, "VideoClaimDone", 0),
        P(DQ::UpgradeMainShip, "UpgradeMainShip", 0),
        P(DQ::UpgradeMainShipDone, "UpgradeMainShipDone", 0),
        P(DQ::UpgradeDrone, "UpgradeDrone", 0),
        P(DQ::UpgradeDroneDone, "UpgradeDroneDone", 0),
        P(DQ::UpgradeMasteries, "UpgradeMasteries", 0),
        P(DQ::UpgradeMasteriesDone, "UpgradeMasteriesDone", 0),
        P(DQ::DealDamage, "DealDamage", 0.0f),
        P(DQ::DealDamageDone, "DealDamageDone", 0),
        P(DQ::GoldDeal, "GoldDeal", Amount{0}),
        P(DQ::GoldDealDone, "GoldDealDone", 0),
        P(DQ::CrystalSpend, "CrystalSpend", 0),
        P(DQ::CrystalSpendDone, "CrystalSpendDone", 0),
        P(DQ::UseAbilities, "UseAbilities", 0),
        P(DQ::UseAbilitiesDone, "UseAbilitiesDone", 0),
        P(DQ::DestroyBotInOneRun, "DestroyBotInOneRun", 0),
        P(DQ::DestroyBotInOneRunDone, "DestroyBotInOneRunDone", 0),
        P(DQ::OpenDroneBox, "OpenDroneBox", 0),
        P(DQ::OpenDroneBoxDone, "OpenDroneBoxDone", 0),
        P(DQ::OpenVesselBox, "OpenVesselBox", 0),
        P(DQ::OpenVesselBoxDone, "OpenVesselBoxDone", 0),
        P(DQ::Revive, "Revive", 0),
        P(DQ::ReviveDone, "ReviveDone", 0),
        P(DQ::CollectScanNodeInOneRun, "CollectScanNodeInOneRun", 0),
        P(DQ::CollectScanNodeInOneRunDone, "CollectScanNodeInOneRunDone", 0),
        P(DQ::DealCriticalDamage, "DealCriticalDamage", 0.0f),
        P(DQ::DealCriticalDamageDone, "DealCriticalDamageDone", 0),
        P(DQ::ClearWaveWithoutTakingDamage, "ClearWaveWithoutTakingDamage", 0),
        P(DQ::ClearWaveWithoutTakingDamageDone, "ClearWaveWithoutTakingDamageDone", 0),
        P(DQ::OpenFreeBox, "OpenFreeBox", 0),
        P(DQ::OpenFreeBoxDone, "OpenFreeBoxDone", 0),
        P(DQ::MaxBotDestroyedInOneRun, "MaxBotDestroyedInOneRun", 0),
        P(DQ::DailyQuestCompleted, "DailyQuestCompleted", 0),
        P(DQ::BoxQuestOpened, "BoxQuestOpened", 0),

        // ---- achievements: progress, tier target, finished flag
        P(AD::AnyShipLevel, "AnyShipLevel", 1),
        P(AD::AnyShipLevelTarget, "AnyShipLevelTarget", 10),
        P(AD::AnyShipLevelDone, "AnyShipLevelDone", 0),
        P(AD::MasteriesUpgraded, "MasteriesUpgraded", 0),
        P(AD::MasteriesUpgradeTarget, "MasteriesUpgradeTarget", 5),
        P(AD::MasteriesUpgradeDone, "MasteriesUpgradeDone", 0),
        P(AD::WaveClearTarget, "WaveClearTarget", 10),
        P(AD::ChapterTarget, "ChapterTarget", 1),
        P(AD::ChapterClear, "CampaignClear", 0),
        P(AD::ChapterClearTarget, "ChapterClearTarget", 1),
        P(AD::AnyBoxOpened, "AnyBoxOpened", 0),
        P(AD::AnyBoxOpenTarget, "AnyBoxOpenTarget", 10),
        P(AD::AnyBoxOpenDone, "AnyBoxOpenDone", 0),
        P(AD::GoldSpend, "GoldSpend", Amount{0}),
        P(AD::GoldSpendTarget, "GoldSpendTarget", Amount{5000}),
        P(AD::GoldSpendDone, "GoldSpendDone", 0),
        P(AD::BotDestroyed, "BotDestroyed", 0),
        P(AD::BotDestroyTarget, "BotDestroyTarget", 250),
        P(AD::BotDestroyedDone, "BotDestroyedDone", 0),
        P(AD::AnyShipRank, "AnyShipRank", 1),
        P(AD::AnyShipRankTarget, "AnyShipRankTarget", 2),
        P(AD::AnyShipRankDone, "AnyShipRankDone", 0),
        P(AD::AnyDroneRank, "AnyDroneRank", 1),
        P(AD::AnyDroneRankTarget, "AnyDroneRankTarget", 2),
        P(AD::AnyDroneRankDone, "AnyDroneRankDone", 0),
        P(AD::MainShipGot, "MainShipGot", 1),
        P(AD::MainShipGotTarget, "MainShipGotTarget", 2),
        P(AD::MainShipGotDone, "MainShipGotDone", 0),
        P(AD::DroneGot, "DroneGot", 0),
        P(AD::DroneGotTarget, "DroneGotTarget", 2),
        P(AD::DroneGotDone, "DroneGotDone", 0),
        P(AD::AchievementCompleted, "AchievementCompleted", 0),
    };
}

// A value unlike every default, of the row's type.
Value Sentinel(const Value& def) {
    // Overloaded on the exact stored type, so the result holds the same alternative as def. Both
    // 2.5 and 12345 are exact as floats, and amounts are stored as floats, so what is read back
    // can be compared with plain equality.
    struct V {
        Value operator()(int) const { return 77; }
        Value operator()(float) const { return 2.5f; }
        Value operator()(const std::string&) const { return std::string("sentinel"); }
        Value operator()(Amount) const { return Amount{12345}; }
    };
    return std::visit(V{}, def);
}

// The raw stored value of key, read as the row's stored type.
Value Raw(const std::string& key, const Value& def) {
    // Reads through Prefs and past the property, so a property that wrote to another key is found
    // out. Each fallback differs from the matching sentinel, so an absent key cannot pass: a
    // missing int gives INT_MIN, not 77, and a missing amount gives -1, not 12345.
    struct V {
        const std::string& key;
        Value operator()(int) const { return eng::Prefs::GetInt(key, INT_MIN); }
        Value operator()(float) const { return eng::Prefs::GetFloat(key, -1.0f); }
        Value operator()(const std::string&) const { return eng::Prefs::GetString(key, "<none>"); }
        Value operator()(Amount) const { return Amount(eng::Prefs::GetFloat(key, -1.0f)); }
    };
    return std::visit(V{key}, def);
}

class SavedDefaults : public savetest::SaveTest {};

// Runs the same steps for each row: empty store, key name, default, write, raw value, read back.
// The order matters, because the default can be seen only while the key is absent, and the write
// ends that.
TEST_F(SavedDefaults, EveryKeyReadsItsDefaultAndWritesItsOwnKey) {
    const std::vector<Row> rows = AllKeys();
    std::set<std::string> keys;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        keys.insert(row.key);
        // Wiping for each row, and not just once, keeps the rows independent, since a setter can
        // touch other keys. Writing 77 to GameWave in chapter 0 also sets HighestLevelWorld1 to
        // 77, and that key's own row expects 0 further on.
        eng::Prefs::DeleteAll();
        if (row.keyNow) {
            EXPECT_EQ(row.keyNow(), row.key);
        }
        // Shows that the read below gets its value from the property's default and not from the
        // store. It runs after keyNow, so it also shows that asking for a key does not create it.
        EXPECT_FALSE(eng::Prefs::HasKey(row.key));
        const Value got = row.read();
        // Comparing variants already takes the type into account. Checking the index first gives a
        // wrong type its own failure, as an int 0 and an Amount 0 print alike.
        EXPECT_EQ(got.index(), row.def.index());
        EXPECT_TRUE(got == row.def) << "read " << Show(got) << ", default " << Show(row.def);

        const Value s = Sentinel(row.def);
        row.write(s);
        EXPECT_TRUE(Raw(row.key, row.def) == s) << "stored as " << Show(Raw(row.key, row.def));
        EXPECT_TRUE(row.read() == s);
    }
    // One property per key: no two rows (so no two properties) share a key.
    EXPECT_EQ(keys.size(), rows.size());
    // A new saved property needs a row above and a higher count for its group here. The total of
    // 183 catches a row that was dropped, which the loop alone would not notice.
    EXPECT_EQ(rows.size(), 72u + 36u + 43u + 32u);  // game, player, quests, achievements
}

}  // namespace
