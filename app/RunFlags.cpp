/*
 * Parses the flags that set up a run and later writes them into the saved values. Each --set is
 * checked against a table of the game's keys, which gives the type to convert to, and then against
 * the key's range if it has one. Parsing only fills RunFlags; ApplyRunFlags does the writing and
 * must run before the code that reads those values. It writes in a fixed order, the --set values
 * first, because the later steps read some of them back and may overwrite others.
 */
#include "app/RunFlags.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <system_error>

#include "combat/RunSavedValues.h"
#include "combat/RunSettings.h"
#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/Masteries.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/ChestTimerData.h"
#include "meta/daily/DaySaved.h"
#include "meta/energy/EnergySaved.h"
#include "meta/shop/PackSaved.h"

namespace app {
namespace {

using KeyTable = std::map<std::string, KeyType>;

// Maps the C++ type of a saved value to the type --set converts to. Any type other than int, float
// and Amount falls through to String, so a new numeric type needs its own branch here.
template <class T>
constexpr KeyType TypeOf() {
    if constexpr (std::is_same_v<T, int>) return KeyType::Int;
    else if constexpr (std::is_same_v<T, float>) return KeyType::Float;
    else if constexpr (std::is_same_v<T, Amount>) return KeyType::Amount;
    else return KeyType::String;
}

// For a value stored under a single key. A key added twice keeps the type of the later call.
template <class T>
void Add(KeyTable& t, const Saved<T>& p) {
    t[p.Key()] = TypeOf<T>();
}
// For a value that has a family of keys, one per selectable item: each key is entered, not just
// the one selected now.
template <class T, size_t N>
void Add(KeyTable& t, const SavedSelected<T, N>& p) {
    for (const std::string& k : p.Keys()) t[k] = TypeOf<T>();
}

// The table is built on the first call and kept for the rest of the program. Building it then,
// rather than in a global, means the saved objects whose keys it reads need not be initialized
// before this file's globals. A saved value that is not added here cannot be set with --set, so
// new ones belong in this list.
const KeyTable& Keys() {
    static const KeyTable table = [] {
        KeyTable t;
    Add(t, GameData::GameWave);
    Add(t, GameData::Chapter);
    Add(t, GameData::NewGame);
    Add(t, GameData::PlayerLevel);
    Add(t, GameData::CurrentExp);
    Add(t, GameData::MaxExp);
    Add(t, GameData::Node);
    Add(t, GameData::NodePreviousWave);
    Add(t, GameData::NodeFromBot);
    Add(t, GameData::DotDataType);
    Add(t, GameData::DieCounterCount);
    Add(t, GameData::BossKilled);
    Add(t, GameData::SkillPicksOwed);
    Add(t, GameData::BossDeadWave);
    Add(t, GameData::GiftTakenWave);
    Add(t, GameData::HighestChapter);
    Add(t, GameData::HighestLevelWorld1);
    Add(t, GameData::HighestLevelWorld2);
    Add(t, GameData::HighestLevelWorld3);
    Add(t, GameData::HighestLevelWorld4);
    Add(t, GameData::CurrentMainShipId);
    Add(t, GameData::MainShipHp);
    Add(t, GameData::MainShipDmg);
    Add(t, GameData::CoinRequireToUpMainShipLevel);
    Add(t, GameData::PieceWater);
    Add(t, GameData::PieceFire);
    Add(t, GameData::PieceThunder);
    Add(t, GameData::PiecePoison);
    Add(t, GameData::PieceIce);
    Add(t, GameData::WaterState);
    Add(t, GameData::FireState);
    Add(t, GameData::ThunderState);
    Add(t, GameData::PoisonState);
    Add(t, GameData::IceState);
    Add(t, GameData::AllowUpRankMainShip);
    Add(t, GameData::CurrentSkinId);
    Add(t, GameData::HighestLevelShip);
    Add(t, GameData::PieceOfMedic);
    Add(t, GameData::PieceOfWarder);
    Add(t, GameData::PieceOfCrusher);
    Add(t, GameData::PieceOfFixer);
    Add(t, GameData::PieceOfDefender);
    Add(t, GameData::PieceOfPhantom);
    Add(t, GameData::PieceOfFrontLine);
    Add(t, GameData::PieceOfShadow);
    Add(t, GameData::MasteriesLevel);
    Add(t, GameData::TutorialPlay);
    Add(t, GameData::TutorialUpgradeShip);
    Add(t, GameData::Rated);
    Add(t, GameData::PlayButtonClicked);
    Add(t, GameData::TapPlayGame);
    Add(t, GameData::DayOnDaily);
    Add(t, GameData::WatchFreeUpgradeShip);
    Add(t, GameData::ActiveWatchFreeUpgradeShip);
    Add(t, GameData::WatchFreeUpgradeMasteries);
    Add(t, GameData::WatchFreeUpgradeMasteriesCount);
    Add(t, PlayerData::Coin);
    Add(t, PlayerData::Gem);
    Add(t, PlayerData::Energy);
    Add(t, PlayerData::MaxEnergy);
    Add(t, PlayerData::Sound);
    Add(t, PlayerData::Music);
    Add(t, PlayerData::Vibrate);
    Add(t, PlayerData::PlayerHpData);
    Add(t, PlayerData::PlayerControlId);
    Add(t, PlayerData::PlayerChangeSetting);
    Add(t, PlayerData::ShipButtonSkillId);
    Add(t, PlayerData::ShipButtonSkillCoolDown);
    Add(t, PlayerData::ShipButtonSkillDamagePercent);
    Add(t, PlayerData::EmpoweredShootWatchToUnlockCount);
    Add(t, PlayerData::LazerCanonWatchToUnlockCount);
    Add(t, PlayerData::DailyReward);
    Add(t, PlayerData::CoinClear);
    Add(t, PlayerData::GemClear);
    Add(t, PlayerData::CoinBonus);
    Add(t, PlayerData::GemBonus);
    Add(t, DailyQuestData::TotalEnemyDestroyed);
    Add(t, DailyQuestData::ToltalEnemyDestroyedDone);
    Add(t, DailyQuestData::ScanNodeCollected);
    Add(t, DailyQuestData::ScanNodeCollectedDone);
    Add(t, DailyQuestData::CampaignPlayed);
    Add(t, DailyQuestData::CampaignPlayedDone);
    Add(t, DailyQuestData::BoxOpen);
    Add(t, DailyQuestData::BoxOpenDone);
    Add(t, DailyQuestData::VideoRewardClaim);
    Add(t, DailyQuestData::VideoClaimDone);
    Add(t, DailyQuestData::UpgradeMainShip);
    Add(t, DailyQuestData::UpgradeMainShipDone);
    Add(t, DailyQuestData::UpgradeDrone);
    Add(t, DailyQuestData::UpgradeDroneDone);
    Add(t, DailyQuestData::UpgradeMasteries);
    Add(t, DailyQuestData::UpgradeMasteriesDone);
    Add(t, DailyQuestData::DealDamage);
    Add(t, DailyQuestData::DealDamageDone);
    Add(t, DailyQuestData::GoldDeal);
    Add(t, DailyQuestData::GoldDealDone);
    Add(t, DailyQuestData::CrystalSpend);
    Add(t, DailyQuestData::CrystalSpendDone);
    Add(t, DailyQuestData::UseAbilities);
    Add(t, DailyQuestData::UseAbilitiesDone);
    Add(t, DailyQuestData::DestroyBotInOneRun);
    Add(t, DailyQuestData::DestroyBotInOneRunDone);
    Add(t, DailyQuestData::OpenDroneBox);
    Add(t, DailyQuestData::OpenDroneBoxDone);
    Add(t, DailyQuestData::OpenVesselBox);
    Add(t, DailyQuestData::OpenVesselBoxDone);
    Add(t, DailyQuestData::Revive);
    Add(t, DailyQuestData::ReviveDone);
    Add(t, DailyQuestData::CollectScanNodeInOneRun);
    Add(t, DailyQuestData::CollectScanNodeInOneRunDone);
    Add(t, DailyQuestData::DealCriticalDamage);
    Add(t, DailyQuestData::DealCriticalDamageDone);
    Add(t, DailyQuestData::ClearWaveWithoutTakingDamage);
    Add(t, DailyQuestData::ClearWaveWithoutTakingDamageDone);
    Add(t, DailyQuestData::OpenFreeBox);
    Add(t, DailyQuestData::OpenFreeBoxDone);
    Add(t, DailyQuestData::MaxBotDestroyedInOneRun);
    Add(t, DailyQuestData::DailyQuestCompleted);
    Add(t, DailyQuestData::BoxQuestOpened);
    Add(t, AchievementData::AnyShipLevel);
    Add(t, AchievementData::AnyShipLevelTarget);
    Add(t, AchievementData::AnyShipLevelDone);
    Add(t, AchievementData::MasteriesUpgraded);
    Add(t, AchievementData::MasteriesUpgradeTarget);
    Add(t, AchievementData::MasteriesUpgradeDone);
    Add(t, AchievementData::WaveClearTarget);
    Add(t, AchievementData::ChapterTarget);
    Add(t, AchievementData::ChapterClear);
    Add(t, AchievementData::ChapterClearTarget);
    Add(t, AchievementData::AnyBoxOpened);
    Add(t, AchievementData::AnyBoxOpenTarget);
    Add(t, AchievementData::AnyBoxOpenDone);
    Add(t, AchievementData::GoldSpend);
    Add(t, AchievementData::GoldSpendTarget);
    Add(t, AchievementData::GoldSpendDone);
    Add(t, AchievementData::BotDestroyed);
    Add(t, AchievementData::BotDestroyTarget);
    Add(t, AchievementData::BotDestroyedDone);
    Add(t, AchievementData::AnyShipRank);
    Add(t, AchievementData::AnyShipRankTarget);
    Add(t, AchievementData::AnyShipRankDone);
    Add(t, AchievementData::AnyDroneRank);
    Add(t, AchievementData::AnyDroneRankTarget);
    Add(t, AchievementData::AnyDroneRankDone);
    Add(t, AchievementData::MainShipGot);
    Add(t, AchievementData::MainShipGotTarget);
    Add(t, AchievementData::MainShipGotDone);
    Add(t, AchievementData::DroneGot);
    Add(t, AchievementData::DroneGotTarget);
    Add(t, AchievementData::DroneGotDone);
    Add(t, AchievementData::AchievementCompleted);
    Add(t, ChestTimerData::LastTimeRegularChest);
    Add(t, ChestTimerData::LastTimeDroneChest);
    Add(t, ChestTimerData::LastTimeVeselChest);
        Add(t, MainShipData::MainShip);
        // Rank and level have one key per ship, made from the id, so they are entered by looping
        // over the ids.
        for (int id = 0; id < MainShipData::kShipCount; ++id) {
            t[MainShipData::RankKey(id)] = KeyType::Int;
            t[MainShipData::LevelKey(id)] = KeyType::Int;
        }
        Add(t, DroneData::SPLeft);
        Add(t, DroneData::SPRight);
        for (int id = 0; id < DroneData::kDroneCount; ++id) {
            t[DroneData::RankKey(id)] = KeyType::Int;
            t[DroneData::UnlockedKey(id)] = KeyType::Int;
        }
        // The active ship skills' own state and rank.
        for (int id = 0; id < 8; ++id) {
            // These names are spelled out here, from ShipButtonSkill_0_State to
            // ShipButtonSkill_7_Rank. They have to match the keys the game uses letter for letter,
            // and a ninth skill needs a higher loop limit.
            t["ShipButtonSkill_" + std::to_string(id) + "_State"] = KeyType::Int;
            t["ShipButtonSkill_" + std::to_string(id) + "_Rank"] = KeyType::Int;
        }
        // The menu's own keys.
        Add(t, EnergySaved::EnergyData);
        Add(t, DaySaved::DayWatch);
        Add(t, DaySaved::WatchCoinLeft);
        Add(t, DaySaved::WatchGemLeft);
        Add(t, PackSaved::Starter);
        Add(t, PackSaved::Deal);
        return t;
    }();
    return table;
}

// Takes a whole number only if it fills the entire string and fits T. "3000000000" therefore fails
// for a 32-bit int but passes for long long, which is how Int and Amount differ in range.
template <class T>
bool Whole(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Strict float parsing. strtof would skip leading blanks, so they are refused first; the end check
// refuses trailing text such as "1.5x", and the last test refuses "inf" and "nan", which strtof
// accepts.
bool Real(const std::string& s, float& out) {
    // from_chars for float is not everywhere yet; strtof with a full-match check.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old value would
    // make a good number fail. With it cleared, "1e50" is caught as ERANGE.
    errno = 0;
    out = std::strtof(s.c_str(), &end);
    return errno == 0 && end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

// Comparing iterators from two Keys() calls works because both return the same static table.
std::optional<KeyType> SavedKeyType(const std::string& key) {
    auto it = Keys().find(key);
    if (it == Keys().end()) return std::nullopt;
    return it->second;
}

// Splits at the first =, so a text value may contain more of them: "K=a=b" gives key K and value
// "a=b". An empty value converts only for String keys. On failure out may be partly filled, so the
// caller must drop it.
bool ParseSet(const std::string& kv, SavedSet& out, std::string& error) {
    const size_t eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "--set takes KEY=VALUE, not '" + kv + "'";
        return false;
    }
    out.key = kv.substr(0, eq);
    const std::string value = kv.substr(eq + 1);
    auto type = SavedKeyType(out.key);
    if (!type) {
        error = "--set: '" + out.key + "' is not a saved key of the game";
        return false;
    }
    out.type = *type;
    bool ok = true;
    switch (out.type) {
        case KeyType::Int: {
            // Converted through an int so that a number too large for one is refused here, before
            // it is widened into number.
            int v = 0;
            ok = Whole(value, v);
            out.number = v;
            break;
        }
        case KeyType::Amount: ok = Whole(value, out.number); break;
        case KeyType::Float: ok = Real(value, out.real); break;
        case KeyType::String: out.text = value; break;
    }
    if (!ok) {
        error = "--set: '" + value + "' is not a value of " + out.key + "'s type";
        return false;
    }
    // Runs after the conversion, since the range compares numbers. Text has no range check, and a
    // key without a range takes any value of its type.
    if (auto range = runvalues::RangeOf(out.key); range && out.type != KeyType::String) {
        // Int and Amount sit in number and Float in real; one double lets a single check serve all
        // three.
        const double v = out.type == KeyType::Float ? out.real : static_cast<double>(out.number);
        if (!range->Holds(v)) {
            error = "--set: " + out.key + " takes " + range->Text() + ", not '" + value + "'";
            return false;
        }
    }
    return true;
}

// On success i rests on the value, and the caller's loop increment then moves past it. On failure
// i does not move. The next argument is taken whatever it looks like, so "--scene --headless"
// names a scene "--headless".
bool TakeFlagValue(const std::vector<std::string>& args, size_t& i, std::string& out, std::string& error) {
    if (i + 1 >= args.size()) {
        error = args[i] + " needs a value";
        return false;
    }
    out = args[++i];
    return true;
}

// Returns true for any flag it recognizes, even with a bad value; error tells the two apart. When
// it returns false, i has not moved and the next parser can try the same argument.
bool ParseRunFlag(const std::vector<std::string>& args, size_t& i, RunFlags& f, std::string& error) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) { return TakeFlagValue(args, i, out, error); };
    std::string v;
    if (a == "--autoplay") {
        f.autoplay = true;
    } else if (a == "--invincible") {
        f.invincible = true;
    } else if (a == "--chapter") {
        // If the value is missing, value(v) is false and has already set error, so the && keeps
        // that message from being replaced. After a bad number such as 5, f.chapter holds it, and
        // only the error stops its use.
        if (value(v) && !(Whole(v, f.chapter) && f.chapter >= 1 && f.chapter <= 4))
            error = "--chapter takes 1 to 4, not '" + v + "'";
    } else if (a == "--wave") {
        if (value(v) && !(Whole(v, f.wave) && f.wave >= 1 && f.wave <= 40))
            error = "--wave takes 1 to 40, not '" + v + "'";
    } else if (a == "--set") {
        SavedSet s;
        // Only a fully checked entry is kept. Entries stay in the order given, so for a repeated
        // key the last one wins when they are written.
        if (value(v) && ParseSet(v, s, error)) f.sets.push_back(std::move(s));
    } else {
        return false;
    }
    return true;
}

// The limits 1-4 and 1-40 are typed here as well as in ParseRunFlag's checks and messages; a
// change has to reach all of them.
std::string RunFlagsUsage() {
    return "  --chapter N         1-4: save the chapter to play before the first scene\n"
           "  --wave W            1-40: save the run's wave (a resumed run starts there)\n"
           "  --autoplay          the built-in player plays, through pointer events\n"
           "  --invincible        the ship takes no damage\n"
           "  --set KEY=VALUE     save a value under one of the game's keys (repeatable)\n";
}

// Expects flags that parsed without error, as it checks no ranges or types again. Values it does
// not touch keep what the store already holds.
void ApplyRunFlags(const RunFlags& f, const std::string& scene) {
    // Assigned even when the flags are absent, so both settings are then switched off rather than
    // left as they were.
    RunSettings::autoplay = f.autoplay;
    RunSettings::invincible = f.invincible;
    // Saved values first: the wave's full health reads the ship and its HP as set.
    for (const SavedSet& s : f.sets) {
        switch (s.type) {
            // ParseSet has already held the number to int's range, so the cast loses nothing.
            case KeyType::Int: eng::Prefs::SetInt(s.key, static_cast<int>(s.number)); break;
            // Amounts are parsed as whole numbers but written as floats. Above 16777216 not every
            // whole number has a float of its own: 16777217 is written as 16777216.
            case KeyType::Amount: eng::Prefs::SetFloat(s.key, static_cast<float>(s.number)); break;
            case KeyType::Float: eng::Prefs::SetFloat(s.key, s.real); break;
            case KeyType::String: eng::Prefs::SetString(s.key, s.text); break;
        }
    }
    // The flag counts from 1 and the saved chapter from 0, so --chapter 1 stores 0. A flag value
    // of 0 means not given and leaves the saved chapter alone. Coming after the loop, this
    // overrides a --set of the same key.
    if (f.chapter > 0) GameData::Chapter = f.chapter - 1;
    if (f.wave > 0) {
        GameData::GameWave = f.wave;
        // Cleared together with the wave so that the run counts as one in progress, not a new
        // game.
        GameData::NewGame = 0;
        // Health is filled in only when none is saved, so a positive value, from an earlier run or
        // from --set, stays.
        if (PlayerData::PlayerHpData <= 0.0f) {
            // Full health of the chosen ship, as a fresh run would give it.
            const int id = MainShipData::MainShip;
            // The ship id comes from the store and may be anything, --set included, so it is
            // checked before it indexes the key list. An invalid id falls back to the default
            // health.
            const float hp = MainShipData::ValidId(id)
                                 ? eng::Prefs::GetFloat(GameData::MainShipHp.Keys()[static_cast<size_t>(id)],
                                                        GameData::MainShipHp.Default())
                                 : GameData::MainShipHp.Default();
            // The masteries' bonus is worked out from the ship's base health and added to it, so
            // masteries given with --set count too.
            PlayerData::PlayerHpData = hp + Masteries::GetMasteriesHp(hp);
        }
    }
    // Starting the run or the menu directly means the tutorial is behind the player.
    if (scene == "GamePlay" || scene == "GameMenu") GameData::TutorialPlay = 0;
    // Starting the tutorial directly plays it as a first launch would.
    if (scene == "TutorialOld") GameData::TutorialPlay = 1;
}

}  // namespace app
