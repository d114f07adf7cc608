#pragma once
// The remote-configuration service: a fetch with a cache age, its status,
// activation of the fetched values, and values read as 64-bit integers or
// text. The fetch's continuation runs on a thread of the service's choosing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace services {

// How the fetch task ended.
struct FetchTask {
    bool canceled = false;
    bool faulted = false;
    bool completed = false;
};

enum class LastFetchStatus { Success, Failure, Pending };
// NoServer: there is nothing to fetch from (the desktop build without a
// remote_config.json): normal, not an error.
enum class FetchFailureReason { Invalid, Throttled, Error, NoServer };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::string throttledEndTime;  // readable; only for Throttled
};

// A value as the server gave it; `provided` is false for a key it lacks.
struct ConfigValue {
    bool provided = false;
    std::string text;

    const std::string& StringValue() const { return text; }
    // The text as a whole 64-bit number; nullopt when missing or not one.
    std::optional<int64_t> LongValue() const;
};

// Whole 32-bit number in text, surrounding blanks allowed; nullopt otherwise.
std::optional<int32_t> ParseInt32(const std::string& text);

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchTask&)> then) = 0;
    virtual FetchInfo Info() const = 0;
    virtual bool ActivateFetched() = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace services
