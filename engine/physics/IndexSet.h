/*
 * Keeps one bit per index in 64-bit words, with a running count beside them.
 */
#pragma once
// Indices in use, walked in index order without touching the free ones.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class IndexSet {
public:
    void Set(size_t i, bool on) {
        // Index 130 is bit 2 of word 2, so three words are needed.
        if (i / 64 >= words_.size()) words_.resize(i / 64 + 1, 0);
        uint64_t& w = words_[i / 64];
        const uint64_t bit = uint64_t(1) << (i % 64);
        // Setting a bit to its present state must not change the count.
        if (((w & bit) != 0) == on) return;
        w ^= bit;
        if (on) ++count_;
        else --count_;
    }
    size_t count() const { return count_; }
    template <class F>
    void ForEach(F&& f) const {
        // Walks a copy of each word, so changes f makes to that word go unseen.
        for (size_t w = 0; w < words_.size(); ++w)
            for (uint64_t b = words_[w]; b; b &= b - 1)
                f(static_cast<uint32_t>(w * 64 + static_cast<size_t>(__builtin_ctzll(b))));
    }

private:
    std::vector<uint64_t> words_;
    size_t count_ = 0;
};

}  // namespace eng
