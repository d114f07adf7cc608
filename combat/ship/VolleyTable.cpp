/*
 * Looks a column pattern up in a fixed table and turns the row found into the shot id, damage and
 * critical values of that column.
 */
#include "combat/ship/VolleyTable.h"

#include <array>

namespace volley {
namespace {

struct Row {
    std::string_view key;
    Volley volley;
};

constexpr Volley Two(int id) { return {id, 2, 1.1f, 1.03f, 1.12f}; }
constexpr Volley Three(int id) { return {id, 3, 1.2f, 1.06f, 1.25f}; }

// Find takes the id from the row, so row order is free. The row count must match kShotCount: a
// missing row would compile as an empty key, and an empty pattern would then match it as shot 0.
constexpr std::array<Row, kShotCount> kTable{{
    {"1000", {0, 1}},
    {"0100", {1, 1}},
    {"0010", {2, 1}},
    {"0001", {3, 1}},
    {"1100", Two(4)},
    {"1010", Two(5)},
    {"1001", Two(6)},
    {"0110", Two(7)},
    {"0101", Two(8)},
    {"0011", Two(9)},
    {"1110", Three(10)},
    {"1101", Three(11)},
    {"1011", Three(12)},
    {"0111", Three(13)},
    {"1111", {14, 4, 1.3f, 1.1f, 1.4f}},
}};

}  // namespace

std::optional<Volley> Find(std::string_view key) {
    for (const Row& r : kTable)
        if (r.key == key) return r.volley;
    return std::nullopt;
}

ColumnShot PlanColumn(std::string_view key, bool pulseOverload, float rageDamage,
                      float baseCriticalChance, float baseCriticalDamage) {
    ColumnShot s{-1, rageDamage, baseCriticalChance, baseCriticalDamage};
    const std::optional<Volley> v = Find(key);
    if (!v) return s;
    s.shotId = v->shotId;
    // With pulse overload, "1100" at rage damage 100 gives 110, and a critical chance of 0.2
    // becomes 0.206.
    if (pulseOverload && v->nodes >= 2) {
        s.playerDamage *= v->damageFactor;
        s.criticalChance *= v->criticalChanceFactor;
        s.criticalDamage *= v->criticalDamageFactor;
    }
    return s;
}

}  // namespace volley
