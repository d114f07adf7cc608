// Our trigger grid against Box2D's own broad phase structure, b2DynamicTree,
// on the same moving circles, stepped in turn in one run: 200 enemy-sized and
// 2,000 bullet-sized trigger circles flying and wrapping at the screen's
// edges; bullets meet enemies, enemies meet each other, bullets never meet
// bullets. Ours is the physics layer's trigger pass from the transforms to the
// enter and exit calls; the tree is driven as Box2D drives it: fat boxes moved
// with their displacement, the moved ones queried for new candidate pairs, the
// kept candidates tested each step and dropped once their fat boxes part.
// Both sides count the pairs that begin and end touching; the counts must
// match for the ratio to mean anything.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kEnemies = 200;
constexpr int kBullets = 2000;
constexpr int kSteps = 1800;
constexpr float kDt = 0.02f;
constexpr float kHalfW = 8.9f, kHalfH = 5.0f;
constexpr float kEnemyRadius = 0.45f, kBulletRadius = 0.08f;
constexpr int kEnemyLayer = 8, kBulletLayer = 9;

struct Circle {
    float x, y, vx, vy, r;
    bool enemy;
};

std::vector<Circle> Scene() {
    Random::InitState(7);
    std::vector<Circle> out;
    for (int i = 0; i < kEnemies + kBullets; ++i) {
        const bool enemy = i < kEnemies;
        const float speed = enemy ? Random::Range(0.5f, 2.0f) : Random::Range(6.0f, 12.0f);
        const Vector2 dir = Mathf::DirectionOf(Random::Range(0.0f, 360.0f));
        out.push_back({Random::Range(-kHalfW, kHalfW), Random::Range(-kHalfH, kHalfH), dir.x * speed, dir.y * speed,
                       enemy ? kEnemyRadius : kBulletRadius, enemy});
    }
    return out;
}

// The same motion for both sides, outside the timed part.
void Move(std::vector<Circle>& cs) {
    for (Circle& c : cs) {
        c.x += c.vx * kDt;
        c.y += c.vy * kDt;
        if (c.x > kHalfW) c.x -= 2 * kHalfW;
        else if (c.x < -kHalfW) c.x += 2 * kHalfW;
        if (c.y > kHalfH) c.y -= 2 * kHalfH;
        else if (c.y < -kHalfH) c.y += 2 * kHalfH;
    }
}

struct PairCounter : Behaviour<PairCounter> {
    static inline long calls = 0;  // two per pair event, one to each side
    void OnTriggerEnter2D(Collider2D*) override { ++calls; }
    void OnTriggerExit2D(Collider2D*) override { ++calls; }
};

struct Grid {
    World world;
    Physics2D physics{world};
    std::vector<Transform*> transforms;
    explicit Grid(const std::vector<Circle>& cs) {
        physics.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        world.RegisterScene("broadphase", [&] {
            for (const Circle& c : cs) {
                GameObject* g = NewObject(c.enemy ? "enemy" : "bullet");
                g->layer = c.enemy ? kEnemyLayer : kBulletLayer;
                g->transform().SetPosition({c.x, c.y});
                g->AddComponent<CircleCollider2D>(c.r)->isTrigger = true;
                g->AddComponent<PairCounter>();
                transforms.push_back(&g->transform());
            }
        });
        world.ActivateSceneNow("broadphase");
    }
    void Place(const std::vector<Circle>& cs) {
        for (size_t i = 0; i < cs.size(); ++i) transforms[i]->localPosition = {cs[i].x, cs[i].y, 0};
    }
    void Step() { physics.FixedStep(kDt); }
    long events() const { return PairCounter::calls / 2; }
};

struct Tree {
    b2DynamicTree tree;
    std::vector<int32_t> proxy;   // per circle
    std::vector<int32_t> moved;   // proxies reinserted this step
    std::vector<uint64_t> fresh;  // new candidate pairs of this step
    struct Candidate {
        uint64_t key;
        bool touching;
    };
    std::vector<Candidate> kept, merged;
    const std::vector<Circle>* circles = nullptr;
    long events = 0;
    int32_t querying = 0;

