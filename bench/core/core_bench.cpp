// Frame cost of the component loop: 10,000 objects with one component each.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
struct Mover : eng::Behaviour<Mover> {
    float speed = 1.0f;
    void Update() override {
        auto& t = transform();
        t.localPosition.x += speed * eng::Time::deltaTime();
        // At speed 1 and 60 steps a second, a crossing from -10 to 10 takes about 1,200 frames;
        // the wrap keeps x bounded however long the run lasts.
        if (t.localPosition.x > 10.0f) t.localPosition.x = -10.0f;
    }
};

// The counter inverts updates per second into seconds per update: with 10,000 objects an iteration
// makes 10 million updates, so 50 ms would read as 5 ns.
void BM_ComponentUpdate(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    const int count = static_cast<int>(state.range(0));
    eng::World world;
    world.RegisterScene("bench", [count] {
        for (int i = 0; i < count; ++i) eng::NewObject("m")->AddComponent<Mover>();
    });
    world.ActivateSceneNow("bench");
    // Stepped once outside the timed loop, so first-frame work is not measured.
    world.Step(1.0 / 60);
    for (auto _ : state) {
        for (int f = 0; f < 1000; ++f) world.Step(1.0 / 60);
    }
    // One iteration is 1,000 frames of `count` updates.
    state.counters["ns_per_update"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 1000.0 * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComponentUpdate)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
