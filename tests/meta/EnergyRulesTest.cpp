// The energy clock's rules: the offline catch-up and the per-second tick,
// with the examples of the energy rules and the cases where regeneration must
// never take energy away.
#include <gtest/gtest.h>

#include "engine/store/DateTime.h"
#include "meta/energy/EnergyRules.h"

namespace {

using eng::DateTime;

// The result is dereferenced unchecked, so the parts must form a real date.
DateTime At(int year, int month, int day, int hour = 9, int minute = 0, int second = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute, second);
}

// Whole ten-minute periods become energy and the rest stays in the stamp. A day is 144 periods
// with nothing left over, so the stamp lands on now even though the cap cuts the gain to 20. Nine
// minutes make no period, so the stamp does not move.
TEST(EnergyCatchUp, PeriodsAwayAddUpToTheCapAndNeverLower) {
    const DateTime now = At(2027, 1, 5, 12);
    struct Case {
        const char* what;
        int64_t awaySeconds;
        int energy, cap;
        int expect;
        int64_t stampBehindSeconds;  // the new stamp, before now
    } cases[] = {
        {"95 minutes with 3", 95 * 60, 3, 20, 12, 5 * 60},
        {"a day at 0", 86400, 0, 20, 20, 0},
        {"9 minutes: nothing yet", 9 * 60, 3, 20, 3, 9 * 60},
        {"bought energy above the cap is kept", 3600, 40, 20, 40, 0},
        {"at the cap", 3600, 20, 20, 20, 0},
        {"a raised cap fills further", 86400, 5, 60, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DateTime last = now.AddSeconds(-static_cast<double>(c.awaySeconds));
        energy::CatchUp r = energy::CatchUpEnergy(eng::FormatDateTime(last), now, c.energy, c.cap);
        EXPECT_EQ(r.problem, energy::StampProblem::None);
        EXPECT_EQ(r.energy, c.expect);
        // Energy lost to the cap is not reported as gained: 5 with a cap of 60 gains 55 after a
        // day, not 144.
        EXPECT_EQ(r.gained, c.expect - c.energy);
        EXPECT_EQ(r.awaySeconds, c.awaySeconds);
        // Subtracting two DateTimes gives ticks, hence the conversion from seconds.
        EXPECT_EQ(now - r.stamp, c.stampBehindSeconds * DateTime::TicksPerSecond);
        // The countdown right after the catch-up (the tick runs at once).
        if (c.awaySeconds == 95 * 60) {
            EXPECT_EQ(energy::TickEnergy(r.stamp, now, r.energy).secondsLeft, 299);
        }
    }
}

// A stamp that cannot be used gives no energy, and restarting from now begins a full countdown.
// The damaged rows cover impossible parts and a missing seconds field.
TEST(EnergyCatchUp, MissingDamagedOrFutureStampsRestampNowAndGiveNothing) {
    const DateTime now = At(2027, 1, 5, 12);
    struct Case {
        std::string stamp;
        energy::StampProblem problem;
    } cases[] = {
        {"", energy::StampProblem::Missing},
        {"13/45/2026 99:00:00", energy::StampProblem::Damaged},
        {"01/05/2027 12:00", energy::StampProblem::Damaged},
        {"01/05/2037 12:00:00", energy::StampProblem::Future},  // the clock was set back ten years
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        energy::CatchUp r = energy::CatchUpEnergy(c.stamp, now, 7, 20);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.energy, 7);
        EXPECT_EQ(r.stamp, now);
        EXPECT_EQ(energy::TickEnergy(r.stamp, now, r.energy).secondsLeft, 599);  // "09:59"
    }
    // The whole calendar apart: no overflow, one fill to the cap.
    energy::CatchUp far = energy::CatchUpEnergy("01/01/0001 00:00:00", At(9999, 12, 31, 23), 0, 20);
    // The gap is over 300 billion seconds, more than 32 bits can hold, so this fails if the time
    // away is narrowed.
    EXPECT_EQ(far.energy, 20);
}

TEST(EnergyTick, TheCountdownRunsFrom0959ThroughEachBoundary) {
    const DateTime stamp = At(2027, 1, 5, 12);
    EXPECT_EQ(energy::FormatCountdown(energy::TickEnergy(stamp, stamp, 5).secondsLeft), "09:59");
    EXPECT_EQ(energy::FormatCountdown(energy::TickEnergy(stamp, stamp.AddSeconds(598), 5).secondsLeft), "00:01");
    // A period is credited at 599 seconds, but the stamp still moves a full 600. It is then one
    // second ahead of now, which gives 10:00 for that tick and must not be taken for a clock set
    // back.
    energy::Tick b = energy::TickEnergy(stamp, stamp.AddSeconds(599), 5);
    EXPECT_EQ(b.periods, 1);
    EXPECT_EQ(b.energy, 6);
    EXPECT_EQ(energy::FormatCountdown(b.secondsLeft), "10:00");
    EXPECT_FALSE(b.future);
    // The next second counts on from the new stamp.
    energy::Tick next = energy::TickEnergy(b.stamp, stamp.AddSeconds(600), b.energy);
    EXPECT_EQ(next.secondsLeft, 599);
    EXPECT_EQ(next.periods, 0);
}

// The cap here is a fixed 20, not an argument. After 3599 seconds the sixth boundary has just been
// reached, so 3 becomes 9 and 17 stops at 20 instead of 23.
TEST(EnergyTick, BoundariesAddBelowTwentyAndNeverLower) {
    const DateTime stamp = At(2027, 1, 5, 12);
    struct Case {
        const char* what;
        int energy;
        int64_t seconds;
        int expect;
        int periods;
    } cases[] = {
        {"19 reaches 20", 19, 599, 20, 1},
        {"20 stays 20", 20, 599, 20, 1},
        {"40 bought is kept", 40, 599, 40, 1},
        {"an hour hidden gives six", 3, 3599, 9, 6},
        {"an hour hidden stops at 20", 17, 3599, 20, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        energy::Tick t = energy::TickEnergy(stamp, stamp.AddSeconds(static_cast<double>(c.seconds)), c.energy);
        EXPECT_EQ(t.energy, c.expect);
        EXPECT_EQ(t.periods, c.periods);
        // The stamp advances by every period passed, even when the energy was already full, so
        // time spent at the cap is not paid out later.
        EXPECT_EQ(t.stamp - stamp, c.periods * energy::kPeriodSeconds * DateTime::TicksPerSecond);
    }
    // A clock set back mid-visit: restamped, nothing taken.
    energy::Tick back = energy::TickEnergy(stamp, stamp.AddSeconds(-3600), 12);
    EXPECT_TRUE(back.future);
    EXPECT_EQ(back.energy, 12);
    EXPECT_EQ(back.stamp, stamp.AddSeconds(-3600));
}

}  // namespace
