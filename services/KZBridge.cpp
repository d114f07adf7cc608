/*
 * Routes the game's requests to the service components on the bridge's children and supplies an
 * answer when one is absent. Awake keeps a single bridge and installs the analytics sink, through
 * which saved-state events reach KZFA; OnDestroy takes the sink out again. The getters read the
 * live component or, without one, the last stored remote value.
 */
#include "services/KZBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/save/AnalyticsSink.h"
#include "foundation/save/GameData.h"
#include "services/KZAD.h"
#include "services/KZFA.h"
#include "services/KZSO.h"

namespace {
// Saved-state code reports its events here. It lives for the whole program
// and forwards to whichever bridge is current, so it never dangles.
class BridgeAnalyticsSink final : public AnalyticsSink {
public:
    void LogCustomEvent(const std::string& name) override {
        if (KZBridge* b = KZBridge::instance.Get())
            b->LogCustomEvent(name);
        else
            eng::Log::Info("analytics event (no bridge): " + name);
    }
};
BridgeAnalyticsSink g_sink;
}  // namespace

void KZBridge::Awake() {
    // A duplicate leaves before it touches instance or the sink, so the first bridge keeps both.
    if (instance && instance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
    SetAnalyticsSink(&g_sink);
}

void KZBridge::Start() { eng::World::Current()->targetFrameRate = 60; }

void KZBridge::OnDestroy() {
    // A duplicate being destroyed must not remove the first bridge's sink, nor may a sink set by
    // other code be cleared.
    if (instance.Get() == this && CurrentAnalyticsSink() == &g_sink) SetAnalyticsSink(nullptr);
}

bool KZBridge::ShowRewarded(BridgeEvent completed, BridgeEvent failed) {
    eng::Log::Info("Show rewarded");
    KZAD* ad = GetComponentInChildren<KZAD>();
    if (!ad) return false;
    return ad->ShowRewarded(std::move(completed), std::move(failed));
}

void KZBridge::ShowInterstitial(BridgeEvent completed) {
    eng::Log::Info("Show interstitial");
    KZFA* fa = GetComponentInChildren<KZFA>();
    if (!fa || fa->AllowInter == 0) {
        RaiseIfAny(completed);
        return;
    }
    KZAD* ad = GetComponentInChildren<KZAD>();
    // Passed as a copy because a refusal still needs it here: with a 45 second interval and the
    // last advert 30 seconds ago, ShowInterstial returns false and the completion is raised at
    // once.
    if (!ad || !ad->ShowInterstial(completed)) RaiseIfAny(completed);
}

void KZBridge::LogCustomEvent(const std::string& name) {
    if (KZFA* fa = GetComponentInChildren<KZFA>()) fa->LogGameEvent(name);
}

void KZBridge::RateGame() {
    eng::Log::Info("Rate Game");
    if (KZSO* so = GetComponentInChildren<KZSO>()) so->OpenStorePage();
    GameData::Rated = 1;
}

int KZBridge::GetRateType() {
    KZFA* fa = eng::FindObjectOfType<KZFA>();
    return fa ? fa->RateType : KZFA::LastRateType.Get();
}

// Returns the control side; nothing is logged here.
int KZBridge::LogControl() {
    KZFA* fa = GetComponentInChildren<KZFA>();
    return fa ? fa->ControlSide : KZFA::LastControlSide.Get();
}

int KZBridge::GetMaxEnergy() {
    KZFA* fa = GetComponentInChildren<KZFA>();
    return fa ? fa->MaxEnergy : KZFA::LastMaxEnergy.Get();
}
