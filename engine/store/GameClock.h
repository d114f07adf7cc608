#pragma once
// The wall clock a session reads when the command line sets it: the system's,
// or one pinned to a start instant that advances with the frames' unscaled
// time (headless, exactly 1/60 s a frame, so same-seed runs read the same
// times); either one shifted by an offset and by jumps at given frames.
//
// The frame loop calls FrameEnded; Now() may be called from any thread.
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/store/Clock.h"

namespace eng {

class GameClock final : public IClock {
public:
    struct Jump {
        uint64_t frame = 1;    // World::frameCount of the first frame that reads it
        int64_t seconds = 0;   // either sign
    };
    struct Settings {
        std::optional<DateTime> start;  // pinned; none follows the system clock
        int64_t offsetSeconds = 0;
        std::vector<Jump> jumps;
    };
    // Seconds any offset or jump may be, either sign: the whole calendar's span.
    static constexpr int64_t kMaxShiftSeconds = DateTime::MaxTicks / DateTime::TicksPerSecond;

    // Before the first frame it reads the start (or the system's time) with
    // the offset and the jumps of frame 1.
    explicit GameClock(Settings settings);

    DateTime Now() const override;
    // At the end of frame `frame` with the world's unscaled time so far: what
    // the next frame reads.
    void FrameEnded(uint64_t frame, double unscaledSeconds);

private:
    void ApplyJumpsUpTo(uint64_t frame);

    Settings settings_;
    size_t nextJump_ = 0;    // settings_.jumps is sorted by frame
    int64_t shiftTicks_ = 0; // offset and the jumps so far (game thread)
    // Pinned: the whole reading in ticks. System: the shift to add to it.
    std::atomic<int64_t> published_{0};
};

}  // namespace eng
