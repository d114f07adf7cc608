#pragma once
// The mobile advert service as the game sees it. Implementations: the offline
// house-advert service (services/offline) and the test fake.
//
// Notifications (initialised, closed, rewarded, failed to load) may arrive on
// any thread; receivers only set flags there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

// One mediation adapter's state as the service reports it at initialisation.
struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    // Replaces the closed listener.
    virtual void SetOnClosed(std::function<void()> fn) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

struct RewardedListeners {
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> failedToLoad;
};

// The service's one rewarded-video instance.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual void SetListeners(RewardedListeners listeners) = 0;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class IAdService {
public:
    virtual ~IAdService() = default;
    using InitCallback = std::function<void(const std::vector<AdapterStatus>&)>;
    virtual void Initialize(const std::string& appId, InitCallback onInit) = 0;
    // The service keeps a shown advert alive until it has closed, so the
    // caller may drop its pointer as soon as Show returns.
    virtual std::shared_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual IRewardedVideo& RewardedVideo() = 0;
    // The ad-mediation adapter: the consent flag first, then its initialisation.
    virtual void SetMediationConsent(bool personalised) = 0;
    virtual void InitializeMediation() = 0;
};

}  // namespace services
