/*
 * Holds the fixed tables of formations and boss summons and turns a formation row into a concrete
 * plan. Find looks a row up by id through an index built at compile time; Draw then rolls the
 * count, the spawn group and the delay, and works out the cost. FindSummon serves the boss table
 * by position. PointsNeeded reads both tables to tell how many points a spawn group must hold.
 */
#include "enemies/FormationTable.h"

#include <array>

#include "engine/core/Random.h"

namespace formations {
namespace {

using P = Place;
using T = Timing;
using C = Cost;

// id, template, n range, placement, group range, timing (a, b), cost (X), set-up
constexpr Row kRows[] = {
    {0, 0, 5, 5, P::Group, 0, 3, T::HalfU, 6, 8, C::Flat, 10},
    {1, 0, 10, 10, P::Group, 4, 4, T::HalfU, 10, 12, C::Flat, 20},
    {2, 0, 5, 10, P::Ring, 0, 0, T::NTimes, 1.25f, 0, C::PerN, 2},
    {3, 0, 4, 4, P::Group, 5, 5, T::HalfU, 5, 7, C::Flat, 8, Setup::TutorialPulse},
    {4, 0, 2, 2, P::Ring, 0, 0, T::HalfU, 2, 4, C::Flat, 4},
    {5, 0, 16, 16, P::Group, 6, 6, T::HalfU, 12, 14, C::Flat, 30},
    {6, 1, 0, 2, P::Ring, 0, 0, T::HalfUTimesN, 7, 9, C::PerN, 10},
    {8, 2, 12, 12, P::Group, 8, 11, T::HalfU, 5, 7, C::Flat, 12},
    {9, 2, 7, 12, P::Group, 11, 14, T::NTimes, 0.75f, 0, C::PerN, 1},
    {10, 2, 4, 4, P::Group, 23, 30, T::HalfU, 2, 4, C::Flat, 4},
    {11, 3, 2, 2, P::Group, 15, 22, T::HalfU, 2, 3, C::Flat, 10},
    {12, 3, 5, 5, P::Group, 0, 3, T::HalfU, 5, 7, C::Flat, 25},
    {13, 4, 2, 2, P::Group, 33, 34, T::HalfU, 7, 12, C::Flat, 10},
    {14, 4, 3, 3, P::Group, 31, 32, T::HalfU, 7, 15, C::Flat, 15},
    {15, 5, 4, 8, P::Screen, 0, 0, T::NTimes, 2, 0, C::PerN, 3},
    {18, 6, 1, 4, P::Group, 5, 5, T::NTimesU, 3, 4, C::PerN, 6, Setup::CornerGroups},
    {20, 7, 3, 3, P::Group, 31, 32, T::HalfU, 7, 10, C::Flat, 12},
    {21, 7, 2, 2, P::Group, 15, 16, T::HalfU, 5, 7, C::Flat, 8},
    {24, 8, 2, 2, P::Group, 15, 22, T::HalfU, 5, 7, C::Flat, 10},
    {25, 8, 4, 4, P::Group, 5, 5, T::Fixed, 4, 0, C::Flat, 20},
    {26, 8, 4, 8, P::Ring, 0, 0, T::NTimes, 1.5f, 0, C::Flat, 5},
    {28, 9, 7, 7, P::Group, 13, 14, T::HalfU, 4, 6, C::Flat, 7},
    {29, 9, 5, 10, P::Ring, 0, 0, T::NTimes, 0.5f, 0, C::PerN, 1},
    {31, 10, 4, 4, P::Group, 35, 35, T::HalfU, 6, 8, C::Flat, 8},
    {32, 10, 4, 4, P::Group, 36, 36, T::HalfU, 6, 8, C::Flat, 8},
    {35, 12, 3, 5, P::Ring, 0, 0, T::NTimes, 1, 0, C::PerN, 3},
    {36, 12, 3, 3, P::Group, 31, 32, T::HalfU, 3, 5, C::Flat, 9},
    {37, 12, 5, 5, P::Group, 37, 37, T::HalfU, 6, 8, C::Flat, 15},
    {38, 13, 1, 4, P::Group, 0, 0, T::NTimes, 1.5f, 0, C::Flat, 4},
    {40, 13, 4, 8, P::Ring, 0, 0, T::NTimes, 1.5f, 0, C::Flat, 4},
    {42, 14, 1, 3, P::Ring, 0, 0, T::NTimes, 3, 0, C::Flat, 5},
    {43, 14, 3, 5, P::Ring, 0, 0, T::NTimes, 2.5f, 0, C::Flat, 5},
    {44, 15, 2, 4, P::Ring, 0, 0, T::NTimes, 1.25f, 0, C::PerN, 3},
    {45, 15, 5, 7, P::Ring, 0, 0, T::NTimes, 1.25f, 0, C::PlusThreeN, 1},
    {48, 16, 1, 2, P::Ring, 0, 0, T::NTimes, 7, 0, C::PerN, 18},
    // Five fixed enemies of the kind whose four cost 12 (51): 3 apiece.
    {49, 17, 5, 5, P::Group, 0, 1, T::HalfU, 7, 9, C::Flat, 15},
    {50, 17, 3, 7, P::Ring, 0, 0, T::NTimes, 1.5f, 0, C::Flat, 3},
    {51, 17, 4, 4, P::Group, 36, 36, T::HalfU, 5, 7, C::Flat, 12},
    {54, 18, 4, 4, P::Group, 39, 39, T::HalfU, 4, 5, C::Flat, 8},
    {55, 19, 4, 4, P::Group, 35, 35, T::HalfU, 7, 9, C::Flat, 16},
    {58, 20, 2, 5, P::Ring, 0, 0, T::NTimes, 1, 0, C::PerN, 3},
    {59, 20, 3, 3, P::Group, 39, 40, T::HalfU, 4, 6, C::Flat, 9},
    {60, 20, 4, 4, P::Group, 38, 38, T::HalfU, 5, 7, C::Flat, 12},
    {61, 21, 1, 3, P::Ring, 0, 0, T::NTimes, 7, 0, C::PerN, 18, Setup::BlockGroups},
    {62, 22, 3, 7, P::Ring, 0, 0, T::NTimes, 0.75f, 0, C::PerN, 2},
    {63, 22, 3, 3, P::Group, 39, 40, T::Fixed, 1, 0, C::Flat, 6},
    {64, 22, 6, 6, P::Group, 4, 4, T::Fixed, 4, 0, C::Flat, 12},
    {66, 23, 2, 4, P::Ring, 0, 0, T::NTimes, 2, 0, C::PerN, 4},
    {68, 24, 1, 1, P::Ring, 0, 0, T::Fixed, 1, 0, C::Flat, 15},
    {70, 25, 5, 10, P::Ring, 0, 0, T::NTimes, 0.75f, 0, C::PerN, 2},
};

// Maps id to row so that Find needs no search. Ids without a row, such as 7, stay nullptr. Each id
// must be unique, as a later row would replace an earlier one, and no greater than kMaxId, or the
// constant evaluation fails to compile.
constexpr std::array<const Row*, kMaxId + 1> MakeIndex() {
    std::array<const Row*, kMaxId + 1> index{};
    for (const Row& r : kRows) index[r.id] = &r;
    return index;
}
constexpr auto kIndex = MakeIndex();

// The position in this table is the id FindSummon takes, so the order must not change. Fields are
// template, count range, placement, group and set-up.
constexpr Summon kSummons[] = {
    {20, 2, 2, P::Group, 2, Setup::None},
    {6, 1, 1, P::Group, 5, Setup::CornerGroups},
    {15, 2, 2, P::Ring, 0, Setup::None},
    {13, 2, 2, P::Ring, 0, Setup::None},
    {9, 5, 10, P::Ring, 0, Setup::None},
    {5, 2, 2, P::Ring, 0, Setup::None},
    {17, 3, 3, P::Ring, 0, Setup::None},
    {23, 2, 2, P::Ring, 0, Setup::None},
};

// Both ends are included: 0 and 3 give 0, 1, 2 or 3. Equal bounds return a without using up a
// random number.
int DrawInt(int a, int b) { return a >= b ? a : eng::Random::Range(a, b + 1); }

}  // namespace

std::span<const Row> Rows() { return kRows; }

// nullptr covers both an id out of range and a gap in the numbering, so callers need one test
// only.
const Row* Find(int id) { return id < 0 || id > kMaxId ? nullptr : kIndex[id]; }

// The count is drawn first because delay and cost may depend on it. percent scales the cost but
// never the delay.
Plan Draw(const Row& row, float percent) {
    Plan plan;
    plan.row = &row;
    plan.count = DrawInt(row.nMin, row.nMax);
    if (row.place == Place::Group) plan.group = DrawInt(row.gMin, row.gMax);
    const float n = static_cast<float>(plan.count);
    switch (row.timing) {
        // Formation 0 draws from 6 to 8, which makes 3 to 4 seconds.
        case Timing::HalfU: plan.timeToNextSpawn = eng::Random::Range(row.a, row.b) * 0.5f; break;
        // Formation 6 may draw a count of 0; delay and cost are then both 0 and no unit is placed.
        // With two units the delay is 7 to 9 seconds.
        case Timing::HalfUTimesN: plan.timeToNextSpawn = eng::Random::Range(row.a, row.b) * n * 0.5f; break;
        // Eight units of formation 2 give 8 * 0.5 * 1.25 = 5 seconds.
        case Timing::NTimes: plan.timeToNextSpawn = n * 0.5f * row.a; break;
        case Timing::NTimesU: plan.timeToNextSpawn = n * 0.5f * eng::Random::Range(row.a, row.b); break;
        case Timing::Fixed: plan.timeToNextSpawn = row.a; break;
    }
    switch (row.cost) {
        case Cost::Flat:
            // The cast drops the fraction: percent 1.25 on a cost of 10 takes 12, not 12.5.
            plan.deducted = plan.resourceConsumption = static_cast<int>(percent * row.x);
            break;
        case Cost::PerN:
            // Multiplied by the count before the cast, so the fraction is lost only once: 1.25 * 3
            // * 5 = 18.75 takes 18, where cutting per unit would take 15.
            plan.deducted = plan.resourceConsumption = static_cast<int>(percent * row.x * n);
            break;
        case Cost::PlusThreeN:
            // Here the two amounts differ: six units at percent 1.5 report a consumption of 9,
            // while 9 + 18 = 27 leaves the budget. The part of 3 per unit is not scaled by
            // percent.
            plan.resourceConsumption = static_cast<int>(percent * n);
            plan.deducted = plan.resourceConsumption + 3 * plan.count;
            break;
    }
    return plan;
}

// Valid ids are 0 to 7; anything else gives nullptr, which SpawnChildForBoss takes as no summon.
const Summon* FindSummon(int bossId) {
    return bossId < 0 || bossId >= static_cast<int>(std::size(kSummons)) ? nullptr : &kSummons[bossId];
}

// Takes the largest count that any row or summon can place on the group, not their sum, as each
// starts from the group's first point. Group 4 serves formation 1 with 10 units and formation 64
// with 6, so it needs 10; a group nobody uses, such as 7, needs 0.
int PointsNeeded(int group) {
    int need = 0;
    auto want = [&](int n) { need = n > need ? n : need; };
    for (const Row& r : kRows)
        if (r.place == Place::Group && group >= r.gMin && group <= r.gMax) want(r.nMax);
    for (const Summon& s : kSummons)
        if (s.place == Place::Group && s.group == group) want(s.nMax);
    return need;
}

}  // namespace formations