    static b2AABB Box(const Circle& c) {
        b2AABB b;
        b.lowerBound = {c.x - c.r, c.y - c.r};
        b.upperBound = {c.x + c.r, c.y + c.r};
        return b;
    }
    static uint64_t Key(int32_t a, int32_t b) {
        return a < b ? (uint64_t(uint32_t(a)) << 32) | uint32_t(b) : (uint64_t(uint32_t(b)) << 32) | uint32_t(a);
    }
    explicit Tree(const std::vector<Circle>& cs) : circles(&cs) {
        for (size_t i = 0; i < cs.size(); ++i) {
            proxy.push_back(tree.CreateProxy(Box(cs[i]), reinterpret_cast<void*>(i)));
            moved.push_back(proxy.back());
        }
        fresh.reserve(1 << 16);
        kept.reserve(1 << 16);
        merged.reserve(1 << 16);
        Pairs();
    }
    size_t Of(int32_t p) const { return reinterpret_cast<size_t>(tree.GetUserData(p)); }
    // Box2D's filter for our layers: bullets never meet bullets.
    bool Meets(size_t a, size_t b) const { return a != b && ((*circles)[a].enemy || (*circles)[b].enemy); }
    bool QueryCallback(int32_t other) {
        // Both moved: the pair is found from either side; once is enough.
        if (other == querying || (tree.WasMoved(other) && other > querying)) return true;
        if (Meets(Of(querying), Of(other))) fresh.push_back(Key(querying, other));
        return true;
    }
    void Step() {
        const std::vector<Circle>& cs = *circles;
        moved.clear();
        for (size_t i = 0; i < cs.size(); ++i) {
            // The motion, not the jump of a wrap: a teleport stretches no box.
            const b2Vec2 motion{cs[i].vx * kDt, cs[i].vy * kDt};
            if (tree.MoveProxy(proxy[i], Box(cs[i]), motion)) moved.push_back(proxy[i]);
        }
        Pairs();
    }
    void Pairs() {
        const std::vector<Circle>& cs = *circles;
        fresh.clear();
        for (int32_t p : moved) {
            querying = p;
            tree.Query(this, tree.GetFatAABB(p));
        }
        for (int32_t p : moved) tree.ClearMoved(p);
        std::sort(fresh.begin(), fresh.end());
        fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());
        // The kept candidates and the new ones, in key order, each once.
        merged.clear();
        size_t i = 0, j = 0;
        while (i < kept.size() || j < fresh.size()) {
            if (j == fresh.size() || (i < kept.size() && kept[i].key < fresh[j])) merged.push_back(kept[i++]);
            else if (i == kept.size() || fresh[j] < kept[i].key) merged.push_back({fresh[j++], false});
            else merged.push_back(kept[i++]), ++j;
        }
        kept.clear();
        for (const Candidate& c : merged) {
            const int32_t a = static_cast<int32_t>(c.key >> 32), b = static_cast<int32_t>(c.key & 0xFFFFFFFFu);
            if (!b2TestOverlap(tree.GetFatAABB(a), tree.GetFatAABB(b))) {
                if (c.touching) ++events;
                continue;
            }
            const Circle& ca = cs[Of(a)];
            const Circle& cb = cs[Of(b)];
            const float dx = ca.x - cb.x, dy = ca.y - cb.y, r = ca.r + cb.r;
            const bool touching = dx * dx + dy * dy < r * r;
            if (touching != c.touching) ++events;
            kept.push_back({c.key, touching});
        }
    }
};
}  // namespace

int main() {
    Log::SetLevel(LogLevel::Error);
    Log::SetStderr(false);
    std::vector<Circle> circles = Scene();
    Grid grid(circles);
    Tree tree(circles);
    grid.Step();
    PairCounter::calls = 0;
    tree.events = 0;
    double gridUs = 0, treeUs = 0;
    for (int s = 0; s < kSteps; ++s) {
        Move(circles);
        grid.Place(circles);
        const auto t0 = Clock::now();
        grid.Step();
        const auto t1 = Clock::now();
        tree.Step();
        const auto t2 = Clock::now();
        gridUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        treeUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    std::printf("broad phase: %d enemy and %d bullet trigger circles, %d steps\n", kEnemies, kBullets, kSteps);
    std::printf("trigger grid: %.1f us a step (from the transforms to the enter and exit calls), %ld pair events\n",
                gridUs / kSteps, grid.events());
    std::printf("b2DynamicTree: %.1f us a step (from plain positions to the pair events), %ld pair events\n",
                treeUs / kSteps, tree.events);
    std::printf("trigger grid / b2DynamicTree: %.2f\n", gridUs / treeUs);
    return 0;
}
