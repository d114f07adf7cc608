#pragma once
// The analytics service: a dependency check, named events without parameters
// and its own app-open event. The check's continuation may run on any thread,
// and events may be logged from there.
#include <functional>
#include <string>

namespace services {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

const char* ToString(DependencyStatus status);

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogAppOpen() = 0;
};

}  // namespace services
