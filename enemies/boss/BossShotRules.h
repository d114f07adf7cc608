#pragma once
// The angle and volley rules of the boss emitters, apart from their timers so
// that they can be checked on their own.
#include <cstdint>

enum class BossId : uint8_t { BOSS_1, BOSS_2, BOSS_3, BOSS_4, BOSS_5, BOSS_6, BOSS_7, BOSS_8 };

namespace bossshot {

// Heading of bullet wayIndex of a line of wayNumber bullets spaced `between`
// around `center`: the centre first, then alternately either side.
float LineAngle(int wayIndex, int wayNumber, float center, float between);

struct Sector {
    float low, high;
};
// The range bullet number m of an n-bullet burst is drawn from. Spread evenly,
// each of the four quarters of [low, high] gets its share of the numbers:
// quarter k = min(3, floor(4m / n)), which also holds for bursts of fewer
// than four bullets (a quarter size of floor(n / 4) would be 0 there).
Sector BurstSector(int m, int n, float low, float high, bool evenly);

// One fan volley's working values.
struct Volley {
    int count;  // volleys left, counted down after each volley
    int bulletCount;
    int wayNumber;
    float betweenAngle;
};
// After a volley (count already counted down): whether the emitter fires
// again, with the values of the next volley and the pause before it.
bool NextVolley(BossId boss, Volley& v, float nextLineDelay, float& pause);

}  // namespace bossshot
