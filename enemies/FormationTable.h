#pragma once
// The formation table: what each formation id spawns, how many, where, how long
// the spawner waits before the next one and what it costs; the boss summons;
// and the spawn-point groups the table needs. Plain data and one draw step, so
// the spawner only places what a plan says.
#include <span>

namespace formations {

constexpr int kMaxId = 70;
constexpr int kFormationTemplates = 26;  // botPrefabs 0..25; 26..33 are the bosses
constexpr int kGroupCount = 41;           // spawnPointList holds at least these

enum class Place { Group, Ring, Screen };
// How timeToNextSpawn comes out (a, b are the row's numbers; n the count):
// HalfU: U[a,b] x 0.5; HalfUTimesN: U[a,b] x n x 0.5; NTimes: n x 0.5 x a;
// NTimesU: n x 0.5 x U[a,b]; Fixed: a.
enum class Timing { HalfU, HalfUTimesN, NTimes, NTimesU, Fixed };
// Flat: P x X; PerN: P x X x n; PlusThreeN: P x n plus 3n unscaled.
enum class Cost { Flat, PerN, PlusThreeN };
// Per-enemy set-up after spawning: tutorial node drops (3), corner groups (18),
// block groups (61).
enum class Setup { None, TutorialPulse, CornerGroups, BlockGroups };

struct Row {
    int id;
    int tmpl;
    int nMin, nMax;  // enemies (or groups); equal for a fixed count
    Place place;
    int gMin, gMax;  // spawn group, drawn once per formation; Group only
    Timing timing;
    float a, b;
    Cost cost;
    float x;
    Setup setup = Setup::None;
};

// Every row, in id order.
std::span<const Row> Rows();
// The row of an id; nullptr for an id out of 0..70 or without a row.
const Row* Find(int id);

// One formation drawn: how many, on which group, the wait and the cost.
struct Plan {
    const Row* row = nullptr;
    int count = 0;
    int group = -1;  // -1 off the groups (ring, screen)
    float timeToNextSpawn = 0.0f;
    int deducted = 0;             // taken from deploymentCost
    int resourceConsumption = 0;  // recorded by the spawner
};
// Draws the count, the group and the timing from eng::Random; P is the
// spawner's percent.
Plan Draw(const Row& row, float percent);

// The boss summons, boss id 0..7 (boss 1..8).
struct Summon {
    int tmpl;
    int nMin, nMax;
    Place place;
    int group;        // Group only; points from 0 on
    Setup setup;
};
// nullptr for an id out of 0..7.
const Summon* FindSummon(int bossId);

// The least number of points group g must hold for the table (0 for an
// unused group, such as 7).
int PointsNeeded(int group);

}  // namespace formations
