#include "services/offline/OfflineRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Json.h"

namespace services {

OfflineRemoteConfig::OfflineRemoteConfig(std::filesystem::path file)
    : file_(file.empty() ? eng::DataFolder::PathOf(kFileName) : std::move(file)) {}

void OfflineRemoteConfig::FetchAsync(double, std::function<void(const FetchTask&)> then) {
    {
        std::lock_guard lock(mu_);
        info_.lastFetchStatus = LastFetchStatus::Pending;
    }
    worker_.Post([this, then = std::move(then)] {
        std::map<std::string, std::string> values;
        bool ok = false;
        if (auto text = eng::ReadTextFile(file_)) {
            auto json = eng::ParseJson(*text, file_.string());
            if (json && json->is_object()) {
                ok = true;
                for (auto& [k, v] : json->items()) values[k] = v.is_string() ? v.get<std::string>() : v.dump();
            } else if (json) {
                eng::Log::Warning("remote config: " + file_.string() + " is not a JSON object");
            }
        }
        FetchTask task;
        {
            std::lock_guard lock(mu_);
            if (ok) {
                fetched_ = std::move(values);
                info_.lastFetchStatus = LastFetchStatus::Success;
            } else {
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Error;
            }
        }
        task.completed = ok;
        task.faulted = !ok;
        if (then) then(task);
    });
}

FetchInfo OfflineRemoteConfig::Info() const {
    std::lock_guard lock(mu_);
    return info_;
}

bool OfflineRemoteConfig::ActivateFetched() {
    std::lock_guard lock(mu_);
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
