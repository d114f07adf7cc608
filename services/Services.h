#pragma once
// Where the bridge's components find the platform services. The owner (the
// app's offline services, or a test's fakes) installs them before the bridge
// starts and removes them before destroying them. A missing service is not an
// error: the components then behave as with a service that never loads.
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceSettings.h"
#include "services/SocialService.h"
#include "services/StoreService.h"

namespace services {

struct ServiceSet {
    IAdService* ads = nullptr;
    IAnalyticsService* analytics = nullptr;
    IRemoteConfig* remoteConfig = nullptr;
    ISocialService* social = nullptr;
    IStore* store = nullptr;
};

class Services {
public:
    // The caller keeps ownership; Use({}) detaches everything.
    static void Use(const ServiceSet& set);
    static const ServiceSet& Current();

    static IAdService* Ads() { return Current().ads; }
    static IAnalyticsService* Analytics() { return Current().analytics; }
    static IRemoteConfig* RemoteConfig() { return Current().remoteConfig; }
    static ISocialService* Social() { return Current().social; }
    static IStore* Store() { return Current().store; }

    // Synchronous (headless runs): work that a device does in the background,
    // such as a download, is awaited on the frame that asked for it, so runs
    // repeat exactly.
    static void SetSynchronous(bool on);
    static bool Synchronous();

    // Identifiers and addresses the components are built with.
    static void UseSettings(const ServiceSettings& settings);
    static const ServiceSettings& Settings();
};

}  // namespace services
