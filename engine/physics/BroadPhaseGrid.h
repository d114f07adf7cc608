#pragma once
// The broad phase: every collider's box listed under the uniform grid cells it
// covers, rebuilt after each step. It gives the pairs that may touch and the
// colliders that may meet a box; what they are and whether they really meet
// is the physics system's to say.
//
// Only a layer that needs it is sorted by cell: one that meets itself, one
// that queries ask for often, and of two layers that meet, the one of fewer
// colliders. The others (the enemy rounds, meeting only the ship's few
// colliders; the player's bullets, meeting the units) keep their colliders in
// build order: each of those looks itself up in the cells of the fewer, and a
// query reads them one by one, putting them in the order the cell walk would
// have met them.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/physics/CountingPass.h"
#include "engine/physics/IndexSet.h"
#include "engine/physics/Layers.h"

namespace eng {

class BroadPhaseGrid {
public:
    // Side of a cell, in world units.
    static constexpr float kCellSize = 1.0f;
    static constexpr int kMaxCellsPerProxy = 64;  // larger boxes are checked against every other

    // floor(v / cell) + bias, clamped to the grid's span (NaN to its first
    // cell), without the library floor: four of these per collider per step.
    static int64_t CellOf(float v) {
        const float c = v / kCellSize;
        if (!(c > -static_cast<float>(kCellBias))) return 0;
        if (c >= static_cast<float>(kCellMax - kCellBias)) return kCellMax;
        int64_t i = static_cast<int64_t>(c);      // toward zero
        i -= static_cast<float>(i) > c ? 1 : 0;  // down, for the negatives
        return i + kCellBias;
    }
    // The cells of a box's four sides, each as CellOf gives it, worked out in
    // the four lanes of one vector: CellOf's tests and conversions, four a
    // collider, were most of a build's placing.
    // measured: grid build 49.3 → 46.3 µs a step in the heavy frame (medians of 3 interleaved runs, its own clock, a loaded machine); heavy frame 294 → 285 µs (medians of 6 A/B runs, the same load)
    // measured: the build is bound by its own work, not by memory: run again at once, all in cache, it costs 44.9 µs a step against 46.9
    struct Cells {
        int32_t x0, y0, x1, y1;
    };
    static Cells CellsOf(float x0, float y0, float x1, float y1) {
        using F4 = float __attribute__((vector_size(16)));
        using I4 = int32_t __attribute__((vector_size(16)));
        static_assert(kCellMax <= INT32_MAX, "a cell fits a lane");
        const F4 c = F4{x0, y0, x1, y1} / kCellSize;
        const I4 low = !(c > -static_cast<float>(kCellBias)), high = c >= static_cast<float>(kCellMax - kCellBias);
        const F4 in = (low | high) ? F4{} : c;  // in range for the conversion
        I4 i = __builtin_convertvector(in, I4);  // toward zero
        i += __builtin_convertvector(i, F4) > in;  // down, for the negatives (true is -1)
        i += static_cast<int32_t>(kCellBias);
        i = low ? I4{} : i;
        i = high ? I4{} + static_cast<int32_t>(kCellMax) : i;
        return {i[0], i[1], i[2], i[3]};
    }

    // Of two layers that meet, the one of fewer colliders is all that needs
    // sorting for their pairs when it has this many or fewer, or when its
    // cells' counts say where each cell's entries lie and the other's
    // colliders are spread over more cells than they number: each of the
    // other's looks itself up in the fewer's cells, where sorting both costs
    // a few passes over the many and their cells. Otherwise both are sorted
    // and walked side by side.
    // measured: the bullets left unsorted against the units: physics step 134 → 124 µs in the heavy frame (grid build 82 → 69 µs, pair pass 11 → 18 µs; medians of 4 A/B runs)
    static constexpr size_t kFew = 8;
    // A layer not sorted for its pairs is sorted once more queries than
    // this asked for it between two builds: each of them reads all its
    // colliders, where a sort is a few passes over them.
    static constexpr uint32_t kQueriesBeforeSorting = 4;

    // ---- a build: Begin, then Place each live proxy in turn, then Finish.
    void Begin();
    // The next proxy in build order, with its box and layer.
    // measured: no gain: inline here, grid build 43.7 → 43.1 µs a step; not
    // placing the enemy rounds at all saved only 0.8 µs (medians of 3, its own clock)
    void Place(uint32_t proxy, float x0, float y0, float x1, float y1, int layer);
    // Sorts the layers that need it, given which layers meet which.
    void Finish(const uint32_t* matrix);

