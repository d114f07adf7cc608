#pragma once
// Every offline platform service of the desktop game, installed for the
// bridge while this object lives. Make it after the world and before the
// boot scene builds the bridge; destroy it before the world.
//
//   services::ServiceSettings settings;            // --ads, --store, --remote-config
//   services::OfflineServices offline(settings, headless);
#include <memory>

#include "services/ServiceSettings.h"
#include "services/offline/OfflineAds.h"
#include "services/offline/OfflineAnalytics.h"
#include "services/offline/OfflineRemoteConfig.h"
#include "services/offline/OfflineSocial.h"
#include "services/offline/OfflineStore.h"

namespace services {

class OfflineServices {
public:
    OfflineServices(const ServiceSettings& settings, bool headless);
    ~OfflineServices();
    OfflineServices(const OfflineServices&) = delete;
    OfflineServices& operator=(const OfflineServices&) = delete;

    OfflineAdService& ads() { return *ads_; }
    OfflineAnalytics& analytics() { return *analytics_; }
    OfflineRemoteConfig& remoteConfig() { return *remote_; }
    OfflineSocial& social() { return *social_; }
    OfflineStore& store() { return *store_; }

private:
    std::unique_ptr<OfflineAdService> ads_;
    std::unique_ptr<OfflineAnalytics> analytics_;
    std::unique_ptr<OfflineRemoteConfig> remote_;
    std::unique_ptr<OfflineSocial> social_;
    std::unique_ptr<OfflineStore> store_;
};

}  // namespace services
