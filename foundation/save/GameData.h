#pragma once
// The saved state of the current run (so a run can be resumed), the records,
// the ships and drones owned, mastery levels, tutorial flags and a few daily
// flags: one typed property per stored key (see Saved.h).
#include <string>

#include "engine/core/Event.h"
#include "foundation/save/Saved.h"

class GameData {
public:
    GameData() = delete;

    // Raised after every write of their property, whatever the value.
    static inline eng::Event<> OnGameWaveChanged;
    static inline eng::Event<> OnPlayerLevelInGameChanged;
    static inline eng::Event<> OnPieceOfMainShipChanged;

    // Picks the mastery MasteriesLevel addresses, 0..7. Set it just before
    // each access: the bonuses move it too.
    static inline int MasteriesId = 0;
    // Set only while a GameWave write is logging a new record.
    static inline bool allowLogLevelTop = false;

    static constexpr const char* kDefaultDotData =
        "1-1-1-1-1-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0";

    // Puts the run state back to a fresh run; GameWave, DieCounterCount and
    // BossKilled belong to the run controller and the world map.
    static void ResetGame();
    static void ResetDotDataType();
    // "player_reach_level_<level>", only while allowLogLevelTop is set.
    static void LogLevelTop(int level);
    // Points the per-ship properties at the equipped ship ("MainShip") and
    // returns its id. The hangar moves the selector to every ship it shows,
    // so the run calls this before each per-ship read.
    static int SelectEquippedShip();

private:
    static void SetGameWave(const Saved<int>& self, int value);
    static void SetNewGame(const Saved<int>& self, int value);
    static int SelectedShip() { return CurrentMainShipId; }
    static int SelectedMastery() { return MasteriesId; }

public:
    // ---- the current run
    // Also raises the chapter's best wave (logging a new one) and OnGameWaveChanged.
    static inline Saved<int> GameWave{"GameWave", 1, &SetGameWave};
    static inline Saved<int> Chapter{"Campaign", 0};
    // Writing 1 runs ResetGame, each time.
    static inline Saved<int> NewGame{"NewGame", 1, &SetNewGame};
    static inline Saved<int> PlayerLevel{"PlayerLevel", 1, OnPlayerLevelInGameChanged};
    static inline Saved<float> CurrentExp{"CurrentExp", 0.0f};
    static inline Saved<float> MaxExp{"MaxExp", 0.0f};
    static inline Saved<int> Node{"Node", 5};
    static inline Saved<int> NodePreviousWave{"NodePreviousWave", 5};
    static inline Saved<int> NodeFromBot{"NodeFromBot", 0};
    static inline Saved<std::string> DotDataType{"DotDataPosition", kDefaultDotData};
    static inline Saved<int> DieCounterCount{"DieCounterCount", 0};
    static inline Saved<int> BossKilled{"BossKilled", 0};
    // So a resumed run neither loses nor repeats what it already had: level-up
    // picks whose level is saved but whose skill is not yet in the skill file,
    // and the wave whose boss has died and the wave whose gift was taken (0 none).
    static inline Saved<int> SkillPicksOwed{"SkillPicksOwed", 0};
    static inline Saved<int> BossDeadWave{"BossDeadWave", 0};
    static inline Saved<int> GiftTakenWave{"GiftTakenWave", 0};

    // ---- records
    static inline Saved<int> HighestChapter{"HighestChapter", 0};
    // Best wave of chapters 0..3; written by GameWave's setter.
    static inline Saved<int> HighestLevelWorld1{"HighestLevelWorld1", 0};
    static inline Saved<int> HighestLevelWorld2{"HighestLevelWorld2", 0};
    static inline Saved<int> HighestLevelWorld3{"HighestLevelWorld3", 0};
    static inline Saved<int> HighestLevelWorld4{"HighestLevelWorld4", 0};

