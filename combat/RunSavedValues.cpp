#include "combat/RunSavedValues.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/level/ExperienceTable.h"
#include "engine/core/Log.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/Masteries.h"
#include "foundation/save/PlayerData.h"

namespace runvalues {
namespace {

std::string Text(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return std::to_string(v);
}

void Warn(const std::string& key, const std::string& was, const std::string& range, const std::string& now) {
    eng::Log::Warning("saved: " + key + " = " + was + " is outside " + range + "; the run uses " + now);
}

int Ints(Saved<int>& p, int lo, int hi) {
    const int v = p;
    if (v >= lo && v <= hi) return 0;
    const int fixed = std::clamp(v, lo, hi);
    Warn(p.Key(), std::to_string(v), std::to_string(lo) + ".." + std::to_string(hi), std::to_string(fixed));
    p.Store(fixed);  // the bare write: a wave's own setter would log a record
    return 1;
}

int Amounts(Saved<Amount>& p, Amount lo, Amount hi) {
    const Amount v = p;
    if (v >= lo && v <= hi) return 0;
    const Amount fixed = std::clamp(v, lo, hi);
    Warn(p.Key(), std::to_string(v), std::to_string(lo) + ".." + std::to_string(hi), std::to_string(fixed));
    p.Store(fixed);
    return 1;
}

// A float key at `key`: finite and within [lo, hi]; NaN takes `def`.
int Floats(const std::string& key, float def, float lo, float hi, bool loOpen, const char* range) {
    const float v = eng::Prefs::GetFloat(key, def);
    const bool ok = std::isfinite(v) && (loOpen ? v > lo : v >= lo) && v <= hi;
    if (ok) return 0;
    const float fixed = std::isnan(v) ? def : loOpen && v <= lo ? def : std::clamp(v, lo, hi);
    Warn(key, Text(v), range, Text(fixed));
    eng::Prefs::SetFloat(key, fixed);
    return 1;
}

constexpr float kFloatMax = 3.0e38f;

}  // namespace

int CheckAtRunStart() {
    int fixed = 0;
    fixed += Ints(GameData::Chapter, 0, kLastChapter);
    fixed += Ints(GameData::GameWave, 1, kLastWave);
    fixed += Ints(GameData::PlayerLevel, 1, level::kLevelCap);
    fixed += Ints(MainShipData::MainShip, 0, MainShipData::kShipCount - 1);

    // The equipped ship's figures: a ship needs hit points; no damage is a choice.
    const int ship = GameData::SelectEquippedShip();
    const std::string& hpKey = GameData::MainShipHp.Keys()[static_cast<size_t>(ship)];
    const std::string& dmgKey = GameData::MainShipDmg.Keys()[static_cast<size_t>(ship)];
    fixed += Floats(hpKey, GameData::MainShipHp.Default(), 0.0f, kFloatMax, true, "(0, 3e38]");
    fixed += Floats(dmgKey, GameData::MainShipDmg.Default(), 0.0f, kFloatMax, false, "[0, 3e38]");

    const bool resumed = GameData::NewGame != 1 && GameData::GameWave != 1;
    if (resumed) {
        // The health a resumed run takes: alive, and no more than the ship holds.
        const float hp = eng::Prefs::GetFloat(hpKey, GameData::MainShipHp.Default());
        const float full = hp + Masteries::GetMasteriesHp(hp);
        fixed += Floats(PlayerData::PlayerHpData.Key(), full, 0.0f, full, true, "(0, full health]");
    }
    // Every star's experience is added, at the cap too: no upper bound but the float's.
    fixed += Floats(GameData::CurrentExp.Key(), 0.0f, 0.0f, kFloatMax, false, "[0, 3e38]");

    fixed += Ints(GameData::BossKilled, 0, kMaxBossesPaid);
    fixed += Ints(GameData::DieCounterCount, 0, kMaxContinues);
    fixed += Ints(GameData::NodeFromBot, 0, kMaxNodesFromBots);
    fixed += Ints(GameData::SkillPicksOwed, 0, GameData::PlayerLevel - 1);
    fixed += Ints(GameData::BossDeadWave, 0, kLastWave);
    fixed += Ints(GameData::GiftTakenWave, 0, kLastWave);
    fixed += Amounts(PlayerData::CoinClear, 0, kMaxRunCoins);
    fixed += Amounts(PlayerData::GemClear, 0, kMaxRunGems);
    return fixed;
}

}  // namespace runvalues
