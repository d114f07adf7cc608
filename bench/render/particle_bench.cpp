// Frame cost of the particle step: 1,300 pooled hit effects, each a burst of
// sparks that live well under its one-second cycle, restarted in turn as hits
// take them from a pool (a sixtieth of them each frame), and 100 steady
// emitters.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace {
void BM_ParticleStep(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    const int bursts = static_cast<int>(state.range(0)), steady = static_cast<int>(state.range(1));
    eng::World world;
    std::vector<eng::ParticleSystem*> hits;
    world.RegisterScene("bench", [&] {
        for (int i = 0; i < bursts; ++i) {
            auto* ps = eng::NewObject("hit")->AddComponent<eng::ParticleSystem>();
            ps->loop = false;
            ps->playOnAwake = false;
            ps->rateOverTime = 0;
            ps->bursts = {{0, 12}};
            ps->startLifetimeMin = 0.15f;
            ps->startLifetimeMax = 0.4f;
            hits.push_back(ps);
        }
        for (int i = 0; i < steady; ++i) eng::NewObject("trail")->AddComponent<eng::ParticleSystem>()->rateOverTime = 30;
    });
    world.ActivateSceneNow("bench");
    size_t next = 0;
    auto frame = [&] {
        for (size_t k = 0; k < hits.size() / 60 + 1; ++k, next = (next + 1) % hits.size()) {
            hits[next]->Stop(true);
            hits[next]->Play();
        }
        world.Step(1.0 / 60);
    };
    for (int f = 0; f < 120; ++f) frame();  // every effect has run a cycle
    for (auto _ : state) {
        for (int f = 0; f < 1000; ++f) frame();
    }
    // One iteration is 1,000 frames.
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticleStep)->Args({1300, 100})->Unit(benchmark::kMillisecond);
}  // namespace