    // ---- main ships: 0 Water, 1 Fire, 2 Thunder, 3 Poison, 4 Ice
    // Picks the ship of the three properties below at each access.
    static inline Saved<int> CurrentMainShipId{"CurrentMainShipId", 0};
    static inline SavedSelected<float, 5> MainShipHp{
        {"MsWaterHp", "MsFireHp", "MsThunderHp", "MsPoisonHp", "MsIceHp"}, 750.0f, &SelectedShip};
    static inline SavedSelected<float, 5> MainShipDmg{
        {"MsWaterDmg", "MsFireDmg", "MsThunderDmg", "MsPoisonDmg", "MsIceDmg"}, 100.0f, &SelectedShip};
    static inline SavedSelected<int, 5> CoinRequireToUpMainShipLevel{
        {"CoinWater", "CoinFire", "CoinThunder", "CoinPoison", "CoinIce"}, 100, &SelectedShip,
        &OnPieceOfMainShipChanged};
    static inline Saved<int> PieceWater{"PieceWater", 0, OnPieceOfMainShipChanged};
    static inline Saved<int> PieceFire{"PieceFire", 0, OnPieceOfMainShipChanged};
    static inline Saved<int> PieceThunder{"PieceThunder", 0, OnPieceOfMainShipChanged};
    static inline Saved<int> PiecePoison{"PiecePoison", 0, OnPieceOfMainShipChanged};
    static inline Saved<int> PieceIce{"PieceIce", 0, OnPieceOfMainShipChanged};
    // -1 not unlocked, 0 unlocked, 1 unlocked and in use.
    static inline Saved<int> WaterState{"WaterState", -1};
    static inline Saved<int> FireState{"FireState", 1};
    static inline Saved<int> ThunderState{"ThunderState", -1};
    static inline Saved<int> PoisonState{"PoisonState", -1};
    static inline Saved<int> IceState{"IceState", -1};
    static inline Saved<int> AllowUpRankMainShip{"AllowUpRankMainShip", 1};
    static inline Saved<int> CurrentSkinId{"CurrentSkinId", 1};
    static inline Saved<int> HighestLevelShip{"HighestLevelShip", 1};

    // ---- drone pieces
    static inline Saved<int> PieceOfMedic{"PieceOfMedic", 0};
    static inline Saved<int> PieceOfWarder{"PieceOfWarder", 0};
    static inline Saved<int> PieceOfCrusher{"PieceOfCrusher", 0};
    static inline Saved<int> PieceOfFixer{"PieceOfFixer", 0};
    static inline Saved<int> PieceOfDefender{"PieceOfDefender", 0};
    static inline Saved<int> PieceOfPhantom{"PieceOfPhantom", 0};
    static inline Saved<int> PieceOfFrontLine{"PieceOfFrontLine", 0};
    static inline Saved<int> PieceOfShadow{"PieceOfShadow", 0};

    // ---- masteries: 0 Hp, 1 DamageReduction, 2 IncreaseDamage,
    // 3 IncreaseMoveSpeed, 4 GetMoreCoin, 5 StartPulse, 6 FasterScanner,
    // 7 ShieldOnLevelUp, picked by MasteriesId
    static inline SavedSelected<int, 8> MasteriesLevel{
        {"M_LevelHp", "M_LevelDamageReduction", "M_LevelIncreaseDamage", "M_LevelIncreaseMoveSpeed",
         "M_LevelGetMoreCoin", "M_LevelStartPulse", "M_LevelFasterScanner", "M_LevelShieldOnLevelUp"},
        0, &SelectedMastery};

    // ---- tutorials, rating, run counts and daily flags
    static inline Saved<int> TutorialPlay{"TutorialPlay", 1};
    static inline Saved<int> TutorialUpgradeShip{"TutorialUpgradeShip", 1};
    static inline Saved<int> Rated{"Rated", 0};
    static inline Saved<int> PlayButtonClicked{"PlayButtonClicked", 0};
    static inline Saved<int> TapPlayGame{"PlayedTime", 0};
    // "MM/dd/yyyy HH:mm:ss", invariant culture.
    static inline Saved<std::string> DayOnDaily{"DayOnDaily", "12/20/2017 12:00:00"};
    static inline Saved<int> WatchFreeUpgradeShip{"WatchFreeUpgradeShip", 0};
    static inline Saved<int> ActiveWatchFreeUpgradeShip{"ActiveWatchFreeUpgradeShip", 0};
    static inline Saved<int> WatchFreeUpgradeMasteries{"WatchFreeUpgradeMasteries", 0};
    static inline Saved<int> WatchFreeUpgradeMasteriesCount{"WatchFreeUpgradeMasteriesCount", 0};
};
