#pragma once
// The advert wrapper: initialises the advert service, keeps one interstitial
// and one rewarded video requested in advance, gates interstitials (a stored
// switch, a minimum interval of game time, a loaded advert) and turns the
// service's notifications into completion or failure events on the main
// thread, in its fixed step. Lives on a child of the service bridge.
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "foundation/save/Saved.h"
#include "services/AdService.h"
#include "services/BridgeEvent.h"

class KZAD : public eng::Behaviour<KZAD> {
public:
    // Interstitials allowed at all (nothing writes it).
    static inline Saved<int> CanShowAd{"CanShowAd", 1};
    // Minimum game time in seconds between two adverts; written from the remote
    // value "game_time_show_ad".
    static inline Saved<float> TimeShowAds{"TimeShowAds", 45.0f};

    // Game time at which an interstitial was last shown or a rewarded video
    // last earned its reward.
    float lastTimeShowAd = 0;
    BridgeEvent onRewardCompleted, onRewardFailed, onInterClose;

    std::shared_ptr<services::IInterstitialAd> interstitial;
    services::IRewardedVideo* rewardBasedVideo = nullptr;

    // Set when the component is made (the bridge's builder copies the settings).
    std::string appId, interstitialID, rewardedID;

    // Rewarded videos whose request failed are asked for again after this many
    // real seconds, doubling up to the cap.
    float retryDelayFirst = 2.0f;
    float retryDelayMax = 120.0f;

    KZAD() = default;
    // A copy gets its own flags: the service's notifications belong to the original.
    KZAD(const KZAD& o);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // True when an interstitial is now showing (e follows when it closes).
    bool ShowInterstial(BridgeEvent e);
    // True when a video started; false when none was loaded (then no event follows).
    bool ShowRewarded(BridgeEvent completed, BridgeEvent failed);
    void LoadInterstitial();
    void LoadRewarded();

    // Whether the service's initialisation was seen (tests, diagnostics).
    bool initialised() const { return initialised_; }

private:
    // Set by the service's notifications on its own thread, read and cleared
    // on the main thread. Shared so a late notification never touches a dead
    // component.
    struct Flags {
        std::atomic<bool> rewardDone{false};
        std::atomic<bool> rewardClose{false};
        std::atomic<bool> interClose{false};
        std::atomic<bool> initDone{false};
        std::atomic<bool> rewardLoadFailed{false};
    };
    void OnServiceInitialised();
    bool interShowing_ = false;

    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
    services::IAdService* service_ = nullptr;
    bool initialised_ = false;
    bool retryPending_ = false;
    double retryAt_ = 0;
    float retryDelay_ = 0;
};
