#pragma once
// The house-advert service of the desktop game. A requested advert is loaded
// after a short real-time delay; showing one does what the ads mode says
// (an overlay with a countdown and a close button, an instant close with the
// reward, a close without it), and its notifications arrive from a worker
// thread. Never personalised, whatever the consent flag says.
//
// Made and used on the main thread; Initialize needs a world, where it puts
// the persistent object that drives loads and closes once a frame.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "services/AdService.h"
#include "services/ServiceSettings.h"
#include "services/offline/Worker.h"

namespace services {

class OfflineAdService final : public IAdService {
public:
    OfflineAdService(AdsMode mode, float loadDelay, float countdown);
    ~OfflineAdService() override;

    void Initialize(const std::string& appId, InitCallback onInit) override;
    std::shared_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId) override;
    IRewardedVideo& RewardedVideo() override;
    void SetMediationConsent(bool personalised) override { personalised_ = personalised; }
    void InitializeMediation() override { mediationReady_ = true; }

    AdsMode mode() const { return mode_; }
    float countdown() const { return countdown_; }
    bool consentPassed() const { return personalised_; }
    bool overlayShowing() const;

    // Advert state shared with the handles given out and with the overlay.
    struct Ad {
        bool rewarded = false;
        std::atomic<bool> loaded{false};
        bool loading = false;   // main thread
        double loadDue = 0;     // engine real time
        bool showing = false;   // main thread
        uint64_t shownFrame = 0;
        std::mutex mu;          // listeners are set on one thread and called on the worker
        std::function<void()> onClosed, onRewarded, onFailed;
    };

    // Once a frame, on the main thread (the host object calls it).
    void Tick();
    // Ends a showing advert; the reward goes out first when earned.
    void Finish(const std::shared_ptr<Ad>& ad, bool earned);
    void RequestLoad(const std::shared_ptr<Ad>& ad);
    void Show(const std::shared_ptr<Ad>& ad);

private:
    void EnsureHost();
    void OpenOverlay(const std::shared_ptr<Ad>& ad);

    AdsMode mode_;
    float loadDelay_, countdown_;
    bool personalised_ = false;
    bool mediationReady_ = false;
    std::shared_ptr<Ad> rewardedAd_;
    std::unique_ptr<IRewardedVideo> rewarded_;
    std::vector<std::shared_ptr<Ad>> active_;  // loading or showing
    eng::Handle<eng::GameObject> host_;
    eng::Handle<eng::GameObject> overlay_;
    Worker worker_;  // last: joined first, while the rest still exists
};

}  // namespace services
