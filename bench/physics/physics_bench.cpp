// 200 enemy-sized and 2,000 bullet-sized trigger bodies flying and turning back
// at the screen edges, stepped through our physics layer and through Box2D
// directly on the same scene, in turn step by step. Bullets touch enemies,
// enemies touch each other, bullets never touch bullets. The last line is the
// cost ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

#include "bench/support/SensorSlots.h"

using namespace eng;

namespace {
constexpr int kEnemies = 200;
constexpr int kBullets = 2000;
// The registration runs three times this many steps: 1,800 steps of 0.02 s, or 36 simulated
// seconds.
constexpr int kSteps = 600;
constexpr float kDt = 0.02f;
constexpr float kHalfW = 8.9f, kHalfH = 5.0f;  // a 16:9 view of camera size 5
constexpr float kEnemyRadius = 0.45f, kBulletRadius = 0.08f;
// Scene setup turns off only the bullet-bullet pair, to match the raw filter bits.
constexpr int kEnemyLayer = 8, kBulletLayer = 9;

double g_ours = std::numeric_limits<double>::max();
double g_raw = std::numeric_limits<double>::max();
long g_contactsOurs = 0, g_contactsRaw = 0, g_grazing = 0;

struct Spec {
    float x, y, vx, vy;
    bool enemy;
};

// Reseeding on each call gives both scenes an identical list, although each builds its own.
// Enemies fill the first 200 entries and bullets the rest.
std::vector<Spec> Scene() {
    Random::InitState(7);
    std::vector<Spec> out;
    for (int i = 0; i < kEnemies + kBullets; ++i) {
        bool enemy = i < kEnemies;
        float speed = enemy ? Random::Range(0.5f, 2.0f) : Random::Range(6.0f, 12.0f);
        Vector2 dir = Mathf::DirectionOf(Random::Range(0.0f, 360.0f));
        out.push_back({Random::Range(-kHalfW, kHalfW), Random::Range(-kHalfH, kHalfH), dir.x * speed,
                       dir.y * speed, enemy});
    }
    return out;
}

// Back towards the view past its edges: a turn of the velocity, not a jump,
// so both sides' bodies pass the same places (a jump would land between
// Box2D's test of a step's places and ours, and set the counts apart).
inline bool Turn(float x, float y, float& vx, float& vy) {
    bool turned = false;
    if ((x > kHalfW && vx > 0) || (x < -kHalfW && vx < 0)) vx = -vx, turned = true;
    if ((y > kHalfH && vy > 0) || (y < -kHalfH && vy < 0)) vy = -vy, turned = true;
    return turned;
}

// What a bullet or an enemy does with a contact: count it.
struct HitCounter : Behaviour<HitCounter> {
    // Shared by all instances and kept between scenes, so the benchmark must zero it before
    // counting.
    static inline long hits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++hits; }
    void OnTriggerExit2D(Collider2D*) override { ++hits; }
};

// Ours and plain Box2D on the same scene, stepped in turn, so drift in the
// machine's speed hits both alike.
struct OursScene {
    World world;
    Physics2D physics{world};
    std::vector<Transform*> transforms;
    std::vector<Rigidbody2D*> bodies;
    OursScene() {
        physics.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        world.RegisterScene("bench", [this] {
            for (const Spec& s : Scene()) {
                GameObject* g = NewObject(s.enemy ? "enemy" : "bullet");
                g->layer = s.enemy ? kEnemyLayer : kBulletLayer;
                g->transform().SetPosition({s.x, s.y});
                g->AddComponent<CircleCollider2D>(s.enemy ? kEnemyRadius : kBulletRadius)->isTrigger = true;
                auto* rb = g->AddComponent<Rigidbody2D>();
                rb->SetVelocity({s.vx, s.vy});
                g->AddComponent<HitCounter>();
                transforms.push_back(&g->transform());
                bodies.push_back(rb);
            }
        });
        world.ActivateSceneNow("bench");
    }
    void Step() {
        for (size_t i = 0; i < transforms.size(); ++i) {
            const Vector3 p = transforms[i]->localPosition;
            Vector2 v = bodies[i]->velocity();
            if (Turn(p.x, p.y, v.x, v.y)) bodies[i]->SetVelocity(v);
        }
        physics.FixedStep(kDt);
    }
};

