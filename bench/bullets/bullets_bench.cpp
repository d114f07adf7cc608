// 2,000 live player bullets from the real shot slots of the GamePlay weapon,
// flying and hitting 200 enemy units around the ship, one simulated frame per
// iteration. Beside it, frame for frame, plain Box2D holds the same objects as
// bodies (a sensor body per enemy and per bullet), placed at each of our fixed
// steps where our pair test read ours (the bullets before the step, the
// enemies after it, which the step moves) and stepped once for each, so both
// sides find the same touches: the bullets' entries into the enemies, counted
// on both sides and printed beside the ratio (the plain side's count is each
// bullet's first touch in its flight, as ours ends a bullet at its first
// enemy). Prints the mean frame and the allocations per steady frame.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include <unistd.h>

#include "bench/support/Aside.h"
#include "bench/support/BenchStore.h"
#include "combat/GameController.h"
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
#include "shots/RylBulletManager.h"

#include "bench/support/CountAllocations.h"
#include "bench/support/FixedStepHook.h"
#include "bench/support/Profile.h"
#include "bench/support/SensorSlots.h"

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
double g_allocsPerFrame = -1;
long g_entries = 0, g_contacts = 0, g_firstTouches = 0;
size_t g_rawBodies = 0;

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
    // A bullet's entry (not another unit's): what the plain side counts as a contact.
    static inline long entries = 0;
    void OnTriggerEnter2D(eng::Collider2D* other) override {
        if (other && !other->gameObject()->GetComponent<Target>()) ++entries;
    }
    void TakeDamage(Damage hit) override {
        ++hits;
        Enemy::TakeDamage(hit);
        currentHp = maxHp;
    }
};

Vector2 RingPoint(float rMin, float rMax) {
    Vector2 d = Mathf::DirectionOf(Random::Range(0.0f, 360.0f));
    return d * Random::Range(rMin, rMax);
}

// Plain Box2D holding ours: a sensor body per target and per bullet slot of
// the registry, placed, at each of our fixed steps, where ours were when our
// pair test read them, and stepped once for each.
// Every contact, and the bullets' first touches: ours ends a bullet at its
// first enemy, so a bullet that meets two at once enters one of them.
struct RawListener : b2ContactListener {
    long contacts = 0, firstTouches = 0;
    void BeginContact(b2Contact* c) override {
        ++contacts;
        for (b2Fixture* f : {c->GetFixtureA(), c->GetFixtureB()})
            if (f->GetFilterData().categoryBits == kBulletBits)
                if (bench::SensorSlots::Slot& s = bench::SensorSlots::Of(f); !s.marked) {
                    s.marked = true;
                    ++firstTouches;
                }
    }
    static constexpr uint16_t kTargetBits = 0x1, kBulletBits = 0x2;
};
class RawMirror {
public:
    explicit RawMirror(const std::vector<Target*>& targets) {
        world_.SetContactListener(&listener_);
        for (Target* t : targets) targets_.push_back(t->GetComponent<CircleCollider2D>());
        enemies_.Grow(targets_.size());
    }
    // Outside the timing, at each of our fixed steps: where each of ours is
    // when our pair test reads it. The bullets just before the step (they
    // move in the frame's updates, never in the step, and a hit in it ends
    // one), the targets just after (the step moves them).
    void BeforeStep(const RylBulletManager& registry) {
        if (taken_ == steps_.size()) steps_.emplace_back();
        Step& s = steps_[taken_++];
        const auto& list = registry.bulletList;
        bullets_.Grow(list.size());
        s.bullets.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const bool live = list[i].playerSide && !registry.IsEmpty(list[i]);
            // A live bullet without a live circle (a split copy, a blast) touches nothing.
            s.bullets[i] = bench::CircleAt::Of(
                live ? list[i].bullet.Get()->GetComponent<CircleCollider2D>() : nullptr, list[i].flight);
        }
    }
    void AfterStep() {
        Step& s = steps_[taken_ - 1];
        s.targets.resize(targets_.size());
        for (size_t i = 0; i < targets_.size(); ++i)
            s.targets[i] = bench::CircleAt::Of(targets_[i], 0);
    }
    // The timed part: for each step ours took, place the bodies where ours
    // were, and step.
    void Replay() {
        for (size_t k = 0; k < taken_; ++k) {
            enemies_.Place(steps_[k].targets);
            bullets_.Place(steps_[k].bullets);
            world_.Step(0.02f, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
        }
        taken_ = 0;
    }
    bool HasSteps() const { return taken_ > 0; }
    long contacts() const { return listener_.contacts; }
    long firstTouches() const { return listener_.firstTouches; }
    size_t bodies() const { return enemies_.size() + bullets_.size(); }

private:
    // Ours at one fixed step; kept from frame to frame.
    struct Step {
        std::vector<bench::CircleAt> bullets;  // by registry slot
        std::vector<bench::CircleAt> targets;
    };
    b2World world_{b2Vec2(0, 0)};
    RawListener listener_;
    std::vector<const CircleCollider2D*> targets_;
    bench::SensorSlots enemies_{world_, RawListener::kTargetBits, RawListener::kBulletBits};
    bench::SensorSlots bullets_{world_, RawListener::kBulletBits, RawListener::kTargetBits};
    std::vector<Step> steps_;
    size_t taken_ = 0;  // the steps of ours not yet replayed
};

