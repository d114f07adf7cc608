/*
 * Serves every draw from one shared generator, seeded from random_device on first use and reseeded
 * by InitState.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}
}  // namespace

void Random::InitState(uint64_t seed) { Gen().seed(seed); }
std::mt19937_64& Random::Engine() { return Gen(); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The distribution includes both its ends, hence b - 1.
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(Gen());
}

float Random::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    // [0, 1] inclusive from 24 random bits.
    float t = static_cast<float>(Gen()() >> 40) / static_cast<float>((1u << 24) - 1);
    // t is exactly 1 when all 24 bits are set.
    return a + (b - a) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace eng
