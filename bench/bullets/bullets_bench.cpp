// 2,000 live player bullets from the real shot slots of the GamePlay weapon,
// flying and hitting 200 enemy units around the ship, one simulated frame per
// iteration, against the same scene as plain Box2D bodies (a body per bullet,
// contacts counted, hit bullets fired again). Prints the mean frame, the
// ratio of the best runs and the allocations per steady frame.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>
#include <vector>

#include <unistd.h>

#include "bench/support/BenchStore.h"
#include "combat/GameController.h"
#include "combat/bullets/RylBulletManager.h"
#include "combat/ship/PlayerController.h"
#include "combat/shots/PlayerBulletController.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/LargePages.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "scenes/gameplay/GamePlayScene.h"

#include "bench/support/CountAllocations.h"
#include "bench/support/Profile.h"

using bench::g_allocs;

using namespace eng;

namespace {
constexpr int kEnemies = 200;
constexpr int kBullets = 2000;
constexpr int kFrames = 60;  // a simulated second
// Ten simulated seconds of free fire set the field (by then the knock-back
// has spread the targets); the targets are held there for the rest.
constexpr int kFieldSetUp = 600;
constexpr int kWarmUp = 4200;  // seventy simulated seconds
constexpr int kVolleysPerFrame = 8;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kEnemyRadius = 0.45f;
constexpr float kBulletSpeed = 22, kBulletLife = 1.1f, kBulletRadius = 0.22f;

double g_ours = std::numeric_limits<double>::max();
double g_raw = std::numeric_limits<double>::max();
double g_oursMean = 0;
double g_allocsPerFrame = -1;
long g_hits = 0;

// A unit that stands its ground and never dies, so the field stays full.
// Once held, a spring pulls it back to where it was then after each
// knock-back, so a long warm-up keeps the field of its first seconds.
struct Target : BotKind<Target, Enemy> {
    static constexpr const char* kKind = "BenchTarget";
    static constexpr float kSpring = 40;
    static inline long hits = 0;
    bool held = false;
    Vector2 home;
    Rigidbody2D* body = nullptr;
    void Hold() {
        body = GetComponent<Rigidbody2D>();
        home = body->position();
        held = true;
    }
    void Update() override {
        if (held) body->AddForce((home - body->position()) * kSpring);
    }
    void TakeDamage(float dmg, bool critical) override {
        ++hits;
        Enemy::TakeDamage(dmg, critical);
        currentHp = maxHp;
    }
};

Vector2 RingPoint(float rMin, float rMax) {
    Vector2 d = Mathf::DirectionOf(Random::Range(0.0f, 360.0f));
    return d * Random::Range(rMin, rMax);
}

void BM_BulletsOurs(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    bench::BenchStore store("bullets");
    World world;
    world.AddFrameEndHook([&] { store.store().Commit(); });
    Physics2D physics(world);
    GameController* gc = nullptr;
    PlayerBulletController* holder = nullptr;
    GameObject* ship = nullptr;
    std::vector<Target*> targets;
    world.RegisterScene("bench", [&] {
        Random::InitState(11);
        scenes::GamePlayBuild b;
        b.camera = NewObject("Main Camera");
        b.camera->tag = "MainCamera";
        b.camera->AddComponent<Camera>()->orthographicSize = 10.0f;
        b.projectiles = NewObject("Projectiles");
        b.hub = NewObject("GameController");
        gc = b.game = b.hub->AddComponent<GameController>();
        gc->projectileParent = b.projectiles;
        gc->criticalChance = 0.05f;
        gc->criticalDamage = 2;
        ship = NewObject("Player");
        ship->tag = "Player";
        gc->player = ship;
        ship->AddComponent<PlayerController>()->baseDamage = 100;
        for (int i = 0; i < kEnemies; ++i) {
            GameObject* e = NewObject("enemy");
            e->tag = "Enemy";
            e->layer = 8;
            e->transform().SetPosition(RingPoint(3, 12));
            e->AddComponent<CircleCollider2D>(kEnemyRadius)->isTrigger = true;
            auto* rb = e->AddComponent<Rigidbody2D>();
            rb->linearDrag = 5;
            rb->freezeRotation = true;
            targets.push_back(e->AddComponent<Target>());
            targets.back()->maxHp = 1e12f;
        }
        scenes::AddBullets(b);
        holder = ship->GetComponentInChildren<PlayerBulletController>();
    });
    world.ActivateSceneNow("bench");
    world.Step(kFrame);
    gc->isPausing = false;
    RylBulletManager* registry = RylBulletManager::Instance();

    int slot = 0;
    auto frame = [&] {
        ship->transform().SetRotation(ship->transform().rotation() + 23.0f);
        // Real volleys topping the field up to its 2,000 bullets. Holding 2,000
        // takes about 7 volleys a frame on average; at most 8 keeps the fire
        // steady (a cap of 40 fired bursts of 20 and more into the lines
        // still pending, far past what a run's scanner ever fires).
        for (int k = 0; k < kVolleysPerFrame && registry->LivePlayerCount() < kBullets; ++k) {
            holder->Fire(slot);
            slot = (slot + 1) % 15;
        }
        world.Step(kFrame);
    };
    // Into the steady state: the pools and the kept storage of split copies
    // grow with each kind's highest demand, which the random spreads reach
    // only after about a minute of fire (at 10 s they still grew by a few
    // copies a second).
    for (int i = 0; i < kWarmUp; ++i) {
        if (i == kFieldSetUp)
            for (Target* t : targets) t->Hold();
        frame();
    }
    Target::hits = 0;
    double total = 0;
    long allocs0 = g_allocs.load();
    long frames = 0;
    double live = 0;
    BENCH_PROFILE_START();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
        live += static_cast<double>(registry->LivePlayerCount());
    }
    BENCH_PROFILE_STOP();
    double mean = total / static_cast<double>(state.iterations());
    if (mean < g_ours) {
        g_ours = mean;
        g_allocsPerFrame = static_cast<double>(g_allocs.load() - allocs0) / static_cast<double>(frames);
    }
    g_oursMean = mean;
    g_hits = Target::hits;
    state.counters["live"] = live / static_cast<double>(frames);  // mean over the frames
    state.counters["hits"] = static_cast<double>(Target::hits);
    world.Quit();
}

