#pragma once
// The desktop remote-configuration service: the "server" is a JSON object in
// a file (remote_config.json in the data folder unless another is given).
// A fetch reads it on a worker thread (inline when headless); a missing file
// is a failed fetch with nothing to fetch from, an unreadable, oversized or
// malformed one a failed fetch. Values are kept as text (numbers as written).
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "services/RemoteConfigService.h"
#include "services/offline/Worker.h"

namespace services {

class OfflineRemoteConfig final : public IRemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";

    // Empty: the default file in the current data folder.
    explicit OfflineRemoteConfig(std::filesystem::path file = {}, bool inlineWorker = false);

    void FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchTask&)> then) override;
    FetchInfo Info() const override;
    bool ActivateFetched() override;
    ConfigValue GetValue(const std::string& key) const override;

    const std::filesystem::path& file() const { return file_; }
    void Drain() { worker_.Drain(); }

private:
    std::filesystem::path file_;
    mutable std::mutex mu_;
    FetchInfo info_;
    std::map<std::string, std::string> fetched_, active_;
    Worker worker_;
};

}  // namespace services
