/*
 * Starts from the remote values saved earlier, then fetches new ones and applies them on the main
 * thread. Start opens a chain that continues on the service's threads: dependency check, app-open
 * event, fetch, activation. The chain touches only the Shared block and ends by setting fetchDone.
 * Update sees that flag and calls GetData, which checks each value, stores the results and tells
 * the bridge's listeners.
 */
#include "services/KZFA.h"

#include "engine/core/Log.h"
#include "services/KZAD.h"
#include "services/KZBridge.h"
#include "services/Services.h"

#include <optional>

using services::DependencyStatus;

KZFA::KZFA(const KZFA& o)
    : eng::Behaviour<KZFA>(o),
      RateType(o.RateType),
      AllowInter(o.AllowInter),
      ControlSide(o.ControlSide),
      MaxEnergy(o.MaxEnergy) {}

void KZFA::Awake() {
    // An earlier version saved values unchecked: one out of range reads as the default.
    auto load = [](const Saved<int>& saved, const Range& r, int def) {
        const int v = saved;
        return v >= r.min && v <= r.max ? v : def;
    };
    RateType = load(LastRateType, kRateTypeRange, 0);
    AllowInter = load(LastAllowInter, kAllowInterRange, 0);
    ControlSide = load(LastControlSide, kControlSideRange, 0);
    // A saved 500 lies outside [1, 100] and reads as 20; a saved 35 is kept.
    MaxEnergy = load(LastMaxEnergy, kMaxEnergyRange, 20);
}

void KZFA::Start() {
    // Both pointers are set before the asynchronous check begins, because its continuation reads
    // them from another thread.
    shared_->analytics = services::Services::Analytics();
    shared_->remote = services::Services::RemoteConfig();
    if (!shared_->analytics) {
        eng::Log::Error("Could not resolve all dependencies: no analytics service");
        return;
    }
    // The continuation holds the shared block rather than this, so it can still run after the
    // component is gone.
    auto s = shared_;
    shared_->analytics->CheckAndFixDependenciesAsync([s](DependencyStatus status) { OnDependencies(s, status); });
}

// On the service's thread.
void KZFA::OnDependencies(const std::shared_ptr<Shared>& s, DependencyStatus status) {
    // Stored before the test, so dependencyStatus() also shows why the chain stopped.
    s->dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        eng::Log::Error(std::string("Could not resolve all dependencies: ") + services::ToString(status));
        return;
    }
    s->analytics->LogAppOpen();
    StartFetch(s);
}

// Skips the dependency check. Before Start has run, remote is still null, so this only logs the
// warnings.
void KZFA::FetchDataAsync() { StartFetch(shared_); }

void KZFA::StartFetch(const std::shared_ptr<Shared>& s) {
    eng::Log::Info("Fetching data...");
    if (!s->remote) {
        eng::Log::Warning("Fetch encountered an error.");
        eng::Log::Warning("Fetch failed for unknown reason");
        return;
    }
    // Zero cache age: always ask the server.
    s->remote->FetchAsync(0.0, [s](const services::FetchTask& task) { FetchComplete(s, task); });
}

// On the service's thread.
void KZFA::FetchComplete(const std::shared_ptr<Shared>& s, const services::FetchTask& task) {
    // The outcome is decided by this status; the task's own flags only choose what is logged.
    const services::FetchInfo info = s->remote->Info();
    // Nothing to fetch from is how a desktop game without a config starts: no warning.
    const bool noServer = info.lastFetchStatus == services::LastFetchStatus::Failure &&
                          info.lastFetchFailureReason == services::FetchFailureReason::NoServer;
    // The order matters: a missing server is tested before faulted, so it gets the information
    // line and not the warning.
    if (task.canceled)
        eng::Log::Warning("Fetch canceled.");
    else if (noServer)
        eng::Log::Info("No remote values to fetch; the defaults stay");
    else if (task.faulted)
        eng::Log::Warning("Fetch encountered an error.");

    switch (info.lastFetchStatus) {
        case services::LastFetchStatus::Success:
            // If activation fails, fetchDone stays unset, so GetData does not run and the current
            // settings remain.
            if (!s->remote->ActivateFetched()) {
                eng::Log::Warning("Fetch failed for unknown reason");
                break;
            }
            // Said only once there are values to apply.
            if (task.completed) eng::Log::Info("Fetch completed successfully!");
            // Set after activation, because Update may call GetData on the main thread as soon as
            // it sees the flag.
            s->fetchDone = true;
            eng::Log::Info("Call fetch done");
            break;
        case services::LastFetchStatus::Failure:
            if (noServer) break;
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
                eng::Log::Warning("Fetch throttled until " + info.throttledEndTime);
            else
                eng::Log::Warning("Fetch failed for unknown reason");
            break;
        case services::LastFetchStatus::Pending:
            eng::Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void KZFA::Update() {
    // Reads and clears in one step: a fetch that finishes while GetData runs sets the flag again
    // and is handled in the next frame.
    if (shared_->fetchDone.exchange(false)) GetData();
}

void KZFA::LogGameEvent(const std::string& name) {
    if (shared_->analytics) shared_->analytics->LogEvent(name);
}

namespace {
// The value if it is a whole number within range; otherwise logs why not.
// Nothing is logged for a key the server does not provide.
std::optional<int64_t> InRange(const services::ConfigValue& v, const KZFA::Range& r, bool asText, int64_t kept) {
    if (!v.provided) return std::nullopt;
    std::optional<int64_t> n;
    if (asText) {
        if (auto i = services::ParseInt32(v.StringValue())) n = *i;
    } else {
        n = v.LongValue();
    }
    if (!n) {
        eng::Log::Warning(std::string("remote config: ") + r.key + " is not a whole number; keeping " +
                          std::to_string(kept));
        return std::nullopt;
    }
    if (*n < r.min || *n > r.max) {
        eng::Log::Warning(std::string("remote config: ") + r.key + " = " + std::to_string(*n) + " is outside [" +
                          std::to_string(r.min) + ", " + std::to_string(r.max) + "]; keeping " +
                          std::to_string(kept));
        return std::nullopt;
    }
    return n;
}
}  // namespace

void KZFA::GetData() {
    services::IRemoteConfig* remote = shared_->remote;
    if (remote) {
        // A key the server lacks, text that is not a whole number or a value
        // out of range keeps the setting it had; the other keys still apply.
        const float ads = KZAD::TimeShowAds.Get();
        // The interval is read as a number, the other four as text. The cast of ads drops any
        // fraction, but only in the log: 45.5 is reported as 45.
        if (auto v = InRange(remote->GetValue(kTimeShowAdRange.key), kTimeShowAdRange, false,
                             static_cast<int64_t>(ads)))
            KZAD::TimeShowAds = static_cast<float>(*v);
        auto apply = [remote](const Range& r, int& field) {
            if (auto v = InRange(remote->GetValue(r.key), r, true, field)) field = static_cast<int>(*v);
        };
        apply(kRateTypeRange, RateType);
        apply(kAllowInterRange, AllowInter);
        apply(kControlSideRange, ControlSide);
        apply(kMaxEnergyRange, MaxEnergy);
        // Stored after all four were checked, so a rejected or absent key saves the value still in
        // use.
        LastRateType = RateType;
        LastAllowInter = AllowInter;
        LastControlSide = ControlSide;
        LastMaxEnergy = MaxEnergy;
    }
    // Raised last, so listeners read the new settings. It is raised even if no value changed or
    // there is no remote service.
    if (KZBridge* b = KZBridge::instance.Get()) b->BridgeDoneFetchData.Raise();
}
