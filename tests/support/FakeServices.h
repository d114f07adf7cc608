#pragma once
// Scriptable platform services for the bridge's tests. Nothing happens on its
// own: the test loads adverts, finishes videos, completes the dependency check
// and the fetch. Notifications and continuations run on a real worker thread
// (started and joined by the call), as the real services' would.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/Services.h"

namespace test {

// Runs fn on a new thread and waits for it.
void RunOnWorker(const std::function<void()>& fn);

class FakeInterstitial final : public services::IInterstitialAd {
public:
    void SetOnClosed(std::function<void()> fn) override;
    void Load() override { ++loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override;

    // Test side.
    void CloseOnWorker();
    std::atomic<bool> loaded{false};
    int loads = 0;
    int shows = 0;

private:
    std::mutex mu_;
    std::function<void()> onClosed_;
};

class FakeRewarded final : public services::IRewardedVideo {
public:
    void SetListeners(services::RewardedListeners l) override;
    void Load(const std::string& unitId) override { requests.push_back(unitId); }
    bool IsLoaded() const override { return loaded; }
    void Show() override;

    // Test side: the notifications a closing video sends, on a worker thread.
    void FinishOnWorker(bool earned);
    void FailLoadOnWorker();
    std::atomic<bool> loaded{false};
    std::vector<std::string> requests;
    int shows = 0;

private:
    std::mutex mu_;
    services::RewardedListeners l_;
};

class FakeAdService final : public services::IAdService {
public:
    void Initialize(const std::string& appId, InitCallback onInit) override;
    std::shared_ptr<services::IInterstitialAd> CreateInterstitial(const std::string& unitId) override;
    services::IRewardedVideo& RewardedVideo() override { return rewarded; }
    void SetMediationConsent(bool personalised) override;
    void InitializeMediation() override { calls.push_back("InitializeMediation"); }

    // Test side.
    void CompleteInitOnWorker();
    // The interstitial asked for last (nullptr before any).
    FakeInterstitial* lastInterstitial() const { return interstitials.empty() ? nullptr : interstitials.back().get(); }

    std::string appId;
    std::optional<bool> consent;
    std::vector<std::string> calls;  // in order: "Initialize", "SetMediationConsent", ...
    std::vector<std::string> interstitialUnits;
    std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
    FakeRewarded rewarded;

private:
    InitCallback onInit_;
};

class FakeAnalytics final : public services::IAnalyticsService {
public:
    void CheckAndFixDependenciesAsync(std::function<void(services::DependencyStatus)> then) override;
    void LogEvent(const std::string& name) override;
    void LogAppOpen() override { LogEvent("<app_open>"); }

    // Test side: the check's continuation, on a worker thread.
    void CompleteCheckOnWorker(services::DependencyStatus status);
    std::vector<std::string> events() const;
    bool checkPending() const { return static_cast<bool>(then_); }

private:
    mutable std::mutex mu_;
    std::vector<std::string> events_;
    std::function<void(services::DependencyStatus)> then_;
};

class FakeRemoteConfig final : public services::IRemoteConfig {
public:
    void FetchAsync(double cacheExpirationSeconds, std::function<void(const services::FetchTask&)> then) override;
    services::FetchInfo Info() const override;
    bool ActivateFetched() override;
    services::ConfigValue GetValue(const std::string& key) const override;

    // Test side: ends the fetch on a worker thread. With a status other than
    // Success the values are ignored.
    void CompleteFetchOnWorker(std::map<std::string, std::string> values,
                               services::LastFetchStatus status = services::LastFetchStatus::Success,
                               services::FetchTask task = {false, false, true},
                               services::FetchFailureReason reason = services::FetchFailureReason::Error);
    int fetches = 0;
    std::optional<double> cacheAge;
    std::atomic<int> activations{0};
    // Thread of each GetValue call (GetData must read on the main thread).
    std::vector<std::thread::id> readThreads() const;
    bool fetchPending() const { return static_cast<bool>(then_); }
    std::string throttledEnd = "2026-03-14 10:00:00";

private:
    mutable std::mutex mu_;
    std::function<void(const services::FetchTask&)> then_;
    services::FetchInfo info_;
    std::map<std::string, std::string> fetched_, active_;
    mutable std::vector<std::thread::id> readThreads_;
};

class FakeSocial final : public services::ISocialService {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(const std::string& appId, std::function<void()> onInit,
              std::function<void(bool isGameShown)> onHide) override;
    void ActivateApp() override { ++activations; }

    // Test side.
    void Hide(bool isGameShown) {
        if (onHide_) onHide_(isGameShown);
    }
    bool initialized = false;
    bool initSucceeds = true;
    int inits = 0;
    int activations = 0;
    std::string appId;

private:
    std::function<void(bool)> onHide_;
};

// A store whose answers the test gives: each purchase waits until Answer, or
// is answered at once with `autoAnswer` when that is set.
class FakeStore final : public services::IStore {
public:
    bool IsAvailable() const override { return available; }
    void Purchase(const std::string& productId, Done done) override;

    // Test side: answers the oldest waiting purchase; false when none waits.
    // A granted answer carries `transactionId` (a fresh "fake-N" when empty).
    bool Answer(services::PurchaseResult result, std::string transactionId = "");
    bool available = true;
    std::optional<services::PurchaseResult> autoAnswer;
    std::vector<std::string> requests;
    size_t waiting() const { return pending_.size(); }

private:
    std::vector<std::pair<std::string, Done>> pending_;
    int transactions_ = 0;
};

// All the fakes, installed while it lives (with default settings).
class FakeServices {
public:
    explicit FakeServices(const services::ServiceSettings& settings = {});
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeAdService ads;
    FakeAnalytics analytics;
    FakeRemoteConfig remote;
    FakeSocial social;
    FakeStore store;
};

}  // namespace test
