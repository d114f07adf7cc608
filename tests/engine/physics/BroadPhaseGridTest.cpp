#include "engine/physics/BroadPhaseGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace eng;

namespace {

constexpr int kShip = 1, kRounds = 2, kUnits = 3, kBullets = 4;

struct Box {
    float x0, y0, x1, y1;
    int layer;
};

// A ship of a few colliders, a crowd of rounds, of units and of bullets of
// mixed sizes (some covering several cells, a few far out), and one beam too
// large for the grid. The bullets are a few fewer than the rounds.
std::vector<Box> Field() {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> at(-9.0f, 9.0f), size(0.05f, 1.6f);
    std::vector<Box> out;
    auto add = [&](int layer, float x, float y, float s) { out.push_back({x - s, y - s, x + s, y + s, layer}); };
    add(kShip, 0, 0, 0.4f);
    add(kShip, 0.3f, 0.2f, 1.5f);
    add(kShip, -0.5f, 0, 0.2f);
    add(kShip, 500.0f, 500.0f, 0.2f);  // far out: the ship's cells too many to count in one pass
    for (int i = 0; i < 700; ++i) {
        const int layer = i % 7 == 0 ? kUnits : i % 2 ? kRounds : kBullets;
        add(layer, at(rng), at(rng), (layer == kUnits ? 1.0f : 0.3f) * size(rng));
    }
    for (float far : {40.0f, -300.0f, 2000.0f}) add(kRounds, far, -far, 0.2f);
    add(kUnits, -150.0f, 80.0f, 0.5f);  // the units' cells too many to count in one pass
    out.push_back({-10.0f, 1.0f, 10.0f, 1.5f, kUnits});  // the beam
    return out;
}

void Build(BroadPhaseGrid& grid, const std::vector<Box>& field, const uint32_t* matrix) {
    grid.Begin();
    for (size_t i = 0; i < field.size(); ++i) {
        const Box& b = field[i];
        grid.Place(static_cast<uint32_t>(i), b.x0, b.y0, b.x1, b.y1, b.layer);
    }
    grid.Finish(matrix);
}

struct Matrix {
    std::string name;
    std::vector<std::pair<int, int>> ignored;
    uint32_t sorted;  // the layers the build sorts by cell
    uint32_t rows[LayerMask::kLayerCount];
};

Matrix Make(std::string name, std::vector<std::pair<int, int>> ignored, std::vector<int> sorted) {
    Matrix m{std::move(name), std::move(ignored), 0, {}};
    std::fill(std::begin(m.rows), std::end(m.rows), LayerMask::kAll);
    for (auto [a, b] : m.ignored) {
        m.rows[a] &= ~(1u << b);
        m.rows[b] &= ~(1u << a);
    }
    for (int l : sorted) m.sorted |= 1u << l;
    return m;
}

// Every layer meeting every other; the game's: rounds meet only the ship,
// units and bullets meet the ship and each other (both sorted: the fewer,
// the units, lie too far apart to be read off their cells' counts);
// everything meeting only the ship; and rounds meeting bullets besides (the
// fewer, the bullets, sorted alone).
std::vector<Matrix> Matrices() {
    const std::vector<std::pair<int, int>> game = {{kRounds, kRounds}, {kRounds, kUnits}, {kRounds, kBullets},
                                                   {kUnits, kUnits}, {kBullets, kBullets}};
    std::vector<std::pair<int, int>> shipOnly = game;
    shipOnly.push_back({kUnits, kBullets});
    std::vector<std::pair<int, int>> roundsAndBullets = shipOnly;
    roundsAndBullets.erase(std::find(roundsAndBullets.begin(), roundsAndBullets.end(), std::pair(kRounds, kBullets)));
    return {Make("all meet", {}, {kShip, kRounds, kUnits, kBullets}),
            Make("game", game, {kShip, kUnits, kBullets}),
            Make("ship only", shipOnly, {kShip}),
            Make("rounds and bullets", roundsAndBullets, {kShip, kBullets})};
}

std::vector<std::vector<uint32_t>> Queries(BroadPhaseGrid& grid) {
    struct Query {
        int64_t x0, y0, x1, y1;
        uint32_t mask;
    };
    const int64_t o = BroadPhaseGrid::CellOf(0.0f);
    const uint32_t all = LayerMask::kAll, crowd = (1u << kRounds) | (1u << kBullets) | (1u << kUnits);
    const Query queries[] = {
        {o - 5, o - 5, o + 5, o + 5, all},             // round the ship, wide
        {o - 1, o, o + 1, o, all},                     // one row
        {o + 3, o - 8, o + 3, o + 8, crowd},           // one column
        {o - 12, o - 12, o + 12, o + 12, crowd},       // past the crowd's edges
        {o - 400, o - 400, o + 3000, o + 400, all},    // out to the far ones: cells too many to count
        {o + 30, o + 30, o + 31, o + 31, 1u << kRounds},  // nothing there
    };
    // Each collider as it first comes: a caller takes no collider twice.
    std::vector<std::vector<uint32_t>> found;
    for (const Query& q : queries) {
        std::vector<uint32_t>& in = found.emplace_back();
        grid.ForEachInCells(q.x0, q.y0, q.x1, q.y1, q.mask, [&](uint32_t p) {
            if (std::find(in.begin(), in.end(), p) == in.end()) in.push_back(p);
        });
    }
    return found;
}

std::set<std::pair<uint32_t, uint32_t>> Pairs(const BroadPhaseGrid& grid, const uint32_t* matrix, size_t count) {
    IndexSet live;
    for (size_t i = 0; i < count; ++i) live.Set(i, true);
    std::set<std::pair<uint32_t, uint32_t>> out;
    grid.ForEachPair(matrix, live, [&](uint32_t a, uint32_t b) { out.insert({std::min(a, b), std::max(a, b)}); });
    return out;
}

// What the pairs must be: every two on layers that meet whose cells meet.
std::set<std::pair<uint32_t, uint32_t>> CellsShared(const std::vector<Box>& field, const uint32_t* matrix) {
    auto cells = [](const Box& b) {
        return std::array<int64_t, 4>{BroadPhaseGrid::CellOf(b.x0), BroadPhaseGrid::CellOf(b.y0),
                                      BroadPhaseGrid::CellOf(b.x1), BroadPhaseGrid::CellOf(b.y1)};
    };
    std::set<std::pair<uint32_t, uint32_t>> out;
    for (uint32_t a = 0; a < field.size(); ++a)
        for (uint32_t b = a + 1; b < field.size(); ++b) {
            if (!(matrix[field[a].layer] & (1u << field[b].layer))) continue;
            const auto ca = cells(field[a]), cb = cells(field[b]);
            if (ca[0] <= cb[2] && cb[0] <= ca[2] && ca[1] <= cb[3] && cb[1] <= ca[3]) out.insert({a, b});
        }
    return out;
}

}  // namespace

