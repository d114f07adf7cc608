#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace eng {

// One stable counting pass: the n items at `from` dealt out into `into` by
// bucket (0 to buckets - 1), ties in their order; `start` has room for
// buckets + 1 counts, and ends up saying where each bucket's items end.
template <class T, class Bucket>
void CountingPass(const T* from, size_t n, T* into, uint32_t* start, size_t buckets, Bucket bucket) {
    std::fill(start, start + buckets + 1, 0u);
    for (size_t i = 0; i < n; ++i) ++start[bucket(from[i]) + 1];
    for (size_t d = 1; d <= buckets; ++d) start[d] += start[d - 1];
    for (size_t i = 0; i < n; ++i) into[start[bucket(from[i])]++] = from[i];
}

}  // namespace eng
