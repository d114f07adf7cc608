/*
 * Turns wall-clock differences into energy points, with no saved state or widgets of its own:
 * callers pass in the stamp, the time and the energy and store what comes back. CatchUpEnergy does
 * the one long step from saved text, TickEnergy the short steps afterwards. Both hand back a stamp
 * from which the next call has to count.
 */
#include "meta/energy/EnergyRules.h"

#include <algorithm>
#include <cstdio>

namespace energy {
namespace {

constexpr int64_t kPeriodTicks = kPeriodSeconds * eng::DateTime::TicksPerSecond;

// Points to add from `periods` boundaries without passing `cap`, never negative.
int Gain(int64_t periods, int energy, int cap) {
    if (periods <= 0 || energy >= cap) return 0;
    return static_cast<int>(std::min<int64_t>(periods, static_cast<int64_t>(cap) - energy));
}

// Rounds down where plain division rounds toward zero: half a second before the stamp gives -1,
// not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

const char* ProblemName(StampProblem p) {
    switch (p) {
        case StampProblem::Missing: return "missing";
        case StampProblem::Damaged: return "damaged";
        case StampProblem::Future: return "future";
        case StampProblem::None: break;
    }
    return "none";
}

CatchUp CatchUpEnergy(const std::string& stampText, eng::DateTime now, int energy, int maxEnergy) {
    CatchUp r;
    r.energy = energy;
    r.stamp = now;
    if (stampText.empty()) {
        r.problem = StampProblem::Missing;
        return r;
    }
    auto last = eng::ParseDateTime(stampText);
    if (!last) {
        r.problem = StampProblem::Damaged;
        return r;
    }
    const int64_t elapsed = now - *last;  // ticks, 64-bit over any two dates
    if (elapsed < 0) {
        r.problem = StampProblem::Future;
        return r;
    }
    // With a stamp 25 minutes old, energy 19 and a cap of 20, two periods pass, one point is
    // gained and the stamp moves 20 minutes, so periods spent at the cap are not banked.
    const int64_t periods = elapsed / kPeriodTicks;
    r.awaySeconds = elapsed / eng::DateTime::TicksPerSecond;
    r.gained = Gain(periods, energy, maxEnergy);
    r.energy = energy + r.gained;
    // The new stamp keeps the part of the current period already spent.
    r.stamp = eng::DateTime(last->ticks + periods * kPeriodTicks);
    return r;
}

Tick TickEnergy(eng::DateTime stamp, eng::DateTime now, int energy) {
    Tick t;
    t.energy = energy;
    t.stamp = stamp;
    int64_t e = FloorDiv(now - stamp, eng::DateTime::TicksPerSecond);
    // Right after a boundary the stamp leads the clock by up to a second.
    if (e < -1) {
        t.future = true;
        t.stamp = now;
        e = 0;
    }
    // At e = 599 one period is counted and e drops to -1, which shows 600 seconds left; e = 598
    // shows 1.
    if (e >= kPeriodSeconds - 1) {
        const int64_t periods = (e + 1) / kPeriodSeconds;
        t.periods = static_cast<int>(std::min<int64_t>(periods, 1 << 30));
        t.gained = Gain(periods, energy, kTickCap);
        t.energy = energy + t.gained;
        t.stamp = eng::DateTime(stamp.ticks + periods * kPeriodTicks);
        e -= periods * kPeriodSeconds;
    }
    t.secondsLeft = static_cast<int>(kPeriodSeconds - 1 - e);
    return t;
}

std::string FormatCountdown(int secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", secondsLeft / 60, secondsLeft % 60);
    return buf;
}

}  // namespace energy
