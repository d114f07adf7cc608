// A combat frame: 200 enemies (an update, a force, a routine, a child emitter
// each) and 2,000 pooled bullets (an update, a trigger circle, a sprite each),
// with about 20 pool takes and returns per frame, and beside them about 1,000
// real enemy rounds fired by 50 of the game's own emitters (n-way, random and
// spiral, the GamePlay scene's enemy fire section) riding on 50 of those
// enemies, stepped headless at 60 frames a second. Plain Box2D holds the same
// objects in the same run, frame for frame with ours, so drift hits both
// alike: a sensor body per enemy, per bullet and per round, placed at each of
// our fixed steps where our pair test read ours (the bullets and rounds
// before the step, the enemies after it, which the step moves) and stepped
// once for each, so both count the same touches. Also: a
// frame of 4,000 live nested waits, and a pool take and return with 4,000
// routines and 4,000 delayed calls live. The combat lines are printed last.
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "enemies/shots/EnemyBulletController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "shots/RylBulletManager.h"

#include "bench/support/Aside.h"
#include "bench/support/CountAllocations.h"
#include "bench/support/FixedStepHook.h"
#include "bench/support/SensorSlots.h"

using bench::g_allocs;

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kEnemies = 200;
constexpr int kBullets = 2000;
constexpr int kWarmFrames = 480;  // past the enemy rounds' 5 s, so their pools are full
constexpr int kFrames = 1200;
constexpr int kWarmBlock = 300, kMaxWarmBlocks = 20;
constexpr int kRawWarmFrames = 60;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kHalfW = 8.9f, kHalfH = 5.0f;
constexpr float kEnemyRadius = 0.45f, kBulletRadius = 0.08f;
constexpr int kEnemyLayer = 8, kBulletLayer = 9;
constexpr float kBulletLife = 100 * kFrame;   // 2,000 live at 20 takes a frame
constexpr float kFireEvery = 10 * kFrame;     // 200 emitters: 20 shots a frame
// The real emitters: the n-way, random and spiral guns of three enemy kinds in
// turn (3, 8 and 12 rounds a volley, 4.5 to 5 s of flight), each volley every
// kVolleyEvery seconds, which holds about 1,000 rounds in flight.
constexpr int kGuns = 50;
constexpr int kEnemyRounds = 1000;
constexpr float kVolleyEvery = 1.8f;
const char* const kGunKinds[] = {"Enemy000", "Enemy004", "Enemy008"};
constexpr int kEnemyRoundLayer = 10;

