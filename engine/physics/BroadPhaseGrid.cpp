#include "engine/physics/BroadPhaseGrid.h"

#include "engine/physics/CountingPass.h"

namespace eng {

void BroadPhaseGrid::Begin(size_t count) {
    big_.clear();
    bigBoxes_.clear();
    std::fill(std::begin(perLayer_), std::end(perLayer_), size_t(0));
    cellBoxes_.resize(count);
    gx0_ = kCellMax;
    gy0_ = kCellMax;
    gx1_ = 0;
    gy1_ = 0;
}

void BroadPhaseGrid::Place(size_t k, uint32_t proxy, float bx0, float by0, float bx1, float by1, int layer) {
    const int64_t x0 = CellOf(bx0), x1 = CellOf(bx1);
    const int64_t y0 = CellOf(by0), y1 = CellOf(by1);
    CellBox& cb = cellBoxes_[k];
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerProxy) {
        big_.push_back(proxy);
        bigBoxes_.push_back({static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1),
                             static_cast<int32_t>(y1), layer});
        cb.x0 = 1;  // listed under no cell
        cb.x1 = 0;
        return;
    }
    cb = {static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1), static_cast<int32_t>(y1), layer};
    gx0_ = std::min(gx0_, x0);
    gy0_ = std::min(gy0_, y0);
    gx1_ = std::max(gx1_, x1);
    gy1_ = std::max(gy1_, y1);
    perLayer_[layer] += static_cast<size_t>((x1 - x0 + 1) * (y1 - y0 + 1));
}

// Each layer's entries sorted by cell, row by row, a cell's in proxy order
// (by counting, no comparisons unless the cells are too far apart to
// number): a radix sort on the cell's place among the cells in use, then the
// entries dealt out by layer (both passes keep the order of ties).
void BroadPhaseGrid::Finish(const std::vector<uint32_t>& live) {
    const size_t count = live.size();
    size_t at = 0;
    for (int l = 0; l < LayerMask::kLayerCount; ++l) {
        layerBegin_[l] = at;
        at += perLayer_[l];
    }
    layerBegin_[LayerMask::kLayerCount] = at;
    const size_t n = at;
    usedLayers_ = 0;
    for (int l = 0; l < LayerMask::kLayerCount; ++l)
        if (perLayer_[l]) usedLayers_ |= 1u << l;
    grid_.resize(n);
    sortA_.resize(n);
    sortB_.resize(n);
    const uint64_t width = n ? static_cast<uint64_t>(gx1_ - gx0_ + 1) : 1;
    const uint64_t span = n ? width * static_cast<uint64_t>(gy1_ - gy0_ + 1) : 1;
    const bool radix = span <= (uint64_t(1) << 32);
    {
        size_t to = 0;
        Entry* out = sortA_.data();
        for (size_t k = 0; k < count; ++k) {
            const CellBox& cb = cellBoxes_[k];
            const uint32_t proxy = live[k];
            // Along a row both a cell's key and its number go up by one.
            for (int64_t y = cb.y0; y <= cb.y1; ++y) {
                uint64_t key = CellKey(cb.layer, y, cb.x0);
                uint32_t place = radix ? static_cast<uint32_t>(static_cast<uint64_t>(y - gy0_) * width +
                                                               static_cast<uint64_t>(cb.x0 - gx0_))
                                       : 0;
                for (int32_t x = cb.x0; x <= cb.x1; ++x) out[to++] = {key++, proxy, radix ? place++ : 0};
            }
        }
    }
    std::vector<Entry>* from = &sortA_;
    std::vector<Entry>* into = &sortB_;
    if (radix && span <= 2 * n + 256) {
        // Few cells in use: one counting pass over them.
        sortStart_.resize(span + 1);
        CountingPass(*from, *into, sortStart_.data(), span, [](const Entry& e) { return e.place; });
        std::swap(from, into);
    } else if (radix) {
        for (int shift = 0; shift < 32 && (span - 1) >> shift; shift += 8) {
            uint32_t start[257];
            CountingPass(*from, *into, start, 256, [shift](const Entry& e) { return (e.place >> shift) & 0xFFu; });
            std::swap(from, into);
        }
    }
    size_t cursor[LayerMask::kLayerCount];
    std::copy(layerBegin_, layerBegin_ + LayerMask::kLayerCount, cursor);
    for (const Entry& e : *from) grid_[cursor[e.key >> 56]++] = e;
    if (!radix)  // cells too far apart to number: sorted by key instead
        for (int l = 0; l < LayerMask::kLayerCount; ++l)
            std::stable_sort(grid_.begin() + static_cast<std::ptrdiff_t>(layerBegin_[l]),
                             grid_.begin() + static_cast<std::ptrdiff_t>(layerBegin_[l + 1]),
                             [](const Entry& x, const Entry& y) { return x.key < y.key; });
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
