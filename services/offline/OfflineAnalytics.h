#pragma once
// The desktop analytics service: its dependency check always succeeds (on a
// worker thread, inline when headless), and every event is appended as one
// JSON line with a timestamp to analytics.jsonl in the data folder, rotated
// to analytics.jsonl.1 at kRotateBytes. Safe from any thread.
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>

#include "services/AnalyticsService.h"
#include "services/offline/Worker.h"

namespace services {

class OfflineAnalytics final : public IAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kAppOpenEvent = "app_open";
    static constexpr std::size_t kRotateBytes = 1u << 20;

    // The file is fixed now, from the current data folder.
    explicit OfflineAnalytics(bool inlineWorker = false);
    explicit OfflineAnalytics(std::filesystem::path file, bool inlineWorker = false);

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then) override;
    void LogEvent(const std::string& name) override;
    void LogAppOpen() override { LogEvent(kAppOpenEvent); }

    const std::filesystem::path& file() const { return file_; }
    // Waits for the dependency check's continuation (tests, shutdown).
    void Drain() { worker_.Drain(); }

private:
    std::filesystem::path file_;
    std::mutex mu_;
    bool failedOnce_ = false;
    Worker worker_;
};

}  // namespace services
