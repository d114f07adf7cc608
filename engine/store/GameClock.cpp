/*
 * Folds the offset and due jumps into one running shift, then publishes a single atomic tick count
 * for Now() to read. The pinned reading is recomputed from total elapsed time at every frame end,
 * so rounding never accumulates.
 */
#include "engine/store/GameClock.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace eng {
namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    // Overflow needs both operands to share a sign, so b's sign alone picks the limit.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max()
                                                       : std::numeric_limits<int64_t>::min();
    return r;
}

int64_t SecondsToTicks(int64_t seconds) {
    // Clamped first, the product stays near 3.2e18 at most, within int64_t.
    const int64_t s = std::clamp(seconds, -GameClock::kMaxShiftSeconds, GameClock::kMaxShiftSeconds);
    return s * DateTime::TicksPerSecond;
}

}  // namespace

GameClock::GameClock(Settings settings) : settings_(std::move(settings)) {
    // ApplyJumpsUpTo walks forward once and stops at the first later frame, so order matters.
    std::stable_sort(settings_.jumps.begin(), settings_.jumps.end(),
                     [](const Jump& a, const Jump& b) { return a.frame < b.frame; });
    shiftTicks_ = SecondsToTicks(settings_.offsetSeconds);
    FrameEnded(0, 0.0);
}

void GameClock::ApplyJumpsUpTo(uint64_t frame) {
    for (; nextJump_ < settings_.jumps.size() && settings_.jumps[nextJump_].frame <= frame; ++nextJump_) {
        const Jump& j = settings_.jumps[nextJump_];
        shiftTicks_ = SaturatingAdd(shiftTicks_, SecondsToTicks(j.seconds));
        Log::Debug("clock: jump " + std::to_string(j.seconds) + " s at frame " + std::to_string(j.frame));
    }
}

void GameClock::FrameEnded(uint64_t frame, double unscaledSeconds) {
    // A jump at frame 5 is applied when frame 4 ends.
    ApplyJumpsUpTo(frame + 1);
    if (!settings_.start) {
        published_.store(shiftTicks_);
        return;
    }
    const double elapsed = std::max(0.0, unscaledSeconds) * static_cast<double>(DateTime::TicksPerSecond);
    // Capped before llround, whose result is unspecified beyond int64_t.
    const int64_t ran = elapsed >= static_cast<double>(DateTime::MaxTicks) ? DateTime::MaxTicks
                                                                           : std::llround(elapsed);
    published_.store(settings_.start->AddTicks(ran).AddTicks(shiftTicks_).ticks);
}

DateTime GameClock::Now() const {
    const int64_t t = published_.load();
    if (settings_.start) return DateTime(t);
    return SystemClock().Now().AddTicks(t);
}

}  // namespace eng
