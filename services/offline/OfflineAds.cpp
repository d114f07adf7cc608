/*
 * Simulates an advert service with a small state machine for each advert: loading, loaded,
 * showing, then closed. RequestLoad and Show change the state on the main thread, and Tick, driven
 * by a persistent host object, completes loads and closes adverts that have no overlay. In overlay
 * mode AdOverlay calls Finish instead. Listeners are copied under the advert's mutex and called
 * from jobs posted to the worker.
 */
#include "services/offline/OfflineAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/offline/AdOverlay.h"

namespace services {
namespace {
using Ad = OfflineAdService::Ad;

// Interstitial handle: its state lives in a shared Ad, but Load and Show go through a plain
// reference, so they must not be called once the service is destroyed.
class HouseInterstitial final : public IInterstitialAd {
public:
    HouseInterstitial(OfflineAdService& s, std::shared_ptr<Ad> ad) : service_(s), ad_(std::move(ad)) {}
    void SetOnClosed(std::function<void()> fn) override {
        std::lock_guard lock(ad_->mu);
        ad_->onClosed = std::move(fn);
    }
    void Load() override { service_.RequestLoad(ad_); }
    bool IsLoaded() const override { return ad_->loaded.load(); }
    void Show() override { service_.Show(ad_); }

private:
    OfflineAdService& service_;
    std::shared_ptr<Ad> ad_;
};

// Rewarded handle over the service's single rewarded Ad. The text passed to Load is ignored, so
// whatever unit is asked for, the same advert is loaded.
class HouseRewarded final : public IRewardedVideo {
public:
    HouseRewarded(OfflineAdService& s, std::shared_ptr<Ad> ad) : service_(s), ad_(std::move(ad)) {}
    void SetListeners(RewardedListeners l) override {
        std::lock_guard lock(ad_->mu);
        ad_->onRewarded = std::move(l.rewarded);
        ad_->onClosed = std::move(l.closed);
        ad_->onFailed = std::move(l.failedToLoad);
    }
    void Load(const std::string&) override { service_.RequestLoad(ad_); }
    bool IsLoaded() const override { return ad_->loaded.load(); }
    void Show() override { service_.Show(ad_); }

private:
    OfflineAdService& service_;
    std::shared_ptr<Ad> ad_;
};

// Calls the offline service once a frame; lives across scenes.
class AdHost : public eng::Behaviour<AdHost> {
public:
    OfflineAdService* service = nullptr;
    void Update() override {
        if (service) service->Tick();
    }
};

double Now() { return eng::World::Current() ? eng::World::Current()->unscaledTime() : 0.0; }
uint64_t Frame() { return eng::World::Current() ? eng::World::Current()->frameCount() : 0; }
}  // namespace

// The rewarded advert and its handle are made here and kept for the service's lifetime, which lets
// RewardedVideo return a reference.
OfflineAdService::OfflineAdService(AdsMode mode, float loadDelay, float countdown)
    : mode_(mode), loadDelay_(loadDelay), countdown_(countdown) {
    rewardedAd_ = std::make_shared<Ad>();
    rewardedAd_->rewarded = true;
    rewarded_ = std::make_unique<HouseRewarded>(*this, rewardedAd_);
}

OfflineAdService::~OfflineAdService() {
    worker_.Drain();
    if (eng::GameObject* o = overlay_.Get()) eng::Destroy(o);
    if (eng::GameObject* h = host_.Get()) {
        // Cleared before the destroy, so an Update that still reaches the host skips the service.
        if (auto* c = h->GetComponent<AdHost>()) c->service = nullptr;
        eng::Destroy(h);
    }
}

// Does nothing without a world. RequestLoad calls it again, so the host can still be made later,
// or remade if its handle has become empty.
void OfflineAdService::EnsureHost() {
    if (host_ || !eng::World::Current()) return;
    eng::GameObject* h = eng::NewObject("HouseAds");
    h->AddComponent<AdHost>()->service = this;
    eng::DontDestroyOnLoad(h);
    host_ = h;
}

void OfflineAdService::Initialize(const std::string& appId, InitCallback onInit) {
    EnsureHost();
    eng::Log::Info("ads: house adverts for '" + appId + "', mode " + ToString(mode_));
    worker_.Post([onInit = std::move(onInit)] {
        if (onInit) onInit({AdapterStatus{"house", true, "offline house adverts"}});
    });
    worker_.Drain();
}

// Each call gets an Ad of its own, so interstitials load and show independently of each other.
std::shared_ptr<IInterstitialAd> OfflineAdService::CreateInterstitial(const std::string&) {
    return std::make_shared<HouseInterstitial>(*this, std::make_shared<Ad>());
}

IRewardedVideo& OfflineAdService::RewardedVideo() { return *rewarded_; }

bool OfflineAdService::overlayShowing() const { return static_cast<bool>(overlay_); }

// Only sets a due time; Tick completes the load. A request at 12.0 s with a 0.5 s delay is due at
// 12.5 s. An advert still showing may be requested again, since its loaded flag was cleared by
// Show.
void OfflineAdService::RequestLoad(const std::shared_ptr<Ad>& ad) {
    EnsureHost();
    if (ad->loaded || ad->loading) return;  // one request at a time, as a real service
    ad->loading = true;
    ad->loadDue = Now() + loadDelay_;
    // A showing advert is already listed, and a second entry would make Tick handle it twice.
    if (std::find(active_.begin(), active_.end(), ad) == active_.end()) active_.push_back(ad);
}

// Ignored unless the advert is loaded and not yet showing. Clearing loaded makes each load good
// for one showing.
void OfflineAdService::Show(const std::shared_ptr<Ad>& ad) {
    if (!ad->loaded || ad->showing) return;
    ad->loaded = false;
    ad->showing = true;
    ad->shownFrame = Frame();
    if (std::find(active_.begin(), active_.end(), ad) == active_.end()) active_.push_back(ad);
    if (mode_ == AdsMode::Overlay) OpenOverlay(ad);
}

void OfflineAdService::OpenOverlay(const std::shared_ptr<Ad>& ad) {
    if (!eng::World::Current()) {
        // No overlay can be built here, so the advert ends unrewarded and its close listener is
        // still called.
        Finish(ad, false);
        return;
    }
    overlay_ = AdOverlay::Open(*this, ad);
}

// The showing flag makes a repeated call harmless: the listeners run once for each showing.
void OfflineAdService::Finish(const std::shared_ptr<Ad>& ad, bool earned) {
    if (!ad->showing) return;
    ad->showing = false;
    const bool reward = earned && ad->rewarded;
    // The listeners are copied and the lock released before they run, because one that sets
    // listeners again would otherwise lock the same mutex twice.
    worker_.Post([ad, reward] {
        std::function<void()> rewarded, closed;
        {
            std::lock_guard lock(ad->mu);
            rewarded = ad->onRewarded;
            closed = ad->onClosed;
        }
        if (reward && rewarded) rewarded();
        if (closed) closed();
    });
    worker_.Drain();
}

void OfflineAdService::Tick() {
    const double now = Now();
    const uint64_t frame = Frame();
    // Copy: finishing may request the next advert.
    for (const std::shared_ptr<Ad>& ad : std::vector<std::shared_ptr<Ad>>(active_)) {
        // The tiny tolerance keeps a rounding error in the sum from delaying a load by a frame.
        if (ad->loading && now + 1e-9 >= ad->loadDue) {
            ad->loading = false;
            if (mode_ == AdsMode::None) {
                // In this mode a due request fails instead of loading. Interstitials never set
                // onFailed, hence the check before the call.
                worker_.Post([ad] {
                    std::function<void()> failed;
                    {
                        std::lock_guard lock(ad->mu);
                        failed = ad->onFailed;
                    }
                    if (failed) failed();
                });
                worker_.Drain();
            } else {
                ad->loaded = true;
            }
        }
        // An advert shown in frame 100 is left alone by a Tick in that frame and closed from 101
        // on, so Show returns before the close arrives. Instant earns the reward, Decline does
        // not.
        if (ad->showing && mode_ != AdsMode::Overlay && frame > ad->shownFrame)
            Finish(ad, mode_ == AdsMode::Instant);
    }
    // Runs after the loop and goes by current flags, so an advert requested again from a close
    // listener stays listed.
    std::erase_if(active_, [](const std::shared_ptr<Ad>& a) { return !a->loading && !a->showing; });
}

}  // namespace services
