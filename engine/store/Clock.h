#pragma once
// Where "now" comes from. Game code asks Clock::Now(); tests install a
// FakeClock so day changes and cooldowns can be driven without waiting.
#include "engine/store/DateTime.h"

namespace eng {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
};

// Local wall-clock time from the OS, at tick resolution.
class SystemClock final : public IClock {
public:
    DateTime Now() const override;
};

class FakeClock final : public IClock {
public:
    explicit FakeClock(DateTime start = DateTime()) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
    void AdvanceDays(int days) { now_ = now_.AddDays(days); }

private:
    DateTime now_;
};

class Clock {
public:
    // The caller keeps ownership; nullptr goes back to the system clock.
    static void Use(IClock* clock);
    static IClock& Current();
    static DateTime Now() { return Current().Now(); }
};

}  // namespace eng