double Us(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

inline bool Wrap(float& x, float& y) {
    bool moved = false;
    if (x > kHalfW) x -= 2 * kHalfW, moved = true;
    else if (x < -kHalfW) x += 2 * kHalfW, moved = true;
    if (y > kHalfH) y -= 2 * kHalfH, moved = true;
    else if (y < -kHalfH) y += 2 * kHalfH, moved = true;
    return moved;
}

// Each bullet of ours in flight holds a slot here, for the plain side to
// read; a slot taken again holds another flight.
struct Bullet;
struct Flights {
    struct Slot {
        const Bullet* bullet = nullptr;  // none while the slot is empty
        uint64_t flight = 0;
    };
    std::vector<Slot> slots;
    std::vector<int> free;
    uint64_t flights = 0;
    int Take(const Bullet* bullet) {
        int i = static_cast<int>(slots.size());
        if (free.empty()) slots.emplace_back();
        else i = free.back(), free.pop_back();
        slots[static_cast<size_t>(i)] = {bullet, ++flights};
        return i;
    }
    void Release(int i) {
        slots[static_cast<size_t>(i)].bullet = nullptr;
        free.push_back(i);
    }
    void Clear() { *this = {}; }
};

struct Bullet : Behaviour<Bullet> {
    Vector2 velocity;
    float life = kBulletLife;
    float age = 0;
    int hits = 0;
    int slot = -1;
    static inline Flights flights;
    void OnEnable() override { slot = flights.Take(this); }
    void OnDisable() override {
        if (slot >= 0) flights.Release(slot);
        slot = -1;
    }
    void Update() override {
        age += Time::deltaTime();
        if (age >= life) {
            Pool::Return(gameObject());
            return;
        }
        Vector3& p = transform().localPosition;
        p.x += velocity.x * Time::deltaTime();
        p.y += velocity.y * Time::deltaTime();
        Wrap(p.x, p.y);
    }
    static inline long touches = 0;  // entries and exits with enemies, over all bullets
    void OnTriggerEnter2D(Collider2D*) override {
        ++hits;
        ++touches;
    }
    void OnTriggerExit2D(Collider2D*) override { ++touches; }
};

struct Emitter : Behaviour<Emitter> {
    const GameObject* bullet = nullptr;
    float next = 0;
    void Update() override {
        next -= Time::deltaTime();
        if (next > 0) return;
        next += kFireEvery;
        Vector3 at = transform().position();
        GameObject* g = Pool::Spawn(bullet, at, Random::Range(0.0f, 360.0f));
        if (!g) return;
        auto* b = g->GetComponent<Bullet>();
        b->velocity = Mathf::DirectionOf(g->transform().rotation()) * 9.0f;
    }
};

struct Enemy : Behaviour<Enemy> {
    Vector2 steer{1, 0};
    int beats = 0;
    void Start() override { StartCoroutine(Pulse()); }
    void Update() override {
        Vector3& p = transform().localPosition;
        if (Wrap(p.x, p.y)) transform().localPosition = p;
        GetComponent<Rigidbody2D>()->AddForce(steer * 0.5f);
    }
    Routine Pulse() {
        for (;;) {
            co_await WaitForSeconds(0.25f);
            ++beats;
            steer = Mathf::Rotate(steer, 37.0f);
        }
    }
};

// Fires an armed enemy's emitters on a fixed beat, as its behaviour would.
struct Trigger : Behaviour<Trigger> {
    float next = 0;
    Handle<EnemyBulletController> guns;
    void Start() override { guns = GetComponentInChildren<EnemyBulletController>(); }
    void Update() override {
        next -= Time::deltaTime();
        if (next > 0) return;
        next += kVolleyEvery;
        if (EnemyBulletController* g = guns.Get()) g->Shot();
    }
};

struct Spec {
    float x, y, vx, vy, angle;
};

std::vector<Spec> Scene() {
    Random::InitState(11);
    std::vector<Spec> out;
    for (int i = 0; i < kEnemies + kBullets + kEnemyRounds; ++i) {
        float speed = i < kEnemies ? Random::Range(0.5f, 2.0f) : i < kEnemies + kBullets ? 9.0f : 6.0f;
        float angle = Random::Range(0.0f, 360.0f);
        Vector2 dir = Mathf::DirectionOf(angle);
        out.push_back({Random::Range(-kHalfW, kHalfW), Random::Range(-kHalfH, kHalfH), dir.x * speed,
                       dir.y * speed, angle});
    }
    return out;
}

// ---- ours
struct Ours {
    World world;
    // Where the plain side reads ours: just before our physics step, and just after.
    bench::FixedStepHook beforeStep{world};
    Physics2D physics{world};
    bench::FixedStepHook afterStep{world};
    GameObject* bulletTmpl = nullptr;
    std::vector<const CircleCollider2D*> enemyCircles;
    Ours() {
        Bullet::flights.Clear();
        physics.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        // Enemy rounds touch only the ship (none here), as in the run.
        physics.IgnoreLayerCollision(kEnemyRoundLayer, kEnemyLayer);
        physics.IgnoreLayerCollision(kEnemyRoundLayer, kBulletLayer);
        world.RegisterScene("combat", [this] {
            auto specs = Scene();
            NewObject("RylBulletManager")->AddComponent<RylBulletManager>();
            // The scene's enemy fire section arms the three kinds' templates.
            scenes::GamePlayBuild fire;
            for (const char* kind : kGunKinds) fire.templates[kind] = NewTemplate(kind);
            scenes::AddEnemyFire(fire);
            bulletTmpl = NewTemplate("Bullet");
            bulletTmpl->layer = kBulletLayer;
            bulletTmpl->tag = "EnemyProjectile";
            bulletTmpl->AddComponent<Bullet>();
            bulletTmpl->AddComponent<CircleCollider2D>(kBulletRadius)->isTrigger = true;
            bulletTmpl->AddComponent<SpriteRenderer>("bullet");
            for (int i = 0; i < kEnemies; ++i) {
                const Spec& s = specs[static_cast<size_t>(i)];
                GameObject* e = NewObject("Enemy");
                e->layer = kEnemyLayer;
                e->transform().SetPosition({s.x, s.y});
                auto* circle = e->AddComponent<CircleCollider2D>(kEnemyRadius);
                circle->isTrigger = true;
                enemyCircles.push_back(circle);
                e->AddComponent<Rigidbody2D>()->SetVelocity({s.vx, s.vy});
                e->AddComponent<Enemy>();
                GameObject* gun = NewObject("Emitter", e);
                auto* em = gun->AddComponent<Emitter>();
                em->bullet = bulletTmpl;
                em->next = kFireEvery * static_cast<float>(i % 10) / 10.0f;
                if (i < kGuns) {
                    GameObject* armed = Instantiate(fire.templates[kGunKinds[i % 3]], e);
                    armed->AddComponent<Trigger>()->next = kVolleyEvery * static_cast<float>(i) / kGuns;
                }
            }
        });
        world.ActivateSceneNow("combat");
        // The bullets already in flight, each part-way through its life.
        auto specs = Scene();
        for (int i = 0; i < kBullets; ++i) {
            const Spec& s = specs[static_cast<size_t>(kEnemies + i)];
            GameObject* g = Pool::Spawn(bulletTmpl, {s.x, s.y, 0}, s.angle);
            auto* b = g->GetComponent<Bullet>();
            b->velocity = {s.vx, s.vy};
            b->age = kBulletLife * static_cast<float>(i % 100) / 100.0f;
        }
    }
};

// ---- raw Box2D on the same objects
constexpr uint16_t kEnemyBits = 0x1, kBulletBits = 0x2, kRoundBits = 0x4;
// A bullet's touches of the enemies, as ours counts them: a bullet that goes
// while touching hears no exit on our side (it is out of play by then).
// Apart: the touches of contacts that only graze (see SensorSlots::Grazing),
// which ours does not make: a grazing begin until the circles overlap (ours
// enters then), and its end.
struct RawListener : b2ContactListener {
    long touches = 0, grazingTouches = 0;
    const bench::SensorSlots* bullets = nullptr;
    std::vector<b2Contact*> grazing;  // begun grazing, not overlapping yet; seldom more than one
    static bool HasBullet(b2Contact* c) {
        return (c->GetFixtureA()->GetFilterData().categoryBits | c->GetFixtureB()->GetFilterData().categoryBits) &
               kBulletBits;
    }
    void BeginContact(b2Contact* c) override {
        if (!HasBullet(c)) return;
        ++touches;
        if (bench::SensorSlots::Grazing(c)) grazing.push_back(c), ++grazingTouches;
    }
    void EndContact(b2Contact* c) override {
        if (!HasBullet(c)) return;
        const auto it = std::find(grazing.begin(), grazing.end(), c);
        const bool grazed = it != grazing.end();
        if (grazed) grazing.erase(it);
        if (bullets->leaving()) return;
        ++touches;
        grazingTouches += grazed;
    }
    // After a step: grazing contacts whose circles overlap now, as ours enters them.
    void Overlapping() {
        std::erase_if(grazing, [this](b2Contact* c) {
            if (bench::SensorSlots::Grazing(c)) return false;
            --grazingTouches;
            return true;
        });
    }
};
class Raw {
public:
    explicit Raw(const Ours& ours) : ours_(ours) {
        world_.SetContactListener(&listener_);
        listener_.bullets = &bullets_;
        enemies_.Grow(ours.enemyCircles.size());
    }
    // Outside the timing, at each of our fixed steps: where each of ours is
    // when our pair test reads it. The bullets and rounds just before the
    // step (they move in the frame's updates, never in the step), the enemies
    // just after (the step moves them).
    void BeforeStep() {
        if (taken_ == steps_.size()) steps_.emplace_back();
        Step& s = steps_[taken_++];
        const auto& flights = Bullet::flights.slots;
        bullets_.Grow(flights.size());
        s.bullets.resize(flights.size());
        for (size_t i = 0; i < flights.size(); ++i) {
            const Bullet* b = flights[i].bullet;
            s.bullets[i] = bench::CircleAt::Of(b ? b->GetComponent<CircleCollider2D>() : nullptr, flights[i].flight);
        }
        const RylBulletManager& registry = *RylBulletManager::Instance();
        const auto& list = registry.bulletList;
        rounds_.Grow(list.size());
        s.rounds.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const bool live = !list[i].playerSide && !registry.IsEmpty(list[i]);
            s.rounds[i] = bench::CircleAt::Of(live ? list[i].bullet.Get()->GetComponent<CircleCollider2D>() : nullptr,
                                              list[i].flight);
        }
    }
    void AfterStep() {
        Step& s = steps_[taken_ - 1];
        s.enemies.resize(ours_.enemyCircles.size());
        for (size_t i = 0; i < s.enemies.size(); ++i)
            s.enemies[i] = bench::CircleAt::Of(ours_.enemyCircles[i], 0);
    }
    // The timed part: for each step ours took, place the bodies where ours
    // were, and step.
    void Replay() {
        for (size_t k = 0; k < taken_; ++k) {
            enemies_.Place(steps_[k].enemies);
            bullets_.Place(steps_[k].bullets);
            rounds_.Place(steps_[k].rounds);
            world_.Step(0.02f, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
            listener_.Overlapping();
        }
        taken_ = 0;
    }
    long touches() const { return listener_.touches; }
    long grazingTouches() const { return listener_.grazingTouches; }
    size_t bodies() const { return enemies_.size() + bullets_.size() + rounds_.size(); }

private:
    // Ours at one fixed step; kept from frame to frame.
    struct Step {
        std::vector<bench::CircleAt> enemies, bullets, rounds;
    };
    const Ours& ours_;
    b2World world_{b2Vec2(0, 0)};
    RawListener listener_;
    // Enemies touch enemies and bullets; rounds touch only the ship (none here), as ours.
    bench::SensorSlots enemies_{world_, kEnemyBits, kEnemyBits | kBulletBits};
    bench::SensorSlots bullets_{world_, kBulletBits, kEnemyBits};
    bench::SensorSlots rounds_{world_, kRoundBits, 0};
    std::vector<Step> steps_;
    size_t taken_ = 0;  // the steps of ours not yet replayed
};

// ---- timers at scale
struct Nest : Behaviour<Nest> {
    Routine Inner() { co_await WaitForSeconds(1000.0f); }
    Routine Outer() { co_await Inner(); }
    Routine Idle() { co_await WaitForSeconds(1000.0f); }
    void Noop() {}
    void Arm() { Invoke("Noop", 1000.0f, &Nest::Noop); }
};

double NestedWaitFrame() {
    World world;
    Nest* n = nullptr;
    world.RegisterScene("n", [&] { n = NewObject("n")->AddComponent<Nest>(); });
    world.ActivateSceneNow("n");
    world.Step(kFrame);
    for (int i = 0; i < 4000; ++i) n->StartCoroutine(n->Outer());
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    auto t0 = Clock::now();
    constexpr int kN = 300;
    for (int i = 0; i < kN; ++i) world.Step(kFrame);
    return Us(t0, Clock::now()) / kN;
}

double TakeReturnWithTimersLive() {
    World world;
    Physics2D physics(world);
    GameObject* tmpl = nullptr;
    world.RegisterScene("p", [&] {
        tmpl = NewTemplate("Bullet");
        tmpl->layer = kBulletLayer;
        tmpl->AddComponent<Bullet>();
        tmpl->AddComponent<CircleCollider2D>(kBulletRadius)->isTrigger = true;
        tmpl->AddComponent<SpriteRenderer>("bullet");
        for (int i = 0; i < 100; ++i) {
            auto* n = NewObject("timers")->AddComponent<Nest>();
            (void)n;
        }
    });
    world.ActivateSceneNow("p");
    world.Step(kFrame);
    for (Nest* n : FindObjectsOfType<Nest>())
        for (int i = 0; i < 40; ++i) {
            n->StartCoroutine(n->Idle());
            n->Arm();
        }
    Pool::Return(Pool::Spawn(tmpl, {}, 0));
    // Batches of 64 between frames (which free what the cycles leave); the
    // frames themselves are not counted.
    constexpr int kBatches = 400, kBatch = 64;
    double total = 0;
    for (int b = 0; b < kBatches; ++b) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            GameObject* g = Pool::Spawn(tmpl, {0.1f, 0.2f, 0}, 30);
            Pool::Return(g);
        }
        total += Us(t0, Clock::now());
        world.Step(kFrame);
    }
    double us = total / (kBatches * kBatch);
    Pool::Clear();
    return us;
}
}  // namespace

