/*
 * Checks the game's clock, which either starts at a pinned time and moves with the frames, or
 * follows the system clock. Both kinds add a fixed offset and the jumps listed for certain frames.
 * FrameEnded(n) prepares the clock for frame n + 1, so that frame's jumps show as soon as the call
 * returns.
 */
#include "engine/store/GameClock.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(GameClock, APinnedClockAdvancesWithTheFramesAndJumpsAtTheirFrame) {
    GameClock::Settings s;
    s.start = ParseDateTime("01/05/2027 09:00:00");
    s.offsetSeconds = -60;
    s.jumps = {{4, 3600}, {2, -86400}, {4, 30}, {1, 5}};
    GameClock clock(s);
    // Before and during the first frame: the start, the offset and frame 1's jump.
    EXPECT_EQ(FormatDateTime(clock.Now()), "01/05/2027 08:59:05");
    double ran = 0;
    std::vector<std::string> seen;
    for (uint64_t frame = 1; frame <= 4; ++frame) {
        ran += kFrame;
        clock.FrameEnded(frame, ran);
        // After frame 1 the day's jump back for frame 2 is in: 01/04 08:59:05 plus 16 ms. After
        // frame 3 both jumps for frame 4 are added, 3600 + 30 s, giving 09:59:35. Milliseconds are
        // cut, not rounded: 16.67 gives 16.
        seen.push_back(FormatDateTime(clock.Now()) + "." + std::to_string(clock.Now().Millisecond()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"01/04/2027 08:59:05.16", "01/04/2027 08:59:05.33",
                                              "01/04/2027 09:59:35.50", "01/04/2027 09:59:35.66"}));
}

TEST(GameClock, ShiftsSaturateAtTheEndsOfTheCalendar) {
    GameClock::Settings s;
    s.start = ParseDateTime("01/05/2027 09:00:00");
    s.offsetSeconds = -GameClock::kMaxShiftSeconds;
    // Together with the offset this makes three of the largest shifts back, two of them in the
    // same frame.
    s.jumps = {{2, -GameClock::kMaxShiftSeconds}, {2, -GameClock::kMaxShiftSeconds}};
    GameClock clock(s);
    EXPECT_EQ(clock.Now().ticks, DateTime::MinTicks);
    clock.FrameEnded(1, kFrame);
    EXPECT_EQ(clock.Now().ticks, DateTime::MinTicks);  // no wrap to the far future

    GameClock::Settings up;
    up.start = ParseDateTime("12/31/9999 23:59:00");
    up.jumps = {{1, GameClock::kMaxShiftSeconds}};
    EXPECT_EQ(GameClock(up).Now().ticks, DateTime::MaxTicks);
}

TEST(GameClock, UnpinnedItIsTheSystemClockShifted) {
    GameClock::Settings s;
    s.offsetSeconds = -10LL * 365 * 86400;  // a device set back ten years
    s.jumps = {{3, 3600}};
    GameClock clock(s);
    // The two clocks are read at slightly different moments, hence the 5 s tolerance; the 100 s
    // passed to FrameEnded would still stand out.
    auto behind = [&] { return static_cast<double>(SystemClock().Now() - clock.Now()) / DateTime::TicksPerSecond; };
    EXPECT_NEAR(behind(), 10.0 * 365 * 86400, 5.0);
    clock.FrameEnded(1, 100.0);  // the unscaled time does not move a system clock
    EXPECT_NEAR(behind(), 10.0 * 365 * 86400, 5.0);
    clock.FrameEnded(2, 100.0);
    EXPECT_NEAR(behind(), 10.0 * 365 * 86400 - 3600, 5.0);
}

}  // namespace
}  // namespace eng
