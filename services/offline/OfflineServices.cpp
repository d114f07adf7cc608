#include "services/offline/OfflineServices.h"

#include "services/Services.h"

namespace services {

OfflineServices::OfflineServices(const ServiceSettings& settings, bool headless)
    : ads_(std::make_unique<OfflineAdService>(settings.AdsModeFor(headless), settings.adLoadDelay,
                                              settings.adCountdown)),
      // Headless, the answers come inline so a seed gives the same run every time.
      analytics_(std::make_unique<OfflineAnalytics>(headless)),
      remote_(std::make_unique<OfflineRemoteConfig>(settings.remoteConfigFile, headless)),
      social_(std::make_unique<OfflineSocial>()),
      store_(std::make_unique<OfflineStore>(settings.StoreModeFor(headless))) {
    Services::UseSettings(settings);
    Services::SetSynchronous(headless);
    Services::Use({ads_.get(), analytics_.get(), remote_.get(), social_.get(), store_.get()});
}

OfflineServices::~OfflineServices() {
    // Detach first so nothing reaches a service being torn down. The analytics
    // check may still start a fetch, so it goes before the remote service.
    Services::Use({});
    Services::SetSynchronous(false);
    analytics_.reset();
    remote_.reset();
    ads_.reset();
    social_.reset();
    store_.reset();
}

}  // namespace services
