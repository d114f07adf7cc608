#pragma once
// "Draw again until far enough" with a fixed number of attempts. Every such
// draw in the enemies goes through here, so none can spin for ever on a small
// screen: when the cap is hit it logs once per call and hands back the
// candidate that came closest to the goal.
#include <initializer_list>

#include "engine/core/Math.h"

namespace enemies {

constexpr int kDrawAttemptCap = 64;

struct DrawResult {
    eng::Vector2 point;
    int attempts = 0;
    bool capped = false;
};

// Logged as "draw: WHAT gave up after N attempts" (at debug level when quiet:
// for draws whose cap is routine on the usual screen).
void LogDrawCapped(const char* what, int attempts, bool quiet = false);

// draw() gives a candidate; a candidate is accepted when it lies strictly
// more than minDistance from `from`.
template <class Draw>
DrawResult DrawFarFrom(Draw&& draw, eng::Vector2 from, float minDistance, const char* what,
                       int cap = kDrawAttemptCap, bool quiet = false) {
    DrawResult best;
    float bestSq = -1.0f;
    const float minSq = minDistance * minDistance;
    for (int i = 1; i <= cap; ++i) {
        eng::Vector2 p = draw();
        float d = (p - from).SqrMagnitude();
        if (d > minSq) return {p, i, false};
        if (d > bestSq) {
            bestSq = d;
            best.point = p;
        }
    }
    best.attempts = cap;
    best.capped = true;
    LogDrawCapped(what, cap, quiet);
    return best;
}

// As DrawFarFrom, with the candidate to be more than minDistance from every
// point of `from`; at the cap, the candidate whose nearest point was farthest.
template <class Draw>
DrawResult DrawFarFromAll(Draw&& draw, std::initializer_list<eng::Vector2> from, float minDistance,
                          const char* what, int cap = kDrawAttemptCap) {
    DrawResult best;
    float bestSq = -1.0f;
    const float minSq = minDistance * minDistance;
    for (int i = 1; i <= cap; ++i) {
        eng::Vector2 p = draw();
        float nearest = -1.0f;
        for (eng::Vector2 f : from) {
            float d = (p - f).SqrMagnitude();
            if (nearest < 0 || d < nearest) nearest = d;
        }
        if (nearest > minSq || nearest < 0) return {p, i, false};
        if (nearest > bestSq) {
            bestSq = nearest;
            best.point = p;
        }
    }
    best.attempts = cap;
    best.capped = true;
    LogDrawCapped(what, cap);
    return best;
}

}  // namespace enemies
