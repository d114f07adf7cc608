/*
 * Plays the platform's side of each service: calls from the game are recorded and their callbacks
 * stored, and the test later decides when and how they are answered. The advert, analytics and
 * remote configuration answers run on a worker thread that is joined before the call returns,
 * while the social and store callbacks run on the caller's thread. Where a mutex guards a
 * callback, it is copied or taken out under the lock and run after the lock is released.
 * FakeServices installs the whole set for as long as it lives.
 */
#include "tests/support/FakeServices.h"

#include <utility>

namespace test {

// The join means the callback has finished when this returns, so the lambdas below may capture
// locals by reference. An exception leaving fn would end the process, as in any std::thread.
void RunOnWorker(const std::function<void()>& fn) {
    std::thread t(fn);
    t.join();
}

// ---- adverts

void FakeInterstitial::SetOnClosed(std::function<void()> fn) {
    std::lock_guard lock(mu_);
    onClosed_ = std::move(fn);
}

// Showing uses the advert up: the test must set loaded again before the next one. The call is
// counted whether or not an advert was loaded.
void FakeInterstitial::Show() {
    ++shows;
    loaded = false;
}

void FakeInterstitial::CloseOnWorker() {
    std::function<void()> fn;
    {
        std::lock_guard lock(mu_);
        // Copied under the lock and called without it: a callback that sets a new listener would
        // otherwise wait for mu_ while this thread waits in join. The stored one stays, so a
        // second close notifies again.
        fn = onClosed_;
    }
    RunOnWorker([&] {
        if (fn) fn();
    });
}

void FakeRewarded::SetListeners(services::RewardedListeners l) {
    std::lock_guard lock(mu_);
    l_ = std::move(l);
}

void FakeRewarded::Show() {
    ++shows;
    loaded = false;
}

void FakeRewarded::FinishOnWorker(bool earned) {
    services::RewardedListeners l;
    {
        std::lock_guard lock(mu_);
        l = l_;
    }
    RunOnWorker([&] {
        // The reward comes before the close, so a listener can decide at the close whether it was
        // earned. An unearned video sends the close alone.
        if (earned && l.rewarded) l.rewarded();
        if (l.closed) l.closed();
    });
}

void FakeRewarded::FailLoadOnWorker() {
    services::RewardedListeners l;
    {
        std::lock_guard lock(mu_);
        l = l_;
    }
    RunOnWorker([&] {
        if (l.failedToLoad) l.failedToLoad();
    });
}

void FakeAdService::Initialize(const std::string& id, InitCallback onInit) {
    calls.push_back("Initialize");
    appId = id;
    onInit_ = std::move(onInit);
}

void FakeAdService::SetMediationConsent(bool personalised) {
    calls.push_back("SetMediationConsent");
    consent = personalised;
}

std::shared_ptr<services::IInterstitialAd> FakeAdService::CreateInterstitial(const std::string& unitId) {
    interstitialUnits.push_back(unitId);
    // The list shares ownership, so a test can still inspect an interstitial after the game has
    // dropped it.
    interstitials.push_back(std::make_shared<FakeInterstitial>());
    return interstitials.back();
}

void FakeAdService::CompleteInitOnWorker() {
    auto cb = onInit_;
    RunOnWorker([&] {
        if (cb) cb({services::AdapterStatus{"fake", true, "scripted"}});
    });
}

// ---- analytics

void FakeAnalytics::CheckAndFixDependenciesAsync(std::function<void(services::DependencyStatus)> then) {
    std::lock_guard lock(mu_);
    then_ = std::move(then);
}

void FakeAnalytics::LogEvent(const std::string& name) {
    std::lock_guard lock(mu_);
    events_.push_back(name);
}

void FakeAnalytics::CompleteCheckOnWorker(services::DependencyStatus status) {
    std::function<void(services::DependencyStatus)> then;
    {
        std::lock_guard lock(mu_);
        // Taken out, not copied: the continuation runs once per check, and checkPending is false
        // from here on.
        then = std::exchange(then_, {});
    }
    RunOnWorker([&] {
        if (then) then(status);
    });
}

std::vector<std::string> FakeAnalytics::events() const {
    std::lock_guard lock(mu_);
    return events_;
}

// ---- remote configuration

void FakeRemoteConfig::FetchAsync(double cacheExpirationSeconds,
                                  std::function<void(const services::FetchTask&)> then) {
    std::lock_guard lock(mu_);
    ++fetches;
    cacheAge = cacheExpirationSeconds;
    info_.lastFetchStatus = services::LastFetchStatus::Pending;
    // A second fetch before the first completes replaces its continuation, which is then never
    // called.
    then_ = std::move(then);
}

void FakeRemoteConfig::CompleteFetchOnWorker(std::map<std::string, std::string> values,
                                             services::LastFetchStatus status, services::FetchTask task,
                                             services::FetchFailureReason reason) {
    std::function<void(const services::FetchTask&)> then;
    {
        std::lock_guard lock(mu_);
        then = std::exchange(then_, {});
        // The outcome is recorded before the continuation runs, so that it can call Info or
        // ActivateFetched and see this fetch. Both lock mu_, which is why it runs outside this
        // block.
        info_.lastFetchStatus = status;
        info_.lastFetchFailureReason = reason;
        info_.throttledEndTime = throttledEnd;
        // After any other status the values of the last successful fetch stay and can still be
        // activated.
        if (status == services::LastFetchStatus::Success) fetched_ = std::move(values);
    }
    RunOnWorker([&] {
        if (then) then(task);
    });
}

services::FetchInfo FakeRemoteConfig::Info() const {
    std::lock_guard lock(mu_);
    return info_;
}

bool FakeRemoteConfig::ActivateFetched() {
    std::lock_guard lock(mu_);
    // Until this copy GetValue keeps answering from the previous set. The result is true even when
    // nothing new was fetched.
    active_ = fetched_;
    ++activations;
    return true;
}

services::ConfigValue FakeRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mu_);
    // Recorded before the lookup, so reads of missing keys count too.
    readThreads_.push_back(std::this_thread::get_id());
    auto it = active_.find(key);
    if (it == active_.end()) return {};
    return {true, it->second};
}

