#pragma once
// Analytics and remote configuration. At start it checks the services'
// dependencies, logs the app-open event and fetches the remote values; once a
// fetch has succeeded it applies them on the main thread and raises the
// bridge's BridgeDoneFetchData. Lives on a child of the service bridge.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "foundation/save/Saved.h"
#include "services/AnalyticsService.h"
#include "services/RemoteConfigService.h"

class KZFA : public eng::Behaviour<KZFA> {
public:
    // The values applied by the last successful fetch, so a launch starts from
    // them instead of flipping from the defaults to the server's values.
    static inline Saved<int> LastRateType{"RemoteRateType", 0};
    static inline Saved<int> LastAllowInter{"RemoteAllowInter", 0};
    static inline Saved<int> LastControlSide{"RemoteControlSide", 0};
    static inline Saved<int> LastMaxEnergy{"RemoteMaxEnergy", 20};

    int RateType = 0;     // "game_rate_type"
    int AllowInter = 0;   // "game_allow_inter"
    int ControlSide = 0;  // "game_control_side"
    int MaxEnergy = 20;   // "game_max_energy"

    // What the readers of each remote value can live with; a value outside
    // its range is logged and the setting keeps what it had. The switches are
    // read as "0, else": any 32-bit value is one of their settings.
    struct Range {
        const char* key;
        int64_t min, max;
    };
    static constexpr int64_t kInt32Min = -2147483648LL, kInt32Max = 2147483647LL;
    static constexpr Range kTimeShowAdRange{"game_time_show_ad", 0, 24 * 60 * 60};
    static constexpr Range kRateTypeRange{"game_rate_type", kInt32Min, kInt32Max};
    static constexpr Range kAllowInterRange{"game_allow_inter", kInt32Min, kInt32Max};
    static constexpr Range kControlSideRange{"game_control_side", kInt32Min, kInt32Max};
    static constexpr Range kMaxEnergyRange{"game_max_energy", 1, 100};

    KZFA() = default;
    // A copy gets its own shared state: the services' continuations belong to the original.
    KZFA(const KZFA& o);

    void Awake() override;
    void Start() override;
    void Update() override;

    void LogGameEvent(const std::string& name);
    // Reads and applies the five remote values, then raises BridgeDoneFetchData.
    void GetData();
    void FetchDataAsync();

    services::DependencyStatus dependencyStatus() const { return shared_->dependencyStatus.load(); }
    bool fetchDone() const { return shared_->fetchDone.load(); }

private:
    // What the services' continuations touch, from their own threads.
    struct Shared {
        std::atomic<services::DependencyStatus> dependencyStatus{services::DependencyStatus::UnavailableOther};
        std::atomic<bool> fetchDone{false};
        services::IAnalyticsService* analytics = nullptr;
        services::IRemoteConfig* remote = nullptr;
    };
    static void OnDependencies(const std::shared_ptr<Shared>& s, services::DependencyStatus status);
    static void StartFetch(const std::shared_ptr<Shared>& s);
    static void FetchComplete(const std::shared_ptr<Shared>& s, const services::FetchTask& task);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};
