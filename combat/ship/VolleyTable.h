#pragma once
// The ship's volley for one column of the pulse table: the column's pattern
// (four '0'/'1', row 0 first) picks one of the 15 shots; an empty column or
// anything that is not a known pattern fires nothing.
#include <optional>
#include <string_view>

namespace volley {

struct Volley {
    int shotId = 0;  // slot of the shot patterns, 0..14
    int nodes = 0;   // filled slots in the column, 1..4
    // Pulse overload: damage, critical chance and critical damage factors
    // (1 for one-node columns).
    float damageFactor = 1, criticalChanceFactor = 1, criticalDamageFactor = 1;
};

constexpr int kShotCount = 15;

std::optional<Volley> Find(std::string_view key);

// The values one column's bullets take. Every column starts again from the
// rage damage and the base critical values, so a bonus put on the damage
// between columns lasts until the next column only.
struct ColumnShot {
    int shotId = -1;  // -1: no ship volley (the drones still fire)
    float playerDamage = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
};

ColumnShot PlanColumn(std::string_view key, bool pulseOverload, float rageDamage,
                      float baseCriticalChance, float baseCriticalDamage);

}  // namespace volley
