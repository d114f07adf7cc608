// Frame cost of the routine pass: 2,000 components, each with a routine as the
// game's shot patterns and enemies run them: most wait seconds between volleys,
// some step every frame, some wait on a child routine that waits seconds.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {
struct Pattern : eng::Behaviour<Pattern> {
    int shots = 0;
    float gap = 1.0f;
    eng::Routine Volleys() {
        for (;;) {
            co_await eng::WaitForSeconds(gap);
            ++shots;
        }
    }
    eng::Routine Steps() {
        for (;;) {
            co_await eng::NextFrame{};
            ++shots;
        }
    }
    eng::Routine Pause() { co_await eng::WaitForSeconds(gap); }
    eng::Routine Phases() {
        for (;;) {
            co_await Pause();
            ++shots;
        }
    }
};

void BM_RoutinePass(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::Random::InitState(5);
    const int count = static_cast<int>(state.range(0));
    eng::World world;
    world.RegisterScene("bench", [count] {
        for (int i = 0; i < count; ++i) {
            auto* p = eng::NewObject("p")->AddComponent<Pattern>();
            p->gap = eng::Random::Range(0.3f, 3.0f);
        }
    });
    world.ActivateSceneNow("bench");
    int i = 0;
    world.ForEachObject(false, [&](eng::GameObject* g) {
        auto* p = g->GetComponent<Pattern>();
        const int kind = i++ % 10;
        p->StartCoroutine(kind < 7 ? p->Volleys() : kind < 9 ? p->Steps() : p->Phases());
    });
    for (int f = 0; f < 300; ++f) world.Step(1.0 / 60);  // every wait has come round
    for (auto _ : state) {
        for (int f = 0; f < 1000; ++f) world.Step(1.0 / 60);
    }
    // One iteration is 1,000 frames.
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutinePass)->Arg(2000)->Unit(benchmark::kMillisecond);
}  // namespace
