// Pool take and return of a bullet-sized template (a bullet component, a
// trigger circle and a rigid body), beside instantiating and destroying it.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"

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

}  // namespace

BENCHMARK(BM_PoolTakeReturn)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
