#pragma once
// The one seedable random source every game rule draws from.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void InitState(uint64_t seed);
    // Integer in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Float in [a, b] inclusive; tolerant of a > b.
    static float Range(float a, float b);
    // Float in [0, 1].
    static float Value();
    static std::mt19937_64& Engine();
};

}  // namespace eng
