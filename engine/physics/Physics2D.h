#pragma once
// The 2D physics of a world: one Box2D world with zero gravity for what pushes
// and is pushed, our own broad phase for every collider (BroadPhaseGrid), the
// layer collision matrix, the trigger calls (TriggerPairs) and the queries.
//
// Only objects that need Box2D have a body there: solid colliders with a
// Rigidbody2D give a dynamic or kinematic body (dynamic ones are written back
// to their transform after each step and may sleep at rest), and solid
// colliders on objects without one get a kinematic body placed from their
// transform, so dynamic bodies run into them. Trigger colliders never enter
// Box2D: a Rigidbody2D whose colliders are all triggers touches nothing there,
// and moves as a FreeBody, by Box2D's sums without Box2D. Every collider,
// with a body or without, sits in a uniform grid rebuilt after each step from
// its transform; the overlapping pairs with a trigger among them, compared
// with the last step's, give the enter and exit calls, which go out after the
// step. A collider that is disabled or whose object is deactivated or
// destroyed sends exit to its partners at once, so the partner sees a live
// collider. Casts and overlap queries read the same grid.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FreeBody.h"
#include "engine/physics/IndexSet.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerPairs.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;
struct b2Transform;
struct b2AABB;

namespace eng {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;  // of the cast's distance
    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

class Physics2D : public EngineSystem {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kMaxDistance = 1.0e4f;

    // Registers with the world, and picks up the colliders and bodies already
    // enabled in it. Destroy it before the world.
    explicit Physics2D(World& world);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static Physics2D* Current();

    // ---- layers (all pairs collide until told otherwise)
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // The layers that layer `layer` touches.
    uint32_t GetLayerCollisionMask(int layer) const;

    // ---- queries over the current world, under a layer mask; triggers count.
    // Bodies are where the last fixed step left them (SyncTransforms moves them
    // to their transforms now).
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = LayerMask::kAll);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  uint32_t layerMask = LayerMask::kAll);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = LayerMask::kAll);
    // A ray starting inside a collider hits it at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxDistance,
                                uint32_t layerMask = LayerMask::kAll);
    // Casts move a shape from origin along direction; colliders it overlaps at
    // the start are hit at distance 0. All-hits results are sorted by distance.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = kMaxDistance, uint32_t layerMask = LayerMask::kAll);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = kMaxDistance,
                                                   uint32_t layerMask = LayerMask::kAll);
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = kMaxDistance, uint32_t layerMask = LayerMask::kAll);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle,
                                                Vector2 direction, float distance = kMaxDistance,
                                                uint32_t layerMask = LayerMask::kAll);
    // Out-parameter forms that reuse the caller's vector.
    void OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask, std::vector<Collider2D*>& out);
    void CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                       uint32_t layerMask, std::vector<RaycastHit2D>& out);

    // Places every body that follows its transform, and every dynamic body
    // whose transform was moved, where its transform is now.
    void SyncTransforms();

    // ---- the frame
    void FixedStep(float dt) override;

    // ---- used by the components
    void Register(Collider2D* c);
    void Unregister(Collider2D* c, bool notify = true);
    void Register(Rigidbody2D* rb);
    void Unregister(Rigidbody2D* rb);
    b2Body* BodyOf(const Rigidbody2D* rb) const;
    b2Body* BodyOf(const Collider2D* c) const;
    // The motion of a rigid body whose colliders are all triggers (it has no Box2D body).
    FreeBody* FreeBodyOf(const Rigidbody2D* rb);

    // ---- inspection (tests, benchmarks)
    b2World& box2d() { return *world2d_; }
    size_t BodyCount() const;
    size_t ColliderCount() const;

    // Side of a grid cell, in world units.
    static constexpr float kCellSize = BroadPhaseGrid::kCellSize;

private:
    struct Slot;
    struct Proxy;
    // What the pair pass reads of a proxy, packed apart from its shapes.
    // measured: within the noise: trigger grid 298 → 304 µs a step, pair test on the proxies (medians of 14)
    struct Hot {
        float x0, y0, x1, y1;  // the box
        float cx, cy, r;       // a circle's world centre and radius
        int slot;
        int layer;
        uint32_t stamp;  // the last query that listed it
        bool trigger;
        bool circle;
        bool live;
    };
    class Filter;
    friend class Filter;

    int SlotFor(GameObject* obj);
    void UpdateBody(int slot);
    void FreeSlotIfEmpty(int slot);
    void ApplyMass(int slot);
    static void ApplyBox2dMass(b2Body& b, const Rigidbody2D* rb, bool dynamic);
    static void ApplyFreeMass(FreeBody& f, const Rigidbody2D& rb, bool dynamic);
    void StartFreeBody(int slot);
    bool IsDynamic(const Slot& s) const;
    bool NeedsBody(const Slot& s) const;
    void AddFixture(Collider2D* c);
    void RemoveFixture(Collider2D* c);
    void UpdateProxy(uint32_t proxy);
    void PreStep(float dt);
    void PostStep(float dt);
    void RebuildGrid();
    void FindPairs();
    void TestPair(uint32_t a, uint32_t b);
    static Collider2D* ColliderAt(const void* self, uint32_t proxy);
    // The live proxies whose boxes may meet `box` on the layers of `mask`, each once.
    void Candidates(const b2AABB& box, uint32_t mask);
    void Cast(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance,
              uint32_t mask, std::vector<RaycastHit2D>& out);
    void Overlap(const b2Shape& shape, const b2Transform& xf, uint32_t mask, std::vector<Collider2D*>& out);
    void SortByDistance(std::vector<RaycastHit2D>& hits);
    void RefilterAll();

    World* world_;
    std::unique_ptr<b2World> world2d_;
    std::unique_ptr<Filter> filter_;
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::vector<Proxy> proxies_;
    std::vector<Hot> hot_;
    std::vector<uint32_t> freeProxies_;
    IndexSet liveProxies_;
    std::vector<uint32_t> live_;  // scratch: the live proxies of a grid build
    IndexSet bodySlots_;  // slots with a Box2D body
    std::vector<uint32_t> fresh_;  // proxies made since the last grid build
    BroadPhaseGrid grid_;
    TriggerPairs triggers_{&Physics2D::ColliderAt, this};
    uint32_t query_ = 0;
    std::vector<uint32_t> candidates_;
    std::vector<std::pair<float, uint32_t>> hitOrder_;  // scratch of SortByDistance
    std::vector<RaycastHit2D> hitScratch_;
    uint32_t matrix_[LayerMask::kLayerCount];
};

}  // namespace eng
