// Any text as a saved date, date-time, tick count or daily-reward state:
// parsed strictly or refused; whatever parses formats back to text that parses
// to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/DateTime.h"
#include "meta/daily/DailyRewardText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto t = eng::ParseDateTime(text)) {
        auto back = eng::ParseDateTime(eng::FormatDateTime(*t));
        if (!back || *back != *t) std::abort();
        (void)t->AddDays(static_cast<int>(size) * 1'000'003 - 7'000'000);
    }
    if (auto d = eng::ParseDate(text)) {
        auto back = eng::ParseDate(eng::FormatDate(*d));
        if (!back || *back != *d) std::abort();
    }
    if (auto r = daily::ParseDailyReward(text)) {
        if (r->whichDay < 0 || r->whichDay >= daily::kCycleDays) std::abort();
        auto back = daily::ParseDailyReward(daily::FormatDailyReward(r->whichDay, r->lastClaim));
        if (!back || back->whichDay != r->whichDay || back->lastClaim != r->lastClaim) std::abort();
    }
    if (auto n = eng::ParseTicks(text)) {
        auto back = eng::ParseTicks(eng::FormatTicks(*n));
        if (!back || *back != *n) std::abort();
        const eng::DateTime t(*n);
        (void)t.AddTicks(*n);
        (void)t.AddDays(static_cast<int>(*n % 2'000'000'000));
        (void)t.AddSeconds(static_cast<double>(*n));
        (void)t.Year();
    }
    return 0;
}
