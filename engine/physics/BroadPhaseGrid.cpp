#include "engine/physics/BroadPhaseGrid.h"

#include <bit>

#include "engine/physics/CountingPass.h"

namespace eng {

void BroadPhaseGrid::Begin() {
    big_.clear();
    bigBoxes_.clear();
    for (uint32_t layers = usedLayers_; layers; layers &= layers - 1) {
        Placed& p = placed_[std::countr_zero(layers)];
        p.members.clear();
        p.count = 0;
        p.x0 = p.y0 = kCellMax;
        p.x1 = p.y1 = 0;
        p.cellEnd.clear();
    }
    usedLayers_ = 0;
}

void BroadPhaseGrid::Place(uint32_t proxy, float bx0, float by0, float bx1, float by1, int layer) {
    const Cells cells4 = CellsOf(bx0, by0, bx1, by1);
    const int64_t x0 = cells4.x0, x1 = cells4.x1;
    const int64_t y0 = cells4.y0, y1 = cells4.y1;
    const int64_t cells = (x1 - x0 + 1) * (y1 - y0 + 1);
    if (cells > kMaxCellsPerProxy) {
        big_.push_back(proxy);
        bigBoxes_.push_back({static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1),
                             static_cast<int32_t>(y1), layer});
        return;
    }
    Placed& p = placed_[layer];
    p.members.push_back({static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1),
                         static_cast<int32_t>(y1), proxy});
    p.count += static_cast<size_t>(cells);
    p.x0 = std::min(p.x0, x0);
    p.y0 = std::min(p.y0, y0);
    p.x1 = std::max(p.x1, x1);
    p.y1 = std::max(p.y1, y1);
    usedLayers_ |= 1u << layer;
}

// A layer that meets itself, one queries asked for often, and of two that
// meet the one with fewer colliders; the other too unless the fewer have only
// a few colliders, or the fewer will be read off their cells' counts and the
// other's colliders are spread over more cells than they number (its sort
// would be mostly passes over empty cells; a crowd packed in few cells is
// cheaper sorted and walked beside the fewer than looked up one by one).
uint32_t BroadPhaseGrid::LayersToSort(const uint32_t* matrix) const {
    uint32_t sort = 0;
    for (uint32_t as = usedLayers_; as; as &= as - 1) {
        const int la = std::countr_zero(as);
        if ((matrix[la] & (1u << la)) || placed_[la].asked > kQueriesBeforeSorting) sort |= 1u << la;
        for (uint32_t bs = usedLayers_ & matrix[la] & ~((2u << la) - 1); bs; bs &= bs - 1) {
            const int lb = std::countr_zero(bs);
            const size_t a = placed_[la].members.size(), b = placed_[lb].members.size();
            const int fewer = a <= b ? la : lb, more = fewer == la ? lb : la;
            sort |= 1u << fewer;
            const bool lookUp =
                CountedInOnePass(placed_[fewer]) && SpanOf(placed_[more]) > placed_[more].members.size();
            if (std::min(a, b) > kFew && !lookUp) sort |= 1u << more;
        }
    }
    return sort;
}

// The sorted layers' entries written out in build order, then each layer's
// sorted by cell.
// measured: slower: a layer of few cells dealt out straight from its members,
// without the copy, grid build 41.6 → 43.3 µs a step (each cell's place worked
// out twice; medians of 4, its own clock)
void BroadPhaseGrid::Finish(const uint32_t* matrix) {
    sortedLayers_ = LayersToSort(matrix);
    for (Placed& p : placed_) p.asked = 0;
    size_t at = 0;
    for (int l = 0; l < LayerMask::kLayerCount; ++l) {
        layerBegin_[l] = at;
        if (IsSorted(l)) at += placed_[l].count;
    }
    layerBegin_[LayerMask::kLayerCount] = at;
    grid_.resize(at);
    sortA_.resize(at);
    for (uint32_t layers = sortedLayers_; layers; layers &= layers - 1) {
        const int l = std::countr_zero(layers);
        Entry* out = sortA_.data() + layerBegin_[l];
        for (const Member& m : placed_[l].members) {
            const size_t cells = static_cast<size_t>((m.x1 - m.x0 + 1) * (m.y1 - m.y0 + 1));
            // One loop over the cells rather than one a row: each loop's end is a
            // guess, and the number of rows and columns changes from proxy to proxy.
            // measured: the build's writing out 23 → 15 µs a step in the heavy frame
            int64_t x = m.x0, y = m.y0;
            for (size_t c = 0; c < cells; ++c) {
                out[c] = {CellKey(l, y, x), m.proxy};
                const bool rowDone = x == m.x1;
                y += rowDone ? 1 : 0;
                x = rowDone ? m.x0 : x + 1;
            }
            out += cells;
        }
        SortLayer(l);
    }
}

// A layer's entries sorted by cell, row by row, a cell's in build order (by
// counting, no comparisons unless the cells are too far apart to number): a
// radix sort on the cell's place among those the layer covers, which keeps
// the order of ties.
void BroadPhaseGrid::SortLayer(int layer) {
    Placed& p = placed_[layer];
    const size_t begin = layerBegin_[layer], n = p.count;
    Entry* const in = sortA_.data() + begin;
    Entry* const out = grid_.data() + begin;
    const uint64_t width = static_cast<uint64_t>(p.x1 - p.x0 + 1);
    const uint64_t span = SpanOf(p);
    if (span > (uint64_t(1) << 32)) {  // cells too far apart to number: sorted by key instead
        std::copy(in, in + n, out);
        std::stable_sort(out, out + n, [](const Entry& x, const Entry& y) { return x.key < y.key; });
        return;
    }
    const uint64_t x0 = static_cast<uint64_t>(p.x0), y0 = static_cast<uint64_t>(p.y0);
    auto place = [=](const Entry& e) {
        return static_cast<uint32_t>((((e.key >> 28) & kCellMax) - y0) * width + ((e.key & kCellMax) - x0));
    };
    if (CountedInOnePass(p)) {
        // Few cells covered: one counting pass over them, whose counts
        // then say where each cell's entries end, for the queries.
        p.cellEnd.resize(span + 1);
        CountingPass(in, n, out, p.cellEnd.data(), span, place);
        return;
    }
    sortB_.resize(sortA_.size());
    Entry* const other = sortB_.data() + begin;
    const Entry* from = in;
    for (int shift = 0; (span - 1) >> shift; shift += 8) {
        Entry* into = (span - 1) >> (shift + 8) ? (from == in ? other : in) : out;
        uint32_t start[257];
        CountingPass(from, n, into, start, 256, [&](const Entry& e) { return (place(e) >> shift) & 0xFFu; });
        from = into;
    }
}

// Galloping from begin: cheap when the answer is near, as it mostly is for
// searches that move on through sorted keys.
size_t BroadPhaseGrid::FirstAtOrAfter(size_t begin, size_t end, uint64_t key) const {
    if (begin >= end || grid_[begin].key >= key) return begin;
    size_t lo = begin, step = 1;  // grid_[lo].key < key
    while (lo + step < end && grid_[lo + step].key < key) {
        lo += step;
        step *= 2;
    }
    const size_t hi = std::min(end, lo + step);
    return static_cast<size_t>(
        std::lower_bound(grid_.begin() + static_cast<std::ptrdiff_t>(lo + 1), grid_.begin() + static_cast<std::ptrdiff_t>(hi),
                         key, [](const Entry& e, uint64_t k) { return e.key < k; }) -
        grid_.begin());
}

}  // namespace eng