struct RawBullet {
    b2Body* body;
    float age;
    bool hit;
};

struct RawListener : b2ContactListener {
    long hits = 0;
    void BeginContact(b2Contact* c) override {
        auto* a = reinterpret_cast<RawBullet*>(c->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<RawBullet*>(c->GetFixtureB()->GetUserData().pointer);
        if (a) a->hit = true;
        if (b) b->hit = true;
        ++hits;
    }
};

void BM_BulletsRaw(benchmark::State& state) {
    Random::InitState(11);
    b2World world(b2Vec2(0, 0));
    RawListener listener;
    world.SetContactListener(&listener);
    auto body = [&](Vector2 p, float r, bool bullet, RawBullet* user) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = b2Vec2(p.x, p.y);
        def.allowSleep = false;
        def.fixedRotation = true;
        def.linearDamping = bullet ? 0.0f : 5.0f;
        b2Body* b = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = r;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1.0f;
        fd.isSensor = true;
        fd.filter.categoryBits = bullet ? 0x2 : 0x1;
        fd.filter.maskBits = bullet ? 0x1 : 0x3;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(user);
        b->CreateFixture(&fd);
        return b;
    };
    for (int i = 0; i < kEnemies; ++i) body(RingPoint(3, 12), kEnemyRadius, false, nullptr);
    std::vector<RawBullet> bullets(kBullets);
    auto fire = [&](RawBullet& r) {
        Vector2 d = Mathf::DirectionOf(Random::Range(0.0f, 360.0f));
        r.body->SetTransform(b2Vec2(0, 0), 0);
        r.body->SetLinearVelocity(b2Vec2(d.x * kBulletSpeed, d.y * kBulletSpeed));
        r.age = Random::Range(0.0f, kBulletLife);
        r.hit = false;
    };
    for (RawBullet& r : bullets) {
        r.body = body({0, 0}, kBulletRadius, true, &r);
        fire(r);
    }
    double acc = 0;
    auto frame = [&] {
        acc += kFrame;
        while (acc >= 0.02) {
            acc -= 0.02;
            world.Step(0.02f, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
        }
        for (RawBullet& r : bullets) {
            r.age += static_cast<float>(kFrame);
            if (r.hit || r.age >= kBulletLife) fire(r);
        }
    };
    for (int i = 0; i < 180; ++i) frame();
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    g_raw = std::min(g_raw, total / static_cast<double>(state.iterations()));
    state.counters["hits"] = static_cast<double>(listener.hits);
}

}  // namespace

BENCHMARK(BM_BulletsRaw)->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletsOurs)->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Large pages from the start, as the game's world asks before anything
    // is made; else ours would be made in what the plain run freed, on small
    // pages.
    eng::LargePages::Start();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ours < std::numeric_limits<double>::max()) {
        std::printf("bullets frame: %.0f us\n", g_ours);
        if (g_raw > 0 && g_raw < std::numeric_limits<double>::max())
            std::printf("bullets ours/raw: %.2f\n", g_ours / g_raw);
        std::printf("bullets allocs/frame: %.1f\n", g_allocsPerFrame);
    }
    return 0;
}
