// The per-hit counter path: every player-bullet hit adds its damage to
// "DealDamage" through the saved property, and the store commits once at the
// end of the frame. Measured per increment, commit included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"

namespace {

constexpr int kIncrementsPerFrame = 1000;

// A store on a real file in a private folder, installed for the properties.
class BenchStore {
public:
    BenchStore() {
        eng::Log::SetLevel(eng::LogLevel::Warning);
        dir_ = std::filesystem::temp_directory_path() / ("pulsewing-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        store_.Open(dir_ / "prefs.db");
        eng::Prefs::Use(&store_);
    }
    ~BenchStore() {
        eng::Prefs::Use(nullptr);
        store_.Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    eng::KeyValueStore& store() { return store_; }

private:
    std::filesystem::path dir_;
    eng::KeyValueStore store_;
};

// Seconds per increment, shown with an SI prefix ("45n" is 45 ns).
void SetIncrementCounter(benchmark::State& state, int incrementsPerFrame) {
    state.counters["per_increment"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * incrementsPerFrame,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One iteration is one frame: 1,000 hits, then the commit.
void BM_DealDamageFrame(benchmark::State& state) {
    BenchStore bs;
    for (auto _ : state) {
        for (int i = 0; i < kIncrementsPerFrame; ++i) DailyQuestData::DealDamage += 12.5f;
        bs.store().Commit();
    }
    benchmark::DoNotOptimize(DailyQuestData::DealDamage.Get());
    SetIncrementCounter(state, kIncrementsPerFrame);
}
BENCHMARK(BM_DealDamageFrame)->Unit(benchmark::kMicrosecond);

// A kill: the int counters an enemy's death bumps, one with its record.
void BM_EnemyKillCountersFrame(benchmark::State& state) {
    BenchStore bs;
    for (auto _ : state) {
        for (int i = 0; i < kIncrementsPerFrame; ++i) {
            ++DailyQuestData::TotalEnemyDestroyed;
            ++DailyQuestData::DestroyBotInOneRun;
            ++AchievementData::BotDestroyed;
        }
        bs.store().Commit();
    }
    SetIncrementCounter(state, 3 * kIncrementsPerFrame);
}
BENCHMARK(BM_EnemyKillCountersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
