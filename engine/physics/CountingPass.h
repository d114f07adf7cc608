#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// One stable counting pass: `from` dealt out into `into` by bucket (0 to
// buckets - 1), ties in their order; `start` has room for buckets + 1 counts.
template <class T, class Bucket>
void CountingPass(const std::vector<T>& from, std::vector<T>& into, uint32_t* start, size_t buckets, Bucket bucket) {
    std::fill(start, start + buckets + 1, 0u);
    for (const T& e : from) ++start[bucket(e) + 1];
    for (size_t d = 1; d <= buckets; ++d) start[d] += start[d - 1];
    for (const T& e : from) into[start[bucket(e)]++] = e;
}

}  // namespace eng
