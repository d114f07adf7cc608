/*
 * Serves remote values from a local file in two stages. A fetch posts a task to the worker, which
 * reads and parses the file and parks the result in fetched_; lookups see those values only after
 * ActivateFetched copies them to active_. One mutex guards both maps and the fetch info, because
 * the task may run on the worker's thread while another thread asks.
 */
#include "services/offline/OfflineRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "services/offline/RemoteConfigFile.h"

namespace services {

OfflineRemoteConfig::OfflineRemoteConfig(std::filesystem::path file, bool inlineWorker)
    : file_(file.empty() ? eng::DataFolder::PathOf(kFileName) : std::move(file)), worker_(inlineWorker) {}

void OfflineRemoteConfig::FetchAsync(double, std::function<void(const FetchTask&)> then) {
    {
        std::lock_guard lock(mu_);
        info_.lastFetchStatus = LastFetchStatus::Pending;
    }
    worker_.Post([this, then = std::move(then)] {
        // The file is read before the lock is taken, so a slow disk doesn't hold up Info or
        // GetValue.
        RemoteConfigRead read = ReadRemoteConfigFile(file_);
        const bool ok = read.status == RemoteConfigRead::Status::Ok;
        if (read.status == RemoteConfigRead::Status::Missing)
            eng::Log::Info("remote config: no " + file_.string() + "; the defaults stay");
        else if (!ok)
            eng::Log::Warning("remote config: refused " + file_.string() + ": " + read.error);
        {
            std::lock_guard lock(mu_);
            if (ok) {
                fetched_ = std::move(read.values);
                info_.lastFetchStatus = LastFetchStatus::Success;
            } else {
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = read.status == RemoteConfigRead::Status::Missing
                                                   ? FetchFailureReason::NoServer
                                                   : FetchFailureReason::Error;
            }
        }
        FetchTask task;
        task.completed = ok;
        task.faulted = !ok;
        // Called with the lock released, so the continuation may call Info, ActivateFetched or
        // GetValue without deadlocking. With an inline worker it runs before FetchAsync returns.
        if (then) then(task);
    });
}

FetchInfo OfflineRemoteConfig::Info() const {
    std::lock_guard lock(mu_);
    return info_;
}

bool OfflineRemoteConfig::ActivateFetched() {
    std::lock_guard lock(mu_);
    // A copy, so activating twice gives the same values. A failed fetch leaves fetched_ as it was,
    // and activating then brings back the last good values.
    active_ = fetched_;
    return true;
}

ConfigValue OfflineRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mu_);
    auto it = active_.find(key);
    if (it == active_.end()) return {};
    return ConfigValue{true, it->second};
}

}  // namespace services
