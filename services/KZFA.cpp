#include "services/KZFA.h"

#include "engine/core/Log.h"
#include "services/KZAD.h"
#include "services/KZBridge.h"
#include "services/Services.h"

using services::DependencyStatus;

KZFA::KZFA(const KZFA& o)
    : eng::Behaviour<KZFA>(o),
      RateType(o.RateType),
      AllowInter(o.AllowInter),
      ControlSide(o.ControlSide),
      MaxEnergy(o.MaxEnergy) {}

void KZFA::Awake() {
    RateType = LastRateType;
    AllowInter = LastAllowInter;
    ControlSide = LastControlSide;
    MaxEnergy = LastMaxEnergy;
}

void KZFA::Start() {
    shared_->analytics = services::Services::Analytics();
    shared_->remote = services::Services::RemoteConfig();
    if (!shared_->analytics) {
        eng::Log::Error("Could not resolve all dependencies: no analytics service");
        return;
    }
    auto s = shared_;
    shared_->analytics->CheckAndFixDependenciesAsync([s](DependencyStatus status) { OnDependencies(s, status); });
}

// On the service's thread.
void KZFA::OnDependencies(const std::shared_ptr<Shared>& s, DependencyStatus status) {
    s->dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        eng::Log::Error(std::string("Could not resolve all dependencies: ") + services::ToString(status));
        return;
    }
    s->analytics->LogAppOpen();
    StartFetch(s);
}

void KZFA::FetchDataAsync() { StartFetch(shared_); }

void KZFA::StartFetch(const std::shared_ptr<Shared>& s) {
    eng::Log::Info("Fetching data...");
    if (!s->remote) {
        eng::Log::Warning("Fetch encountered an error.");
        eng::Log::Warning("Fetch failed for unknown reason");
        return;
    }
    // Zero cache age: always ask the server.
    s->remote->FetchAsync(0.0, [s](const services::FetchTask& task) { FetchComplete(s, task); });
}

// On the service's thread.
void KZFA::FetchComplete(const std::shared_ptr<Shared>& s, const services::FetchTask& task) {
    if (task.canceled)
        eng::Log::Warning("Fetch canceled.");
    else if (task.faulted)
        eng::Log::Warning("Fetch encountered an error.");
    else if (task.completed)
        eng::Log::Info("Fetch completed successfully!");

    const services::FetchInfo info = s->remote->Info();
    switch (info.lastFetchStatus) {
        case services::LastFetchStatus::Success:
            s->remote->ActivateFetched();
            s->fetchDone = true;
            eng::Log::Info("Call fetch done");
            break;
        case services::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
                eng::Log::Warning("Fetch throttled until " + info.throttledEndTime);
            else
                eng::Log::Warning("Fetch failed for unknown reason");
            break;
        case services::LastFetchStatus::Pending:
            eng::Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void KZFA::Update() {
    if (shared_->fetchDone.exchange(false)) GetData();
}

void KZFA::LogGameEvent(const std::string& name) {
    if (shared_->analytics) shared_->analytics->LogEvent(name);
}

void KZFA::GetData() {
    services::IRemoteConfig* remote = shared_->remote;
    if (remote) {
        // A key the server lacks, or text that is not a whole number, keeps
        // the setting it had; the other keys still apply.
        if (auto v = remote->GetValue("game_time_show_ad").LongValue())
            KZAD::TimeShowAds = static_cast<float>(*v);
        auto apply = [remote](const char* key, int& field) {
            auto v = remote->GetValue(key);
            if (!v.provided) return;
            if (auto n = services::ParseInt32(v.StringValue())) field = *n;
        };
        apply("game_rate_type", RateType);
        apply("game_allow_inter", AllowInter);
        apply("game_control_side", ControlSide);
        apply("game_max_energy", MaxEnergy);
        LastRateType = RateType;
        LastAllowInter = AllowInter;
        LastControlSide = ControlSide;
        LastMaxEnergy = MaxEnergy;
    }
    if (KZBridge* b = KZBridge::instance.Get()) b->BridgeDoneFetchData.Raise();
}
