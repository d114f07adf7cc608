#pragma once
// The energy clock as plain rules: one point every 10 minutes, counted from a
// wall-clock stamp so that time spent away (quit, suspended, hidden window)
// is never lost and a clock set back never costs energy.
//
// Regeneration only adds: the offline catch-up raises energy up to the cap
// ("MaxEnergy"), the in-menu tick up to its constant 20; energy bought or
// won above either is kept.
#include <cstdint>
#include <string>

#include "engine/store/DateTime.h"

namespace energy {

constexpr int64_t kPeriodSeconds = 600;
constexpr int kTickCap = 20;
constexpr int kRunCost = 5;
constexpr int kBuyAmount = 20;
constexpr int kBuyGems = 20;
constexpr int kVideoAmount = 5;

enum class StampProblem { None, Missing, Damaged, Future };
const char* ProblemName(StampProblem p);

// The menu start: converts the time since the stamp into points.
struct CatchUp {
    StampProblem problem = StampProblem::None;
    int64_t awaySeconds = 0;  // whole seconds since the stamp (0 when restamped)
    int gained = 0;
    int energy = 0;           // after the catch-up
    eng::DateTime stamp;      // the new stamp: the start of the running period
};
CatchUp CatchUpEnergy(const std::string& stampText, eng::DateTime now, int energy, int maxEnergy);

// The per-second tick: boundaries passed since the stamp, derived from the clock.
struct Tick {
    bool future = false;      // the stamp lay ahead of now (clock set back): restamped
    int periods = 0;          // boundaries passed since the previous stamp
    int gained = 0;
    int energy = 0;
    eng::DateTime stamp;
    int secondsLeft = 600;    // the countdown after this tick, 1..600
};
// The countdown runs one second ahead of the wall clock, as a tick called
// right after the stamp already shows 09:59: a boundary is reached once 599
// whole seconds have passed, and the stamp then moves a full period on.
Tick TickEnergy(eng::DateTime stamp, eng::DateTime now, int energy);

// "MM:SS" with at least two digits each.
std::string FormatCountdown(int secondsLeft);

}  // namespace energy
