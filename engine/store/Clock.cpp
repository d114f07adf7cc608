#include "engine/store/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace eng {
namespace {
// Atomic because worker threads read the time while the game may swap clocks.
std::atomic<IClock*> g_clock{nullptr};
}  // namespace

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto sinceEpoch = now.time_since_epoch();
    auto whole = duration_cast<seconds>(sinceEpoch);
    if (sinceEpoch < whole) whole -= seconds(1);  // keep the fraction non-negative
    auto fraction = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch - whole);

    std::time_t tt = static_cast<std::time_t>(whole.count());
    std::tm local{};
    if (!localtime_r(&tt, &local)) return DateTime();
    // A leap second shows up as :60; fold it into :59 rather than fail.
    int sec = local.tm_sec > 59 ? 59 : local.tm_sec;
    auto base = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                    local.tm_hour, local.tm_min, sec);
    if (!base) return DateTime();
    return base->AddTicks(fraction.count());
}

void Clock::Use(IClock* clock) { g_clock.store(clock); }

IClock& Clock::Current() {
    static SystemClock system;
    IClock* c = g_clock.load();
    return c ? *c : system;
}

}  // namespace eng