void BM_BulletsOurs(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    bench::BenchStore store("bullets");
    World world;
    world.AddFrameEndHook([&] { store.store().Commit(); });
    // The plain side reads ours at our fixed steps, once it is made.
    bench::FixedStepHook beforeStep(world);
    Physics2D physics(world);
    bench::FixedStepHook afterStep(world);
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
        ship->AddComponent<PlayerController>()->SetBaseDamage(100);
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
    // The plain side starts from what ours touches at its last step.
    RawMirror raw(targets);
    bench::Aside aside(g_allocs);
    beforeStep.fn = [&] { aside([&] { raw.BeforeStep(*registry); }); };
    afterStep.fn = [&] { aside([&] { raw.AfterStep(); }); };
    do frame();
    while (!raw.HasSteps());
    raw.Replay();
    const long contacts0 = raw.contacts(), touches0 = raw.firstTouches();
    Target::hits = 0;
    Target::entries = 0;
    double total = 0, rawTotal = 0;
    long allocs = 0;
    long frames = 0;
    double live = 0;
    for (auto _ : state) {
        const long a0 = g_allocs.load();
        const double asideUs = aside.us;
        const long asideAllocs = aside.allocs;
        aside.profiling = true;
        BENCH_PROFILE_START();
        auto t0 = std::chrono::steady_clock::now();
        frame();
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() -
                 (aside.us - asideUs);
        BENCH_PROFILE_STOP();
        aside.profiling = false;
        allocs += g_allocs.load() - a0 - (aside.allocs - asideAllocs);
        ++frames;
        live += static_cast<double>(registry->LivePlayerCount());
        auto r0 = std::chrono::steady_clock::now();
        raw.Replay();
        rawTotal += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - r0).count();
    }
    double mean = total / static_cast<double>(state.iterations());
    if (mean < g_ours) {
        g_ours = mean;
        g_raw = rawTotal / static_cast<double>(state.iterations());
        g_allocsPerFrame = static_cast<double>(allocs) / static_cast<double>(frames);
        g_entries = Target::entries;
        g_contacts = raw.contacts() - contacts0;
        g_firstTouches = raw.firstTouches() - touches0;
        g_rawBodies = raw.bodies();
    }
    state.counters["live"] = live / static_cast<double>(frames);  // mean over the frames
    state.counters["hits"] = static_cast<double>(Target::hits);
    state.counters["entries_ours"] = static_cast<double>(Target::entries);
    state.counters["contacts_raw"] = static_cast<double>(raw.contacts() - contacts0);
    beforeStep.fn = afterStep.fn = nullptr;
    world.Quit();
}

}  // namespace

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
        std::printf("bullets raw holds: %zu sensor bodies (200 targets and a body per bullet slot, out of the world "
                    "while its slot is empty), placed at each of our fixed steps where our pair test read ours; ours: "
                    "200 bodies, every collider in our grid\n",
                    g_rawBodies);
        std::printf("bullets raw frame: %.0f us\n", g_raw);
        std::printf("bullets entries into targets: ours %ld, raw %ld (a bullet's first touch in its flight; %ld "
                    "contacts in all)\n",
                    g_entries, g_firstTouches, g_contacts);
        if (g_raw > 0 && g_raw < std::numeric_limits<double>::max())
            std::printf("bullets ours/raw: %.2f\n", g_ours / g_raw);
        std::printf("bullets allocs/frame: %.1f\n", g_allocsPerFrame);
    }
    return 0;
}