int main() {
    Log::SetLevel(LogLevel::Error);
    Log::SetStderr(false);

    const double nested = NestedWaitFrame();
    const double takeReturn = TakeReturnWithTimersLive();

    Pool::Clear();
    Ours ours;
    for (int f = 0; f < kWarmFrames; ++f) ours.world.Step(kFrame);
    // Ours on until a block of frames allocates nothing: the rounds' pools
    // grow with the most the random spreads ever hold at once.
    for (int block = 0; block < kMaxWarmBlocks; ++block) {
        const long a0 = g_allocs.load(std::memory_order_relaxed);
        for (int f = 0; f < kWarmBlock; ++f) ours.world.Step(kFrame);
        if (g_allocs.load(std::memory_order_relaxed) == a0) break;
    }
    // The plain side joins, and takes a simulated second to fill its
    // contact pools from what ours touches.
    Raw raw(ours);
    bench::Aside aside(g_allocs);
    ours.beforeStep.fn = [&] { aside([&] { raw.BeforeStep(); }); };
    ours.afterStep.fn = [&] { aside([&] { raw.AfterStep(); }); };
    for (int f = 0; f < kRawWarmFrames; ++f) {
        ours.world.Step(kFrame);
        raw.Replay();
    }
    Bullet::touches = 0;
    const long rawTouches0 = raw.touches(), grazing0 = raw.grazingTouches();
    double oursUs = 0, rawUs = 0;
    long allocs = 0;
    for (int f = 0; f < kFrames; ++f) {
        const long a0 = g_allocs.load(std::memory_order_relaxed);
        const double asideUs = aside.us;
        const long asideAllocs = aside.allocs;
        BENCH_TRACE_START();
        auto t0 = Clock::now();
        ours.world.Step(kFrame);
        auto t1 = Clock::now();
        BENCH_TRACE_STOP();
        allocs += g_allocs.load(std::memory_order_relaxed) - a0 - (aside.allocs - asideAllocs);
        raw.Replay();
        auto t2 = Clock::now();
        oursUs += Us(t0, t1) - (aside.us - asideUs);
        rawUs += Us(t1, t2);
    }
    ours.beforeStep.fn = ours.afterStep.fn = nullptr;
    size_t live = 0;
    if (ObjectPool* p = Pool::Of(ours.bulletTmpl)) live = p->size() - p->available();
    const int rounds = RylBulletManager::Instance()->LiveEnemyCount();
    Pool::Clear();

    std::printf("live bullets: %zu, enemy rounds: %d from %d emitters, bodies in Box2D: %zu of %zu raw\n", live,
                rounds, kGuns, ours.physics.BodyCount(), raw.bodies());
    std::printf("nested waits 4000: %.1f us per frame\n", nested);
    std::printf("take and return with 4000 routines + 4000 delayed calls live: %.2f us\n", takeReturn);
    std::printf("combat raw holds: %zu bodies (a sensor body per enemy, per pooled bullet and per round slot, out of "
                "the world while its slot is empty), placed at each of our fixed steps where our pair test read ours; "
                "ours: %zu bodies in Box2D (the enemies' bodies meet nothing solidly and move without it), the "
                "bullets and rounds in our trigger grid\n",
                raw.bodies(), ours.physics.BodyCount());
    std::printf("combat bullet touches of enemies: ours %ld, raw %ld (%ld of them of grazing contacts, which ours "
                "does not make: circles within Box2D's touching tolerance, ten epsilon, that do not overlap)\n",
                Bullet::touches, raw.touches() - rawTouches0, raw.grazingTouches() - grazing0);
    std::printf("combat frame raw: %.1f us\n", rawUs / kFrames);
    std::printf("combat frame: %.1f us\n", oursUs / kFrames);
    std::printf("combat frame allocations: %ld\n", (allocs + kFrames - 1) / kFrames);
    std::printf("combat frame allocations in all: %ld in %d frames\n", allocs, kFrames);
    std::printf("combat frame ours/raw: %.2f\n", oursUs / rawUs);
    return 0;
}
