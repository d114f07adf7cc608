#pragma once
// The one entry to the platform services: rewarded videos and interstitials
// (KZAD), analytics events and the remote values (KZFA), the rating (the store
// page of KZSO), the social service's start-up (KZFB) and the cross-promotion
// button (KZPROMO). The services sit on the bridge's children and are looked
// up at each call. The first bridge lives across scenes; a later one destroys
// itself with its children.
//
//   KZBridge::instance->ShowRewarded(MakeBridgeEvent(this, [this] { Grant(); }));
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "services/BridgeEvent.h"

class KZBridge : public eng::Behaviour<KZBridge> {
public:
    static inline eng::Handle<KZBridge> instance;

    // Raised on the main thread once fetched remote values were applied.
    eng::Event<> BridgeDoneFetchData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // True if a video started; false if none was loaded, and then neither
    // event is ever raised.
    bool ShowRewarded(BridgeEvent completed, BridgeEvent failed = nullptr);
    // The completion is raised exactly once: at once when no interstitial may
    // or can show, otherwise when the advert closes.
    void ShowInterstitial(BridgeEvent completed = nullptr);
    void LogCustomEvent(const std::string& name);
    // Opens the store page and records the rating, even if the page did not open.
    void RateGame();
    // Remote "game_rate_type": 0 plain rate panel, else rate-with-reward.
    int GetRateType();
    // Remote "game_control_side": the default control side, 0 left-hand.
    int LogControl();
    // Remote "game_max_energy": the energy cap.
    int GetMaxEnergy();
};
