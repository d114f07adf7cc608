/*
 * Looks up animation times in tables with a row per ship and a column per rank. The menu and the
 * preview have separate "mechanical" tables, because the same rank can run for different times in
 * each.
 */
#include "meta/hangar/ShipModelTiming.h"

#include <algorithm>
#include <array>

namespace hangar {
namespace {

using Row = std::array<float, 5>;
constexpr std::array<Row, 5> kNonMechanical{{
    {2, 1.667f, 2, 0, 0}, {2, 2, 2, 0, 0}, {1, 2, 2, 0, 0}, {2, 2, 2, 0, 0}, {2, 2, 2, 0, 0}}};
constexpr std::array<Row, 5> kMechanicalMenu{{{1.233f, 1.233f, 1.667f, 1.667f, 1.667f},
                                              {1.233f, 1.233f, 2.033f, 2.033f, 2.7f},
                                              {0.667f, 0.667f, 0.667f, 0.667f, 2.333f},
                                              {1.433f, 1.433f, 1.433f, 1.433f, 2.333f},
                                              {2.5f, 2.5f, 2.667f, 2.667f, 3.167f}}};
// Ship 2 at rank 3 takes 2.333 s here but 0.667 s on the menu.
constexpr std::array<Row, 5> kMechanicalPreview{{{1.233f, 1.667f, 1.667f, 0, 0},
                                                 {1.233f, 1.233f, 2.033f, 2.033f, 2.7f},
                                                 {0.667f, 0.667f, 2.333f, 0, 0},
                                                 {1.433f, 1.433f, 2.333f, 0, 0},
                                                 {2.5f, 2.667f, 3.167f, 0, 0}}};

// An unknown ship gives 0, so no wait, while a rank is clamped into the row: rank 0 reads column 0
// and rank 9 column 4.
float At(const std::array<Row, 5>& t, int ship, int rank) {
    if (ship < 0 || ship > 4) return 0;
    return t[static_cast<size_t>(ship)][static_cast<size_t>(std::clamp(rank, 1, 5) - 1)];
}

}  // namespace

float NonMechanicalTime(int ship, int rank) { return At(kNonMechanical, ship, rank); }
float MechanicalTime(int ship, int rank, bool preview) {
    return At(preview ? kMechanicalPreview : kMechanicalMenu, ship, rank);
}

}  // namespace hangar
