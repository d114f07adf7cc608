/*
 * Checks the saved numbers a run is about to read and replaces those that lie outside their
 * limits. RangeOf maps a key to its limits. The Ints, Amounts and Floats helpers compare the
 * stored value with them, log a warning, write the replacement back and return 1, or return 0 and
 * write nothing. CheckAtRunStart adds these up, and its order matters: the ship, wave, level and
 * hit points are put right before later checks depend on them.
 */
#include "combat/RunSavedValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "combat/level/ExperienceTable.h"
#include "engine/core/Log.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/save/Masteries.h"
#include "foundation/save/PlayerData.h"

namespace runvalues {
namespace {

// NaN and the infinities are spelled out here so the log reads the same whatever sign or form the
// C library would print.
std::string Text(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    return std::to_string(v);
}

void Warn(const std::string& key, const std::string& was, const std::string& range, const std::string& now) {
    eng::Log::Warning("saved: " + key + " = " + was + " is outside " + range + "; the run uses " + now);
}

// Just under the largest float (about 3.4e38), so a bound cast back to float stays finite.
constexpr double kFloatMax = 3.0e38;

// Needs lo <= hi, as std::clamp does. With 0..10, a stored -3 becomes 0 and 14 becomes 10; both
// return 1.
int Ints(const Saved<int>& p, int lo, int hi) {
    const int v = p;
    if (v >= lo && v <= hi) return 0;
    const int fixed = std::clamp(v, lo, hi);
    Warn(p.Key(), std::to_string(v), std::to_string(lo) + ".." + std::to_string(hi), std::to_string(fixed));
    p.Store(fixed);  // the bare write: a wave's own setter would log a record
    return 1;
}
int Ints(const Saved<int>& p) {
    // The optional is dereferenced unchecked, so a key passed here must have an entry in RangeOf.
    const Range r = *RangeOf(p.Key());
    return Ints(p, static_cast<int>(r.lo), static_cast<int>(r.hi));
}

int Amounts(const Saved<Amount>& p) {
    // The bounds travel as doubles, which are exact for whole numbers up to 2^53.
    const Range r = *RangeOf(p.Key());
    const Amount lo = static_cast<Amount>(r.lo), hi = static_cast<Amount>(r.hi);
    const Amount v = p;
    if (v >= lo && v <= hi) return 0;
    const Amount fixed = std::clamp(v, lo, hi);
    Warn(p.Key(), std::to_string(v), r.Text(), std::to_string(fixed));
    p.Store(fixed);
    return 1;
}

// A float key: finite and within its range; NaN, an infinity and a value at
// or below an open lower end take `def`.
int Floats(const std::string& key, float def, Range r) {
    const float v = eng::Prefs::GetFloat(key, def);
    if (std::isfinite(v) && r.Holds(v)) return 0;
    // Clamping to an open lower end would give a value the range itself excludes. With (0, 3e38],
    // both -5 and 0 take `def`; with [0, 3e38], -5 becomes 0. A finite value above the top is
    // clamped in either case.
    const float fixed = !std::isfinite(v) || (r.loOpen && v <= r.lo)
                            ? def
                            : static_cast<float>(std::clamp(static_cast<double>(v), r.lo, r.hi));
    Warn(key, Text(v), r.Text(), Text(fixed));
    eng::Prefs::SetFloat(key, fixed);
    return 1;
}
int Floats(const std::string& key, float def) { return Floats(key, def, *RangeOf(key)); }

bool Among(const std::string& key, const auto& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::string Range::Text() const {
    auto num = [](double d) {
        // The size limit also keeps the cast within long long. 20 prints as "20", while 3.0e38
        // falls through to %g and prints as "3e+38".
        if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        char t[32];
        std::snprintf(t, sizeof t, "%g", d);
        return std::string(t);
    };
    std::string out(loOpen ? "(" : "[");
    out.append(num(lo)).append(", ").append(num(hi)).push_back(']');
    return out;
}

// Returns nullopt for a key with no limits listed here.
std::optional<Range> RangeOf(const std::string& key) {
    if (key == GameData::GameWave.Key()) return Range{1, kLastWave};
    if (key == GameData::Chapter.Key()) return Range{0, kLastChapter};
    if (key == GameData::PlayerLevel.Key()) return Range{1, level::kLevelCap};
    if (key == MainShipData::MainShip.Key()) return Range{0, MainShipData::kShipCount - 1};
    if (key == GameData::BossKilled.Key()) return Range{0, kMaxBossesPaid};
    if (key == GameData::DieCounterCount.Key()) return Range{0, kMaxContinues};
    if (key == GameData::NodeFromBot.Key()) return Range{0, kMaxNodesFromBots};
    if (key == GameData::SkillPicksOwed.Key()) return Range{0, level::kLevelCap - 1};
    if (key == GameData::BossDeadWave.Key() || key == GameData::GiftTakenWave.Key()) return Range{0, kLastWave};
    if (key == PlayerData::CoinClear.Key()) return Range{0, static_cast<double>(kMaxRunCoins)};
    if (key == PlayerData::GemClear.Key()) return Range{0, static_cast<double>(kMaxRunGems)};
    if (key == GameData::CurrentExp.Key()) return Range{0, kFloatMax};
    // A ship needs hit points; no damage is a choice.
    if (Among(key, GameData::MainShipHp.Keys())) return Range{0, kFloatMax, true};
    if (Among(key, GameData::MainShipDmg.Keys())) return Range{0, kFloatMax};
    for (int id = 0; id < MainShipData::kShipCount; ++id) {
        if (key == MainShipData::LevelKey(id)) return Range{1, kMaxShipLevel};
        if (key == MainShipData::RankKey(id)) return Range{1, kMaxShipRank};
    }
    return std::nullopt;
}

int CheckAtRunStart() {
    int fixed = 0;
    fixed += Ints(GameData::Chapter);
    fixed += Ints(GameData::GameWave);
    fixed += Ints(GameData::PlayerLevel);
    fixed += Ints(MainShipData::MainShip);

    const int ship = GameData::SelectEquippedShip();
    const std::string& hpKey = GameData::MainShipHp.Keys()[static_cast<size_t>(ship)];
    fixed += Floats(hpKey, GameData::MainShipHp.Default());
    fixed += Floats(GameData::MainShipDmg.Keys()[static_cast<size_t>(ship)], GameData::MainShipDmg.Default());

    if (GameData::NewGame != 1 && GameData::GameWave != 1) {
        // The health a resumed run takes: alive (a damaged value takes full health).
        const float hp = eng::Prefs::GetFloat(hpKey, GameData::MainShipHp.Default());
        const float full = hp + Masteries::GetMasteriesHp(hp);
        // RangeOf has no entry for this key, so the range is passed in. With 100 hit points and 20
        // from masteries, a saved 0 becomes 120; a saved 150 is kept, since full health is no
        // upper bound here.
        fixed += Floats(PlayerData::PlayerHpData.Key(), full, Range{0, kFloatMax, true});
    }
    // Every star's experience is added, at the cap too: no upper bound but the float's.
    fixed += Floats(GameData::CurrentExp.Key(), 0.0f);

    fixed += Ints(GameData::BossKilled);
    fixed += Ints(GameData::DieCounterCount);
    fixed += Ints(GameData::NodeFromBot);
    // Tighter than RangeOf's limit: level 5 allows 0..4. PlayerLevel was raised to at least 1
    // above, so the upper bound can't fall below 0.
    fixed += Ints(GameData::SkillPicksOwed, 0, GameData::PlayerLevel - 1);
    fixed += Ints(GameData::BossDeadWave);
    fixed += Ints(GameData::GiftTakenWave);
    fixed += Amounts(PlayerData::CoinClear);
    fixed += Amounts(PlayerData::GemClear);
    return fixed;
}

}  // namespace runvalues