std::vector<std::thread::id> FakeRemoteConfig::readThreads() const {
    std::lock_guard lock(mu_);
    return readThreads_;
}

// ---- social

void FakeSocial::Init(const std::string& id, std::function<void()> onInit, std::function<void(bool)> onHide) {
    ++inits;
    appId = id;
    // Set before onInit is called, so the callback already sees the outcome; it is called after a
    // failed start as well.
    initialized = initSucceeds;
    onHide_ = std::move(onHide);
    if (onInit) onInit();
}

// ---- all of them

FakeServices::FakeServices(const services::ServiceSettings& settings) {
    services::Services::UseSettings(settings);
    services::Services::Use({&ads, &analytics, &remote, &social, &store});
}

FakeServices::~FakeServices() {
    // Runs before the members are destroyed, so Services lets go of their addresses while they
    // still exist.
    services::Services::Use({});
    services::Services::UseSettings({});
}

}  // namespace test

namespace test {

void FakeStore::Purchase(const std::string& productId, Done done) {
    requests.push_back(productId);
    // Queued before any automatic answer, because Answer takes its purchase from this queue.
    pending_.emplace_back(productId, std::move(done));
    if (autoAnswer) Answer(*autoAnswer);
}

bool FakeStore::Answer(services::PurchaseResult result, std::string transactionId) {
    if (pending_.empty()) return false;
    auto [productId, done] = std::move(pending_.front());
    // Removed before done is called, so a callback that buys again adds to a queue that no longer
    // holds this purchase.
    pending_.erase(pending_.begin());
    services::PurchaseOutcome out;
    out.productId = productId;
    out.result = result;
    if (result == services::PurchaseResult::Granted)
        out.transactionId = transactionId.empty() ? "fake-" + std::to_string(++transactions_) : transactionId;
    if (done) done(out);
    return true;
}

}  // namespace test
