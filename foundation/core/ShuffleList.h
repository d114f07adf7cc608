#pragma once
// In-place shuffle of any list, drawing from the engine's one seeded random
// source (so a seeded run shuffles the same way). Lists of 0 or 1 items draw
// nothing.
#include <utility>
#include <vector>

#include "engine/core/Random.h"

class ShuffleList {
public:
    template <class List>
    static void Shuffle(List& list) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = eng::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
};
