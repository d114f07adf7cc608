#include "services/offline/OfflineAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Json.h"

namespace services {
namespace {
// UTC, ISO 8601 with milliseconds.
std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}
}  // namespace

OfflineAnalytics::OfflineAnalytics(bool inlineWorker)
    : OfflineAnalytics(eng::DataFolder::PathOf(kFileName), inlineWorker) {}

OfflineAnalytics::OfflineAnalytics(std::filesystem::path file, bool inlineWorker)
    : file_(std::move(file)), worker_(inlineWorker) {}

void OfflineAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then) {
    worker_.Post([then = std::move(then)] {
        if (then) then(DependencyStatus::Available);
    });
}

void OfflineAnalytics::LogEvent(const std::string& name) {
    // Escaped by the JSON writer: event names come from code, but one built
    // from a number or a save must still give a valid line.
    const std::string line = eng::Json{{"time", Timestamp()}, {"event", name}}.dump(
                                 -1, ' ', false, eng::Json::error_handler_t::replace) +
                             "\n";
    std::lock_guard lock(mu_);
    std::string error;
    if (!eng::AppendToFile(file_, line, kRotateBytes, error) && !failedOnce_) {
        failedOnce_ = true;  // once: the game must not flood the log for a full disk
        eng::Log::Warning("analytics: cannot append to " + file_.string() + ": " + error);
    }
}

}  // namespace services
