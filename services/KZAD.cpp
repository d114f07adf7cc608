#include "services/KZAD.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/AdConsent.h"
#include "services/Services.h"

KZAD::KZAD(const KZAD& o)
    : eng::Behaviour<KZAD>(o),
      lastTimeShowAd(o.lastTimeShowAd),
      appId(o.appId),
      interstitialID(o.interstitialID),
      rewardedID(o.rewardedID),
      retryDelayFirst(o.retryDelayFirst),
      retryDelayMax(o.retryDelayMax) {}

void KZAD::Start() {
    service_ = services::Services::Ads();
    if (!service_) {
        eng::Log::Warning("ads: no advert service; adverts stay unavailable");
        return;
    }
    // The callback may come from the service's thread: it only raises a flag,
    // and the requests it leads to are made from Update.
    auto flags = flags_;
    service_->Initialize(appId, [flags](const std::vector<services::AdapterStatus>&) {
        flags->initDone = true;
    });
    // Personalised advertising only with the player's recorded yes.
    service_->SetMediationConsent(services::AdConsent::Granted());
    service_->InitializeMediation();
}

void KZAD::OnServiceInitialised() {
    initialised_ = true;
    LoadInterstitial();
    rewardBasedVideo = &service_->RewardedVideo();
    auto flags = flags_;
    services::RewardedListeners l;
    l.rewarded = [flags] { flags->rewardDone = true; };
    l.closed = [flags] { flags->rewardClose = true; };
    l.failedToLoad = [flags] { flags->rewardLoadFailed = true; };
    rewardBasedVideo->SetListeners(std::move(l));
    LoadRewarded();
}

void KZAD::Update() {
    // Per frame rather than per fixed step: loading goes on at time scale 0.
    if (service_ && !initialised_ && flags_->initDone.load()) OnServiceInitialised();
    if (!initialised_) return;
    const double now = eng::World::Current()->unscaledTime();
    if (flags_->rewardLoadFailed.exchange(false)) {
        retryDelay_ = retryDelay_ <= 0 ? retryDelayFirst : std::min(retryDelay_ * 2, retryDelayMax);
        retryPending_ = true;
        retryAt_ = now + retryDelay_;
    }
    if (retryPending_ && now >= retryAt_) {
        retryPending_ = false;
        LoadRewarded();
    }
}

void KZAD::FixedUpdate() {
    // Raised from local copies: a listener may ask for the next advert, which
    // replaces the member and would free the event while it is being raised.
    if (flags_->rewardClose.exchange(false)) {
        if (flags_->rewardDone.load()) {
            BridgeEvent completed = onRewardCompleted;
            RaiseIfAny(completed);
            lastTimeShowAd = eng::Time::time();
        } else {
            BridgeEvent failed = onRewardFailed;
            RaiseIfAny(failed);
        }
        flags_->rewardDone = false;
    }
    if (flags_->interClose.exchange(false)) {
        interShowing_ = false;
        // Taken out first: the listener may ask for the next advert.
        BridgeEvent closed = std::move(onInterClose);
        onInterClose = nullptr;
        RaiseIfAny(closed);
    }
}

bool KZAD::ShowInterstial(BridgeEvent e) {
    // A refused request is completed by the caller; only a shown advert keeps
    // its event, so the one still showing is never replaced or raised twice.
    if (interShowing_) return false;
    if (CanShowAd.Get() == 0) return false;
    if (eng::Time::time() - lastTimeShowAd < TimeShowAds.Get()) return false;
    if (!interstitial || !interstitial->IsLoaded()) {
        LoadInterstitial();
        return false;
    }
    lastTimeShowAd = eng::Time::time();
    onInterClose = std::move(e);
    flags_->interClose = false;
    interShowing_ = true;
    interstitial->Show();
    LoadInterstitial();
    return true;
}

bool KZAD::ShowRewarded(BridgeEvent completed, BridgeEvent failed) {
    flags_->rewardDone = false;
    flags_->rewardClose = false;
    onRewardCompleted = std::move(completed);
    onRewardFailed = std::move(failed);
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
        // Ask again now rather than waiting for a video that can never come.
        if (initialised_) {
            retryPending_ = false;
            LoadRewarded();
        }
        return false;
    }
    rewardBasedVideo->Show();
    retryDelay_ = 0;
    LoadRewarded();
    return true;
}

void KZAD::LoadInterstitial() {
    if (!service_) return;
    interstitial = service_->CreateInterstitial(interstitialID);
    if (!interstitial) return;
    auto flags = flags_;
    interstitial->SetOnClosed([flags] { flags->interClose = true; });
    interstitial->Load();
}

void KZAD::LoadRewarded() {
    if (!rewardBasedVideo) return;
    rewardBasedVideo->Load(rewardedID);
}
