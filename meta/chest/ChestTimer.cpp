/*
 * Works out how long a timed chest stays locked from its saved tick stamp, its period in days and
 * the current clock. Reads go through ReadStamp, which mends text that does not parse, and
 * GetTimeLeftChest also corrects a stamp too far ahead. Asking for the time left can therefore
 * write to the save.
 */
#include "meta/chest/ChestTimer.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/store/Clock.h"
#include "engine/store/DateTime.h"
#include "foundation/core/RylUtil.h"
#include "meta/chest/ChestTimerData.h"

namespace chest {
namespace {

Saved<std::string>* StampOf(int id) {
    switch (id) {
        case ChestTimer::kFree: return &ChestTimerData::LastTimeRegularChest;
        case ChestTimer::kDrone: return &ChestTimerData::LastTimeDroneChest;
        case ChestTimer::kVessel: return &ChestTimerData::LastTimeVeselChest;
        default: return nullptr;
    }
}

void LogReset(int id, const char* reason) {
    eng::Log::Info(std::string("chest: stamp reset kind=") + ChestTimer::TimerName(id) + " reason=" + reason);
}

// The stored ticks of a known chest, a damaged text mended first.
int64_t ReadStamp(int id) {
    // The pointer is not checked, so id must be known: GetTimeLeftChest tests StampOf first and
    // SetTimeForFirstTime stays below kCount.
    Saved<std::string>& stamp = *StampOf(id);
    if (std::optional<int64_t> ticks = eng::ParseTicks(stamp.Get())) return *ticks;
    LogReset(id, "damaged");
    // The free chest's default "1" parses and leaves it open. The other two default to "-1", so
    // the current time is stored instead and their full period starts again.
    if (id == ChestTimer::kFree) {
        stamp = stamp.Default();
        return *eng::ParseTicks(stamp.Default());
    }
    const int64_t now = eng::Clock::Now().ticks;
    stamp = eng::FormatTicks(now);
    return now;
}

std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    // 7 becomes "07", while 167 hours stay "167".
    return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}

}  // namespace

int ChestTimer::PeriodDays(int id) {
    switch (id) {
        case kFree: return 1;
        case kDrone: return 3;
        case kVessel: return 7;
        default: return 0;
    }
}

const char* ChestTimer::TimerName(int id) {
    switch (id) {
        case kDrone: return "drone";
        case kVessel: return "vessel";
        default: return "free";
    }
}

int64_t ChestTimer::GetTimeLeftChest(int id) {
    if (!StampOf(id)) return 0;
    const int days = PeriodDays(id);
    const int64_t left = RylUtil::GetTimeLeftInTicks(ReadStamp(id), days);
    const int64_t period = days * eng::DateTime::TicksPerDay;
    // If the clock goes back two days just after a drone chest was opened, left is 5 days against
    // a period of 3; the stamp moves to now and 3 days are returned.
    if (left <= period) return left;
    LogReset(id, "future");
    SetNewTimeChest(id);
    return period;
}

void ChestTimer::SetNewTimeChest(int id) {
    if (Saved<std::string>* stamp = StampOf(id)) *stamp = eng::FormatTicks(eng::Clock::Now().ticks);
}

void ChestTimer::SetTimeForFirstTime() {
    for (int id = 0; id < kCount; ++id)
        if (ReadStamp(id) < 0) SetNewTimeChest(id);
}

std::string ChestTimer::Label(int64_t left) {
    if (left <= 0) return "Free Open!";
    return "Free in: " + TwoDigits(RylUtil::GetHours(left)) + ":" + TwoDigits(RylUtil::GetMinutes(left)) + ":" +
           TwoDigits(RylUtil::GetSeconds(left));
}

}  // namespace chest