// A box's four cells worked out together are the ones CellOf gives each
// side, at the grid's edges, for NaN and for values a hair either side of a
// cell's edge as well.
TEST(BroadPhaseGrid, CellsOfABoxAreEachSidesCell) {
    const float edges[] = {0.0f, -0.0f, 1e-30f, -1e-30f, 0.5f, -0.5f, 1.0f, -1.0f, std::nextafter(1.0f, 0.0f),
                           std::nextafter(-1.0f, 0.0f), -2.5f, 7.0f, 123456.7f, -123456.7f, 134217720.0f,
                           134217728.0f, -134217728.0f, -134217736.0f, 3e9f, -3e9f, 1e30f, -1e30f,
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
    const size_t n = std::size(edges);
    for (size_t k = 0; k < n; ++k) {
        const float x0 = edges[k], y0 = edges[(k + 3) % n], x1 = edges[(k + 7) % n], y1 = edges[(k + 11) % n];
        const BroadPhaseGrid::Cells c = BroadPhaseGrid::CellsOf(x0, y0, x1, y1);
        SCOPED_TRACE(k);
        EXPECT_EQ(c.x0, BroadPhaseGrid::CellOf(x0));
        EXPECT_EQ(c.y0, BroadPhaseGrid::CellOf(y0));
        EXPECT_EQ(c.x1, BroadPhaseGrid::CellOf(x1));
        EXPECT_EQ(c.y1, BroadPhaseGrid::CellOf(y1));
    }
}

// A query lists the same colliders in the same order whichever layers the
// build sorted by cell: a layer kept in build order is read as the cell
// walk would have met it.
TEST(BroadPhaseGrid, QueriesListTheSameWhetherTheirLayersAreSortedOrNot) {
    const std::vector<Box> field = Field();
    const std::vector<Matrix> matrices = Matrices();
    BroadPhaseGrid sortedGrid;
    Build(sortedGrid, field, matrices[0].rows);
    const auto want = Queries(sortedGrid);
    ASSERT_GT(want[0].size(), 100u);
    ASSERT_GT(want[4].size(), want[3].size());
    for (const Matrix& m : matrices) {
        SCOPED_TRACE(m.name);
        BroadPhaseGrid grid;
        Build(grid, field, m.rows);
        for (int l : {kShip, kRounds, kUnits, kBullets}) EXPECT_EQ(grid.IsSorted(l), ((m.sorted >> l) & 1u) != 0) << l;
        EXPECT_EQ(Queries(grid), want);
    }
}

// Every two colliders on layers that meet and sharing a cell are offered as
// a pair (the beam against what lies under it), and none other, whichever
// layers are sorted.
TEST(BroadPhaseGrid, PairsAreThoseSharingACellOnLayersThatMeet) {
    const std::vector<Box> field = Field();
    for (const Matrix& m : Matrices()) {
        SCOPED_TRACE(m.name);
        BroadPhaseGrid grid;
        Build(grid, field, m.rows);
        const auto want = CellsShared(field, m.rows);
        ASSERT_GT(want.size(), 50u);
        EXPECT_EQ(Pairs(grid, m.rows, field.size()), want);
    }
}

// A layer left in build order is sorted at the next build once more queries
// than a few asked for it, and left in build order again once they stop;
// what they list stays the same.
TEST(BroadPhaseGrid, ALayerQueriesAskForOftenIsSortedAtTheNextBuild) {
    const std::vector<Box> field = Field();
    const Matrix game = Matrices()[1];
    BroadPhaseGrid grid;
    auto ask = [&](uint32_t times) {
        for (uint32_t q = 0; q < times; ++q) grid.ForEachInCells(0, 0, 1, 1, 1u << kRounds, [](uint32_t) {});
    };
    Build(grid, field, game.rows);
    ASSERT_FALSE(grid.IsSorted(kRounds));
    ask(BroadPhaseGrid::kQueriesBeforeSorting);
    Build(grid, field, game.rows);
    ASSERT_FALSE(grid.IsSorted(kRounds));
    const auto want = Queries(grid);  // a few more than asked before
    Build(grid, field, game.rows);
    EXPECT_TRUE(grid.IsSorted(kRounds));
    EXPECT_EQ(Queries(grid), want);
    Build(grid, field, game.rows);
    EXPECT_TRUE(grid.IsSorted(kRounds));
    Build(grid, field, game.rows);
    EXPECT_FALSE(grid.IsSorted(kRounds));
}
