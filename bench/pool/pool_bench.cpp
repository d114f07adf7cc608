// Pool take and return of a bullet-sized template (a bullet component, a
// trigger circle and a rigid body), beside instantiating and destroying it;
// and of a flying bullet's template (a flight that starts and updates, a
// sprite it holds a handle to, a trigger circle and a rigid body) with
// thousands in flight, each return and take on a copy that waited a frame,
// as in a heavy fight.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

struct BulletLike : Behaviour<BulletLike> {
    float basicSpeed = 0, speed = 8, timeCount = 0, timeLife = 3, basicDamage = 0, currentDamage = 10;
    bool smoothlyDestroy = true;
    Color color = Color::white();
    Vector3 bulletScale{0.3f, 0.3f, 1};
    Vector2 bulletOrigin;
    float baseAngle = 0, accelerationTurn = 0;
    void OnEnable() override {
        basicSpeed = speed;
        bulletScale = transform().localScale;
    }
};

// A flight that starts, updates, and points at its own sprite.
struct FlightLike : Behaviour<FlightLike> {
    float speed = 8, timeCount = 0, timeLife = 3;
    Handle<SpriteRenderer> sprite;
    void Start() override { timeCount = 0; }
    void Update() override { timeCount += 1.0f / 60.0f; }
    void RemapReferences(const CloneMap& map) override { sprite.Remap(map); }
};

GameObject* MakeFlightTemplate() {
    GameObject* t = NewTemplate("Flight");
    t->tag = "PlayerBullet";
    t->layer = 8;
    auto* sr = t->AddComponent<SpriteRenderer>("bullet");
    t->AddComponent<FlightLike>()->sprite = sr;
    t->AddComponent<CircleCollider2D>(0.1f)->isTrigger = true;
    t->AddComponent<Rigidbody2D>();
    return t;
}

GameObject* MakeTemplate() {
    GameObject* t = NewTemplate("Bullet");
    t->tag = "EnemyProjectile";
    t->layer = 9;
    t->transform().localScale = {0.3f, 0.3f, 1};
    t->AddComponent<BulletLike>();
    t->AddComponent<CircleCollider2D>(0.1f)->isTrigger = true;
    t->AddComponent<Rigidbody2D>();
    return t;
}

template <class Cycle>
void Run(benchmark::State& state, Cycle cycle) {
    Log::SetLevel(LogLevel::Error);
    World world;
    Physics2D physics(world);
    physics.IgnoreLayerCollision(9, 9);  // bullets never touch bullets
    GameObject* tmpl = nullptr;
    world.RegisterScene("bench", [&] { tmpl = MakeTemplate(); });
    world.ActivateSceneNow("bench");
    // A few hundred bullets in flight, as in a heavy wave.
    std::vector<GameObject*> flying;
    for (int i = 0; i < 300; ++i)
        flying.push_back(Pool::Spawn(tmpl, {-9.0f + (i % 30) * 0.6f, -5.0f + (i / 30) * 1.0f, 0}, 0));
    long n = 0;
    for (auto _ : state) {
        cycle(tmpl);
        // A frame every few dozen cycles frees what they left behind, as the
        // game's frames do; the frame itself is not counted.
        if ((++n & 31) == 0) {
            state.PauseTiming();
            world.Step(1.0 / 60.0);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    Pool::Clear();
}

void BM_PoolTakeReturn(benchmark::State& state) {
    Run(state, [](GameObject* tmpl) {
        GameObject* g = Pool::Spawn(tmpl, {0.3f, 0.2f, 0}, 45);
        benchmark::DoNotOptimize(g);
        Pool::Return(g);
    });
}

void BM_InstantiateDestroy(benchmark::State& state) {
    Run(state, [](GameObject* tmpl) {
        GameObject* g = Instantiate(tmpl, Vector3{0.3f, 0.2f, 0}, 45);
        benchmark::DoNotOptimize(g);
        Destroy(g);
    });
}

// Thousands in flight; each round returns the oldest batch, runs a frame
// (not counted), and takes as many again: every take finds a copy that
// waited through a frame, its memory as cold as in play.
void BM_PoolTakeReturnInFlight(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    World world;
    Physics2D physics(world);
    physics.IgnoreLayerCollision(8, 8);
    GameObject* tmpl = nullptr;
    world.RegisterScene("bench", [&] { tmpl = MakeFlightTemplate(); });
    world.ActivateSceneNow("bench");
    constexpr size_t kFlying = 4096, kBatch = 64;
    std::vector<GameObject*> flying;
    auto place = [](size_t i) { return Vector3{-9.0f + (i % 64) * 0.28f, -5.0f + (i / 64 % 64) * 0.16f, 0}; };
    for (size_t i = 0; i < kFlying; ++i) flying.push_back(Pool::Spawn(tmpl, place(i), 0));
    world.Step(1.0 / 60.0);
    size_t oldest = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < kBatch; ++k) Pool::Return(flying[(oldest + k) % kFlying]);
        state.PauseTiming();
        world.Step(1.0 / 60.0);
        state.ResumeTiming();
        for (size_t k = 0; k < kBatch; ++k) {
            const size_t i = (oldest + k) % kFlying;
            flying[i] = Pool::Spawn(tmpl, place(i), 0);
        }
        benchmark::DoNotOptimize(flying.data());
        oldest = (oldest + kBatch) % kFlying;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kBatch));
    Pool::Clear();
}

}  // namespace

BENCHMARK(BM_PoolTakeReturnInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolTakeReturn)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