// Apart: the begins of contacts that only graze (SensorSlots::Grazing),
// which ours does not make until the circles overlap.
struct RawListener : b2ContactListener {
    long hits = 0, grazing = 0;
    void BeginContact(b2Contact* c) override {
        hits += 2;
        grazing += bench::SensorSlots::Grazing(c);
    }
    void EndContact(b2Contact*) override { hits += 2; }
};

struct RawScene {
    b2World world{b2Vec2(0, 0)};
    RawListener listener;
    std::vector<b2Body*> bodies;
    RawScene() {
        world.SetContactListener(&listener);
        for (const Spec& s : Scene()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = b2Vec2(s.x, s.y);
            def.linearVelocity = b2Vec2(s.vx, s.vy);
            def.allowSleep = false;
            def.fixedRotation = true;
            b2Body* b = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = s.enemy ? kEnemyRadius : kBulletRadius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1.0f;
            fd.isSensor = true;
            fd.filter.categoryBits = s.enemy ? 0x1 : 0x2;
            fd.filter.maskBits = s.enemy ? 0x3 : 0x1;
            b->CreateFixture(&fd);
            bodies.push_back(b);
        }
    }
    void Step() {
        for (b2Body* b : bodies) {
            const b2Vec2 p = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            if (Turn(p.x, p.y, v.x, v.y)) b->SetLinearVelocity(v);
        }
        world.Step(kDt, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
    }
};

void BM_PhysicsInterleaved(benchmark::State& state) {
    Log::SetLevel(LogLevel::Error);
    OursScene ours;
    RawScene raw;
    HitCounter::hits = 0;
    double oursTotal = 0, rawTotal = 0;
    // Box2D tests the places a step left at the start of the next step, ours
    // at the end of the step; and each side's first test starts from nothing
    // touching. So both count the changes between the same places: ours
    // from its second step through its last but one, the plain side from
    // its third step on.
    long oursAfterFirst = -1, oursBeforeLast = 0, rawAfterSecond = -1;
    int step = 0;
    for (auto _ : state) {
        oursBeforeLast = HitCounter::hits;
        auto t0 = std::chrono::steady_clock::now();
        ours.Step();
        auto t1 = std::chrono::steady_clock::now();
        raw.Step();
        auto t2 = std::chrono::steady_clock::now();
        oursTotal += std::chrono::duration<double, std::micro>(t1 - t0).count();
        rawTotal += std::chrono::duration<double, std::micro>(t2 - t1).count();
        if (++step == 1) oursAfterFirst = HitCounter::hits;
        if (step == 2) rawAfterSecond = raw.listener.hits;
    }
    const double n = static_cast<double>(state.iterations());
    g_ours = oursTotal / n;
    g_raw = rawTotal / n;
    g_contactsOurs = oursBeforeLast - std::max(0L, oursAfterFirst);
    g_contactsRaw = raw.listener.hits - std::max(0L, rawAfterSecond);
    g_grazing = raw.listener.grazing;
    state.counters["contacts_ours"] = static_cast<double>(g_contactsOurs);
    state.counters["contacts_raw"] = static_cast<double>(g_contactsRaw);
}

}  // namespace

// A fixed count makes every run cover the same stretch of the scene, where an automatic count
// would vary with machine speed.
BENCHMARK(BM_PhysicsInterleaved)->Iterations(kSteps * 3)->Unit(benchmark::kMicrosecond);

// The usual benchmark main, with the ratio of the two as its last line.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_raw > 0 && g_raw < std::numeric_limits<double>::max() && g_ours < std::numeric_limits<double>::max()) {
        std::printf("physics us/step ours: %.1f raw: %.1f\n", g_ours, g_raw);
        std::printf("physics contacts (begins and ends, each counted on both bodies): ours %ld, raw %ld, on the same "
                    "places (Box2D tests a step's places at the start of the next); raw begins that only grazed: %ld "
                    "(within Box2D's touching tolerance, not overlapping, which ours does not make)\n",
                    g_contactsOurs, g_contactsRaw, g_grazing);
        std::printf("physics ratio ours/raw: %.2f\n", g_ours / g_raw);
    }
    return 0;
}
