// 200 live enemies from the run scene's own templates (the kinds that keep
// apart by flocking, 40 of each of five), listed in the registry and chasing a
// ship that circles the screen, one simulated frame per iteration. Prints the
// mean frame and the allocations per steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

#include <unistd.h>

#include "bench/support/BenchStore.h"
#include "combat/GameController.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "scenes/gameplay/GamePlayScene.h"

#include "bench/support/CountAllocations.h"

using bench::g_allocs;

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// elementId < 0: the plain frame; 0 to 4: the ship's element at rank 2 on
// every template, and 40 weapon hits a frame on units drawn at random.
void RunEnemiesFrame(benchmark::State& state, int elementId) {
    Log::SetLevel(LogLevel::Error);
    bench::BenchStore store("enemies");
    World world;
    world.AddFrameEndHook([&] { store.store().Commit(); });
    Physics2D physics(world);
    GameObject* ship = nullptr;
    GameController* gc = nullptr;
    world.RegisterScene("bench", [&] {
        Random::InitState(5);
        scenes::GamePlayBuild b;
        b.camera = NewObject("Main Camera");
        b.camera->tag = "MainCamera";
        b.camera->AddComponent<Camera>()->orthographicSize = 10.0f;
        b.hub = NewObject("GameController");
        gc = b.game = b.hub->AddComponent<GameController>();
        ship = NewObject("Player");
        ship->tag = "Player";
        ship->AddComponent<CircleCollider2D>(0.5f)->isTrigger = true;
        gc->player = ship;
        scenes::AddEnemies(b);
        if (elementId >= 0) scenes::AddElementEffects(b);
    });
    world.ActivateSceneNow("bench");
    EnemyController* reg = FindObjectOfType<EnemyController>();
    EnemySpawner* spawner = FindObjectOfType<EnemySpawner>();
    spawner->testMode = true;  // the bench places the enemies itself
    const int kinds[5] = {0, 2, 3, 13, 20};
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 40; ++i) {
            const float a = Random::Range(0.0f, 360.0f) * kDeg2Rad;
            const float r = Random::Range(4.0f, 14.0f);
            GameObject* e = reg->GetEnemy(spawner->botPrefabs[static_cast<size_t>(kinds[k])].Get(),
                                          {std::cos(a) * r, std::sin(a) * r * 0.6f, 0}, 0);
            e->GetComponent<Bot>()->maxHp = 1e12f;
        }
    gc->isPausing = false;
    if (elementId >= 0) {
        gc->mainShipId = elementId;
        gc->mainShipRank = 2;  // below the rigged circuit, which would empty the scene
    }
    float t = 0;
    auto frame = [&] {
        t += static_cast<float>(kFrame);
        ship->transform().SetPosition({std::cos(t) * 6, std::sin(t) * 4, 0});
        if (elementId >= 0) {
            const auto& live = reg->listEnemies;
            for (int h = 0; h < 40 && !live.empty(); ++h)
                if (Bot* b = live[static_cast<size_t>(Random::Range(0, static_cast<int>(live.size())))].Get())
                    b->TakeDamage({10.0f});
        }
        world.Step(kFrame);
    };
    for (int i = 0; i < 120; ++i) frame();
    const long before = g_allocs.load();
    long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const long allocs = g_allocs.load() - before;
    state.counters["enemies"] = reg->LiveCount();
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / frames : 0;
}
void BM_EnemiesFrame(benchmark::State& state) { RunEnemiesFrame(state, -1); }
BENCHMARK(BM_EnemiesFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_EnemiesUnderElementHits(benchmark::State& state) { RunEnemiesFrame(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_EnemiesUnderElementHits)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