    // Proxies too large for the grid, as of the last build.
    const std::vector<uint32_t>& big() const { return big_; }

    // Every pair of live proxies that may touch, on layers that meet as
    // `matrix` says, each once or more (the caller drops repeats).
    template <class Test>
    void ForEachPair(const uint32_t* matrix, const IndexSet& live, Test&& test) const;
    // Every proxy listed under a cell of [x0, x1] x [y0, y1] on the layers of
    // `mask`, in layer then cell order, a cell's in build order; a proxy may
    // come more than once, and its first coming is in that order whether its
    // layer is sorted or not (a query's order).
    template <class Take>
    void ForEachInCells(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t mask, Take&& take);
    // Whether a layer's entries were sorted by cell at the last build (tests).
    bool IsSorted(int layer) const { return (sortedLayers_ >> layer) & 1u; }

private:
    static constexpr int64_t kCellBias = int64_t(1) << 27;
    static constexpr int64_t kCellMax = (int64_t(1) << 28) - 1;
    struct Entry {
        uint64_t key;  // layer, cell row, cell column
        uint32_t proxy;
    };
    struct CellBox {
        int32_t x0, y0, x1, y1;  // cells covered
        int layer;
    };
    struct Member {
        int32_t x0, y0, x1, y1;  // cells covered
        uint32_t proxy;
    };
    static bool Meet(const Member& m, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
        return m.x0 <= x1 && x0 <= m.x1 && m.y0 <= y1 && y0 <= m.y1;
    }
    // A listed proxy's first cell in a query's box, where the cell walk meets it.
    struct Met {
        uint64_t cell;  // its place in the box, row by row
        uint32_t order;  // its place in its layer's build order
        bool operator<(const Met& o) const { return cell != o.cell ? cell < o.cell : order < o.order; }
    };
    // What a build placed on a layer: its proxies, how many entries they
    // make, and the cells they cover.
    struct Placed {
        std::vector<Member> members;  // in build order
        size_t count = 0;
        int64_t x0 = kCellMax, y0 = kCellMax, x1 = 0, y1 = 0;
        // Where each covered cell's entries end, row by row, counted from the
        // layer's first; empty unless the layer was sorted in one counting pass.
        std::vector<uint32_t> cellEnd;
        uint32_t asked = 0;  // queries that read the layer since the last build
    };
    // The cells of a layer's bounds.
    static uint64_t SpanOf(const Placed& p) {
        return static_cast<uint64_t>(p.x1 - p.x0 + 1) * static_cast<uint64_t>(p.y1 - p.y0 + 1);
    }
    // Whether the layer's sort is one counting pass over its cells, whose
    // counts then say where each cell's entries end: few cells for its entries.
    static bool CountedInOnePass(const Placed& p) { return SpanOf(p) <= 2 * p.count + 256; }
    static uint64_t CellKey(int layer, int64_t cy, int64_t cx) {
        return (static_cast<uint64_t>(layer) << 56) | (static_cast<uint64_t>(cy) << 28) | static_cast<uint64_t>(cx);
    }
    // The first entry in [begin, end) whose key is at least key.
    size_t FirstAtOrAfter(size_t begin, size_t end, uint64_t key) const;

    // The layers to sort, given which layers meet which.
    uint32_t LayersToSort(const uint32_t* matrix) const;
    void SortLayer(int layer);
    // Every proxy of a sorted layer listed under a cell of the box, in cell order.
    template <class Take>
    void ForEachInLayerCells(int layer, int64_t x0, int64_t y0, int64_t x1, int64_t y1, Take&& take) const;
    // Every proxy of a layer that is not sorted whose cells meet the box, in
    // the order the cell walk would meet them.
    template <class Take>
    void ForEachListedInCells(int layer, int64_t x0, int64_t y0, int64_t x1, int64_t y1, Take&& take);

