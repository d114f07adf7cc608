// The per-hit counter path: every player-bullet hit adds its damage to
// "DealDamage" through the saved property, and the store commits once at the
// end of the frame. Measured per increment, commit included. And the
// per-spawn read: every player bullet reads its damage mastery.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/support/BenchStore.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/Masteries.h"

namespace {

constexpr int kIncrementsPerFrame = 1000;

// Seconds per increment, shown with an SI prefix ("45n" is 45 ns).
void SetIncrementCounter(benchmark::State& state, int incrementsPerFrame) {
    state.counters["per_increment"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * incrementsPerFrame,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One iteration is one frame: 1,000 hits, then the commit.
void BM_DealDamageFrame(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    bench::BenchStore bs("save");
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
    eng::Log::SetLevel(eng::LogLevel::Warning);
    bench::BenchStore bs("save");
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

// A spawn: the damage mastery a new player bullet adds, read from its saved level.
void BM_MasteryReadsFrame(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    bench::BenchStore bs("save");
    float sum = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < kIncrementsPerFrame; ++i) sum += Masteries::GetMasteriesIncreaseDmg(100.0f);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_read"] = benchmark::Counter(static_cast<double>(state.iterations()) * kIncrementsPerFrame,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MasteryReadsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