    std::vector<uint32_t> big_;
    std::vector<CellBox> bigBoxes_;  // the cells each of big_ covers
    std::vector<Entry> grid_;         // the sorted layers' entries by layer, then by cell
    size_t layerBegin_[LayerMask::kLayerCount + 1] = {};
    Placed placed_[LayerMask::kLayerCount];  // scratch of a build
    std::vector<Entry> sortA_, sortB_;  // scratch of the sort
    std::vector<Met> met_, metSorted_;  // scratch of a query on a layer not sorted
    std::vector<uint32_t> metEnd_;
    uint32_t usedLayers_ = 0;  // layers with entries
    uint32_t sortedLayers_ = 0;  // of those, the ones sorted by cell
};

template <class Test>
void BroadPhaseGrid::ForEachPair(const uint32_t* matrix, const IndexSet& live, Test&& test) const {
    // Two in one cell of a layer that meets itself sit side by side.
    for (int l = 0; l < LayerMask::kLayerCount; ++l) {
        if (!(matrix[l] & (1u << l))) continue;
        for (size_t u = layerBegin_[l], end = layerBegin_[l + 1]; u < end;) {
            size_t v = u + 1;
            while (v < end && grid_[v].key == grid_[u].key) ++v;
            for (size_t a = u; a < v; ++a)
                for (size_t b = a + 1; b < v; ++b) test(grid_[a].proxy, grid_[b].proxy);
            u = v;
        }
    }
    // Layers that meet each other, both sorted: each cell of the smaller one
    // found in the larger, whose entries are in the same cell order (so the
    // search only ever moves on). One not sorted: each of its colliders
    // looked up in the other's cells.
    const uint64_t cellMask = (uint64_t(1) << 56) - 1;
    for (uint32_t as = usedLayers_; as; as &= as - 1) {
        const int la = std::countr_zero(as);
        for (uint32_t bs = usedLayers_ & matrix[la] & ~((2u << la) - 1); bs; bs &= bs - 1) {
            const int lb = std::countr_zero(bs);
            if (!IsSorted(la) || !IsSorted(lb)) {
                // measured: no gain: met box to box when the sorted have kFew or fewer (the ship):
                // pair pass 18.1 → 20.9 µs a step, 18.9 → 18.8 with the tests not cut short (medians of 3, its own clock)
                const int listed = IsSorted(la) ? lb : la, sorted = listed == la ? lb : la;
                for (const Member& m : placed_[listed].members)
                    ForEachInLayerCells(sorted, m.x0, m.y0, m.x1, m.y1, [&](uint32_t p) { test(m.proxy, p); });
                continue;
            }
            const size_t aBegin = layerBegin_[la], aEnd = layerBegin_[la + 1];
            const size_t bBegin = layerBegin_[lb], bEnd = layerBegin_[lb + 1];
            const bool aSmaller = aEnd - aBegin <= bEnd - bBegin;
            const size_t sBegin = aSmaller ? aBegin : bBegin, sEnd = aSmaller ? aEnd : bEnd;
            const size_t lEnd = aSmaller ? bEnd : aEnd;
            const uint64_t other = static_cast<uint64_t>(aSmaller ? lb : la) << 56;
            size_t from = aSmaller ? bBegin : aBegin;
            for (size_t i = sBegin; i < sEnd; ++i) {
                const uint64_t want = other | (grid_[i].key & cellMask);
                from = FirstAtOrAfter(from, lEnd, want);
                for (size_t u = from; u < lEnd && grid_[u].key == want; ++u) test(grid_[i].proxy, grid_[u].proxy);
            }
        }
    }
    // Boxes too large for the grid (a boss's beam) meet what is listed under
    // their cells on the layers they meet, row by row, and each other; one
    // so tall that its rows outnumber the colliders meets every other.
    // measured: heavy frame 600 → 546 µs against meeting every other always (medians of 8 A/B runs)
    for (size_t k = 0; k < big_.size(); ++k) {
        const uint32_t b = big_[k];
        const CellBox& cb = bigBoxes_[k];
        if (static_cast<size_t>(cb.y1 - cb.y0) >= live.count()) {
            live.ForEach([&](uint32_t i) {
                if (i != b && !(std::find(big_.begin(), big_.end(), i) != big_.end() && i < b)) test(b, i);
            });
            continue;
        }
        for (uint32_t layers = matrix[cb.layer] & usedLayers_; layers; layers &= layers - 1) {
            const int l = std::countr_zero(layers);
            if (IsSorted(l)) {
                ForEachInLayerCells(l, cb.x0, cb.y0, cb.x1, cb.y1, [&](uint32_t i) { test(b, i); });
                continue;
            }
            for (const Member& m : placed_[l].members)
                if (Meet(m, cb.x0, cb.y0, cb.x1, cb.y1)) test(b, m.proxy);
        }
        for (size_t j = 0; j < big_.size(); ++j)
            if (big_[j] > b && (matrix[cb.layer] & (1u << bigBoxes_[j].layer))) test(b, big_[j]);
    }
}

template <class Take>
void BroadPhaseGrid::ForEachInCells(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t mask, Take&& take) {
    for (uint32_t layers = mask & usedLayers_; layers; layers &= layers - 1) {
        const int l = std::countr_zero(layers);
        ++placed_[l].asked;
        if (IsSorted(l)) ForEachInLayerCells(l, x0, y0, x1, y1, take);
        else ForEachListedInCells(l, x0, y0, x1, y1, take);
    }
}

template <class Take>
void BroadPhaseGrid::ForEachInLayerCells(int l, int64_t x0, int64_t y0, int64_t x1, int64_t y1, Take&& take) const {
    // Row by row: a row's cells are one run of the layer's sorted entries.
    const Placed& p = placed_[l];
    const int64_t cx0 = std::max(x0, p.x0), cx1 = std::min(x1, p.x1);
    if (cx0 > cx1) return;
    const size_t end = layerBegin_[l + 1];
    size_t from = layerBegin_[l];
    if (!p.cellEnd.empty()) {  // each run read off where its cells end
        const size_t width = static_cast<size_t>(p.x1 - p.x0 + 1);
        for (int64_t y = std::max(y0, p.y0); y <= std::min(y1, p.y1); ++y) {
            const size_t first = static_cast<size_t>(y - p.y0) * width + static_cast<size_t>(cx0 - p.x0);
            const size_t last = first + static_cast<size_t>(cx1 - cx0);
            const size_t stop = from + p.cellEnd[last];
            for (size_t e = from + (first ? p.cellEnd[first - 1] : 0); e < stop; ++e) take(grid_[e].proxy);
        }
        return;
    }
    for (int64_t y = std::max(y0, p.y0); y <= std::min(y1, p.y1); ++y) {
        const uint64_t last = CellKey(l, y, cx1);
        from = FirstAtOrAfter(from, end, CellKey(l, y, cx0));
        for (; from < end && grid_[from].key <= last; ++from) take(grid_[from].proxy);
    }
}

template <class Take>
void BroadPhaseGrid::ForEachListedInCells(int l, int64_t x0, int64_t y0, int64_t x1, int64_t y1, Take&& take) {
    // The cell walk meets a proxy first at the top left cell it shares with
    // the box, and a cell's proxies in build order: its members numbered by
    // that cell's place in the box (the box cut to the layer's cells), then
    // put in that order keeping ties in build order.
    const Placed& p = placed_[l];
    x0 = std::max(x0, p.x0);
    y0 = std::max(y0, p.y0);
    x1 = std::min(x1, p.x1);
    y1 = std::min(y1, p.y1);
    if (x0 > x1 || y0 > y1) return;
    const uint64_t width = static_cast<uint64_t>(x1 - x0 + 1), span = width * static_cast<uint64_t>(y1 - y0 + 1);
    met_.clear();
    for (size_t k = 0; k < p.members.size(); ++k) {
        const Member& m = p.members[k];
        if (!Meet(m, x0, y0, x1, y1)) continue;
        const uint64_t row = static_cast<uint64_t>(std::max<int64_t>(y0, m.y0) - y0);
        met_.push_back({row * width + static_cast<uint64_t>(std::max<int64_t>(x0, m.x0) - x0), static_cast<uint32_t>(k)});
    }
    const Met* inOrder = met_.data();
    if (span <= 2 * met_.size() + 256) {  // few cells: one counting pass over them
        metSorted_.resize(met_.size());
        metEnd_.resize(span + 1);
        CountingPass(met_.data(), met_.size(), metSorted_.data(), metEnd_.data(), span,
                     [](const Met& m) { return m.cell; });
        inOrder = metSorted_.data();
    } else {
        std::sort(met_.begin(), met_.end());
    }
    for (size_t i = 0; i < met_.size(); ++i) take(p.members[inOrder[i].order].proxy);
}

}  // namespace eng
