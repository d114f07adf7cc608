#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleOverlap.h"
#include "engine/core/Log.h"

// Box2D times the phases of every island it solves for its profile, with a
// clock read per mark: seven an island, and each of our rigid bodies is an
// island of its own. Nothing here reads the profile, so the timers read no
// clock: these take the place of the shared library's own (it calls them
// through its symbol table). Linked statically, Box2D would meet these as
// duplicates and fail to build, never silently.
// measured: heavy frame 580 → 556 µs (medians of 8 A/B runs)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace eng {
namespace {
Physics2D* g_current = nullptr;

constexpr float kMinExtent = 0.005f;  // Box2D's linear slop: smaller shapes degenerate

inline b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 V2(b2Vec2 v) { return {v.x, v.y}; }
inline Vector2 Scale2(Vector2 v, Vector3 s) { return {v.x * s.x, v.y * s.y}; }
// The tolerance grows with a: about 0.00001 near zero and about 0.001 at 100. PreStep uses it to
// tell a moved transform from mere rounding.
inline bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(a)); }
// An invalid layer becomes 0, not the nearest valid one: both -1 and 32 give 0. Shifts by a layer
// and lookups in matrix_ rely on this range.
inline int ClampLayer(int l) { return l < 0 || l >= LayerMask::kLayerCount ? 0 : l; }

void FillCircle(b2CircleShape& s, Vector2 offset, float radius, Vector3 scale) {
    s.m_p = B2(Scale2(offset, scale));
    s.m_radius = std::max(radius * std::max(std::fabs(scale.x), std::fabs(scale.y)), kMinExtent);
}
void FillBox(b2PolygonShape& s, Vector2 offset, Vector2 size, Vector3 scale) {
    float hx = std::max(std::fabs(size.x * scale.x) * 0.5f, kMinExtent);
    float hy = std::max(std::fabs(size.y * scale.y) * 0.5f, kMinExtent);
    s.SetAsBox(hx, hy, B2(Scale2(offset, scale)), 0.0f);
}
}  // namespace

struct Physics2D::Slot {
    GameObject* obj = nullptr;  // null: free
    b2Body* body = nullptr;     // solid colliders to be run into, with their rigid body if any
    Rigidbody2D* rb = nullptr;
    FreeBody free;              // the rigid body's motion while it has no Box2D body
    std::vector<Collider2D*> colliders;
    // PreStep compares the transform with this pose. A difference means something besides the
    // physics step moved the object, and the body is then put where the transform is.
    Vector2 pos;  // the pose last exchanged with Box2D
    float rot = 0.0f;
    // The body values last applied.
    bool dynamic = false;
    bool kinematic = false;
    // These are the component's own values, not the clamped ones given to Box2D. A mass of 0 thus
    // compares equal at the next PreStep instead of being applied again every step.
    float mass = 0, drag = 0, angularDrag = 0;
    bool freeze = false;
};

namespace {
// Calls fn with what moves the slot's body: Box2D's body, or else its FreeBody
// (the two share the calls used here).
template <class S, class Fn>
void WithBody(S& s, Fn&& fn) {
    if (s.body) fn(*s.body);
    else fn(s.free);
}
}  // namespace

// A collider as the broad phase and the queries see it. Its slot, layer and
// trigger flag are in its packed copy (Hot).
struct alignas(64) Physics2D::Proxy {
    // What a grid build reads of a circle's proxy, in its first line.
    // measured: with the object kept here and the collider's size read without a virtual call: grid build 70 → 65 µs a step in the heavy frame (medians of 5 A/B runs)
    b2CircleShape circleShape;
    b2Transform xf;  // the object's pose; a centred circle's turn is not kept, as it moves nothing
    Collider2D* c = nullptr;  // null: free
    const GameObject* obj = nullptr;  // the collider's, read without reading the collider
    float xfDegrees = 0.0f;  // the turn xf.q was made from (NaN: none yet)
    bool circle = true;
    b2PolygonShape boxShape;
    const b2Shape& shape() const {
        return circle ? static_cast<const b2Shape&>(circleShape) : static_cast<const b2Shape&>(boxShape);
    }
    b2Vec2 center() const { return b2Mul(xf, circle ? circleShape.m_p : boxShape.m_centroid); }
};

// Box2D only sees solid colliders; the matrix decides which of them meet.
class Physics2D::Filter final : public b2ContactFilter {
public:
    explicit Filter(Physics2D& p) : p_(p) {}
    // The layer comes from the link, not from the object, so a changed layer counts once
    // UpdateProxy has copied it and asked for a refilter. Reading one row is enough because
    // IgnoreLayerCollision writes both.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const auto* a = reinterpret_cast<const Collider2D*>(fa->GetUserData().pointer);
        const auto* b = reinterpret_cast<const Collider2D*>(fb->GetUserData().pointer);
        return (p_.matrix_[a->link_.layer] & (1u << b->link_.layer)) != 0;
    }

private:
    Physics2D& p_;
};

// ---------------------------------------------------------------- set-up

Physics2D::Physics2D(World& world) : world_(&world) {
    // The Box2D world has no gravity, so bodies move by their velocities, the forces handed over
    // in PreStep and contacts.
    world2d_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    filter_ = std::make_unique<Filter>(*this);
    world2d_->SetContactFilter(filter_.get());
    std::fill(std::begin(matrix_), std::end(matrix_), LayerMask::kAll);
    if (g_current) Log::Warning("physics: a second physics system replaces the current one");
    g_current = this;
    world.AddSystem(this);
    // Components enabled before this system was made are picked up here. Register returns at once
    // for one that is already linked to a system, so meeting a component twice does no harm.
    for (GameObject* g : world.Objects(false))
        for (auto& c : g->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* col = ComponentCast<Collider2D>(c.get())) Register(col);
            else if (auto* rb = ComponentCast<Rigidbody2D>(c.get())) Register(rb);
        }
}

Physics2D::~Physics2D() {
    // Components may outlive the system, so their links are cleared before the bodies and fixtures
    // they refer to are freed. The Box2D world is then destroyed while filter_, which it points
    // to, still exists.
    for (auto& s : slots_) {
        for (Collider2D* c : s.colliders) c->link_.Clear();
        if (s.rb) s.rb->link_.Clear();
    }
    world2d_.reset();
    // The world may have gone or been replaced by now, so world_ is used only if it is still the
    // current one.
    if (World::Current() == world_) world_->RemoveSystem(this);
    if (g_current == this) g_current = nullptr;
}

Physics2D* Physics2D::Current() { return g_current; }

Collider2D* Physics2D::ColliderAt(const void* self, uint32_t proxy) {
    return static_cast<const Physics2D*>(self)->proxies_[proxy].c;
}

size_t Physics2D::BodyCount() const { return static_cast<size_t>(world2d_->GetBodyCount()); }
size_t Physics2D::ColliderCount() const {
    size_t n = 0;
    for (auto& s : slots_) n += s.colliders.size();
    return n;
}

// ---------------------------------------------------------------- layers

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) {
        Log::Error("physics: no layer pair " + std::to_string(a) + "/" + std::to_string(b));
        return;
    }
    // Both rows are written to keep the matrix symmetric, since the contact filter and TestPair
    // look at one side only. Refiltering makes Box2D judge its existing contacts again; trigger
    // pairs follow at the next FindPairs, where a pair that is now ignored is no longer found and
    // so exits.
    if (ignore) {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    } else {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    }
    RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
    // Out-of-range layers are answered as layer 0, without the error that IgnoreLayerCollision
    // logs: asking for 40 and 2 gives the answer for 0 and 2.
    return !(matrix_[ClampLayer(a)] & (1u << ClampLayer(b)));
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) const { return matrix_[ClampLayer(layer)]; }

void Physics2D::RefilterAll() {
    for (auto& s : slots_)
        for (Collider2D* c : s.colliders)
            if (c->link_.fixture) c->link_.fixture->Refilter();
}

// ---------------------------------------------------------------- registration

bool Physics2D::IsDynamic(const Slot& s) const {
    return s.rb && s.rb->bodyType == RigidbodyType2D::Dynamic;
}

bool Physics2D::NeedsBody(const Slot& s) const {
    for (Collider2D* c : s.colliders)
        if (c->link_.fixture || !c->isTrigger) return true;
    return false;
}

// Finds the object's slot through any of its live components already linked to this system. The
// component being registered is not linked yet and is passed over, so the first part of an object
// falls through and takes a recycled or new slot.
int Physics2D::SlotFor(GameObject* obj) {
    for (auto& c : obj->components()) {
        if (c->destroyed()) continue;
        if (auto* col = ComponentCast<Collider2D>(c.get()); col && col->link_.physics == this)
            return col->link_.slot;
        if (auto* rb = ComponentCast<Rigidbody2D>(c.get()); rb && rb->link_.physics == this)
            return rb->link_.slot;
    }
    int si;
    if (!freeSlots_.empty()) {
        si = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        si = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    // The slot is still empty at this point; the caller has to add its collider or rigid body.
    slots_[si].obj = obj;
    return si;
}

// Starts the slot's rigid body moving without Box2D, where its transform is.
void Physics2D::StartFreeBody(int si) {
    Slot& s = slots_[si];
    const Transform& t = s.obj->transform();
    const Vector3 p = t.position();
    s.pos = {p.x, p.y};
    s.rot = t.rotation();
    s.free.Reset(B2(s.pos), s.rot * kDeg2Rad);
    s.dynamic = false;
    s.kinematic = true;
}

// Makes, keeps or drops the slot's Box2D body as its parts ask. A rigid body
// without one moves as its FreeBody; the motion passes between the two as the
// slot's colliders turn solid or all triggers (the sleep clock starts over).
void Physics2D::UpdateBody(int si) {
    Slot& s = slots_[si];
    if (!NeedsBody(s)) {
        if (s.body) {
            if (s.rb) s.free.TakeFrom(*s.body);
            world2d_->DestroyBody(s.body);
            s.body = nullptr;
        }
        bodySlots_.Set(static_cast<size_t>(si), s.rb != nullptr);
        if (s.rb) ApplyMass(si);
        return;
    }
    if (!s.body) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        if (s.rb) {
            def.position = s.free.GetPosition();
            def.angle = s.free.GetAngle();
        } else {
            const Transform& t = s.obj->transform();
            Vector3 p = t.position();
            s.pos = {p.x, p.y};
            s.rot = t.rotation();
            def.position = B2(s.pos);
            def.angle = s.rot * kDeg2Rad;
        }
        def.fixedRotation = true;
        s.body = world2d_->CreateBody(&def);
        bodySlots_.Set(static_cast<size_t>(si), true);
        s.dynamic = false;
        s.kinematic = true;
        if (s.rb) {
            ApplyMass(si);
            s.body->SetLinearVelocity(s.free.GetLinearVelocity());
            s.body->SetAngularVelocity(s.free.GetAngularVelocity());
            s.body->SetAwake(s.free.IsAwake());
            return;
        }
    }
    ApplyMass(si);
}

// Does nothing while a collider or rigid body still uses the slot. Otherwise the number goes back
// to the free list, so no link may hold it any longer; both Unregister functions clear the link
// first.
void Physics2D::FreeSlotIfEmpty(int si) {
    Slot& s = slots_[si];
    if (!s.colliders.empty() || s.rb) return;
    if (s.body) world2d_->DestroyBody(s.body);
    s.body = nullptr;
    bodySlots_.Set(static_cast<size_t>(si), false);
    s.obj = nullptr;
    s.dynamic = false;
    freeSlots_.push_back(si);
}

void Physics2D::ApplyMass(int si) {
    Slot& s = slots_[si];
    if (!s.body && !s.rb) return;
    const bool dyn = IsDynamic(s);
    if (s.body) ApplyBox2dMass(*s.body, s.rb, dyn);
    else ApplyFreeMass(s.free, *s.rb, dyn);
    if (dyn) {
        const Rigidbody2D& rb = *s.rb;
        s.mass = rb.mass;
        s.drag = rb.linearDrag;
        s.angularDrag = rb.angularDrag;
        s.freeze = rb.freezeRotation;
    }
    s.dynamic = dyn;
    s.kinematic = !dyn;
}

void Physics2D::ApplyBox2dMass(b2Body& b, const Rigidbody2D* rb, bool dyn) {
    if (dyn) {
        if (b.GetType() != b2_dynamicBody) b.SetType(b2_dynamicBody);
        b.SetFixedRotation(rb->freezeRotation);
        b.ResetMassData();
        b2MassData md;
        b.GetMassData(&md);
        float m = std::max(rb->mass, 1.0e-4f);
        md.I = md.mass > 0.0f ? md.I * (m / md.mass) : 0.0f;
        md.mass = m;
        b.SetMassData(&md);
        b.SetLinearDamping(std::max(rb->linearDrag, 0.0f));
        b.SetAngularDamping(std::max(rb->angularDrag, 0.0f));
    } else {
        // Placed by its transform: pushes dynamic bodies, is never pushed.
        if (b.GetType() != b2_kinematicBody) b.SetType(b2_kinematicBody);
        b.SetFixedRotation(true);
        b.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        b.SetAngularVelocity(0.0f);
    }
}

// The same steps for a body without fixtures, as they act on a b2Body.
void Physics2D::ApplyFreeMass(FreeBody& f, const Rigidbody2D& rb, bool dyn) {
    f.SetDynamic(dyn);
    if (dyn) {
        f.SetFixedRotation(rb.freezeRotation);
        f.SetMass(std::max(rb.mass, 1.0e-4f));
        f.SetDamping(std::max(rb.linearDrag, 0.0f), std::max(rb.angularDrag, 0.0f));
    } else {
        f.SetFixedRotation(true);
        f.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        f.SetAngularVelocity(0.0f);
    }
}

// Needs a body in the slot and a filled proxy shape, so UpdateBody and the shape come first. Box2D
// keeps its own copy of the shape, which is why UpdateProxy has to refresh it later. The density
// of 1 only sets proportions; ApplyMass rescales the total.
void Physics2D::AddFixture(Collider2D* c) {
    auto& L = c->link_;
    Slot& s = slots_[L.slot];
    const Proxy& p = proxies_[static_cast<size_t>(L.proxy)];
    b2FixtureDef fd;
    fd.shape = &p.shape();
    fd.density = 1.0f;
    fd.friction = 0.4f;
    // The contact filter turns this pointer back into the collider, so the fixture must be removed
    // before the collider goes away.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    L.fixture = s.body->CreateFixture(&fd);
}

// Has to run before the body is destroyed: Box2D frees a body's fixtures along with it, and the
// link would be left pointing to a freed one.
void Physics2D::RemoveFixture(Collider2D* c) {
    auto& L = c->link_;
    if (!L.fixture) return;
    L.fixture->GetBody()->DestroyFixture(L.fixture);
    L.fixture = nullptr;
}

void Physics2D::Register(Collider2D* c) {
    if (c->link_.physics) return;
    GameObject* g = c->gameObject();
    int si = SlotFor(g);
    Vector3 scale = g->transform().lossyScale();
    auto& L = c->link_;
    L.physics = this;
    L.slot = si;
    L.offset = c->offset;
    L.size = c->LocalSize();
    L.scale = scale;
    L.trigger = c->isTrigger;
    L.layer = ClampLayer(g->layer);
    uint32_t pi;
    if (!freeProxies_.empty()) {
        pi = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        pi = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
        hot_.emplace_back();
    }
    L.proxy = static_cast<int>(pi);
    Proxy& p = proxies_[pi];
    p.c = c;
    p.obj = g;
    p.xfDegrees = std::numeric_limits<float>::quiet_NaN();
    liveProxies_.Set(pi, true);
    p.circle = c->shape() == Collider2D::Shape::Circle;
    if (p.circle) FillCircle(p.circleShape, L.offset, L.size.x, scale);
    else FillBox(p.boxShape, L.offset, L.size, scale);
    UpdateProxy(pi);
    fresh_.push_back(pi);
    slots_[si].colliders.push_back(c);
    UpdateBody(si);
    if (!c->isTrigger) {
        AddFixture(c);
        ApplyMass(si);
    }
}

void Physics2D::Unregister(Collider2D* x, bool notify) {
    auto& L = x->link_;
    if (L.physics != this) return;
    const int si = L.slot;
    const uint32_t pi = static_cast<uint32_t>(L.proxy);

    TriggerPairs::Exits exits;
    triggers_.Leave(pi, x, notify, exits);

    RemoveFixture(x);
    Proxy& p = proxies_[pi];
    p.c = nullptr;
    p.obj = nullptr;
    liveProxies_.Set(pi, false);
    hot_[pi].live = false;
    freeProxies_.push_back(pi);
    auto& list = slots_[si].colliders;
    list.erase(std::find(list.begin(), list.end(), x));
    L.Clear();
    if (slots_[si].colliders.empty() && !slots_[si].rb) {
        FreeSlotIfEmpty(si);
    } else {
        UpdateBody(si);
    }

    triggers_.SendExits(x, exits);
}

void Physics2D::Register(Rigidbody2D* rb) {
    if (rb->link_.physics) return;
    GameObject* g = rb->gameObject();
    int si = SlotFor(g);
    if (slots_[si].rb) {
        Log::Warning("physics: '" + g->name + "' has a second rigid body; it is ignored");
        FreeSlotIfEmpty(si);
        return;
    }
    Slot& s = slots_[si];
    s.rb = rb;
    rb->link_.physics = this;
    rb->link_.slot = si;
    if (!s.body) StartFreeBody(si);
    UpdateBody(si);
    if (IsDynamic(s)) {
        WithBody(s, [&](auto& b) {
            b.SetLinearVelocity(B2(rb->velocity_));
            b.SetAngularVelocity(rb->angularVelocity_ * kDeg2Rad);
            b.SetAwake(true);
        });
    }
}

void Physics2D::Unregister(Rigidbody2D* rb) {
    if (rb->link_.physics != this) return;
    int si = rb->link_.slot;
    Slot& s = slots_[si];
    if (IsDynamic(s)) {
        WithBody(s, [&](auto& b) {
            rb->velocity_ = V2(b.GetLinearVelocity());
            rb->angularVelocity_ = b.GetAngularVelocity() * kRad2Deg;
        });
    }
    s.rb = nullptr;
    rb->link_.Clear();
    if (s.colliders.empty()) FreeSlotIfEmpty(si);
    else UpdateBody(si);
}

b2Body* Physics2D::BodyOf(const Rigidbody2D* rb) const {
    return rb->link_.physics == this ? slots_[rb->link_.slot].body : nullptr;
}
b2Body* Physics2D::BodyOf(const Collider2D* c) const {
    return c->link_.physics == this ? slots_[c->link_.slot].body : nullptr;
}
FreeBody* Physics2D::FreeBodyOf(const Rigidbody2D* rb) {
    if (rb->link_.physics != this) return nullptr;
    Slot& s = slots_[rb->link_.slot];
    return s.body ? nullptr : &s.free;
}

// ---------------------------------------------------------------- stepping

// Brings a proxy to its collider and transform as they are now.
// measured: no gain: the collider read only after a setter of its shape or
// trigger flag was called, grid build 45 → 44 µs a step in the heavy frame
// (medians of 2 interleaved runs, its own clock); not worth the setters
// counted, not tried: in the heavy frame about half the colliders keep their
// cells from step to step (units 84%, enemy rounds 71%, player bullets 26%),
// but their cells must be worked out to know it, and the build order and the
// units' sort are needed all the same: a grid kept between steps would save
// the few µs of listing them
// measured: no gain: what the shapes were made from kept in the proxy, so that
// a step reads of the collider only its offset, trigger flag and size, laid
// out in one line: grid build 43.6 → 44.3 µs a step; a circle's shape made
// afresh and compared instead, 44.6 → 42.7, within the noise of a change
// that size (medians of 3, its own clock)
void Physics2D::UpdateProxy(uint32_t i) {
    Proxy& p = proxies_[i];
    Collider2D* c = p.c;
    auto& L = c->link_;
    const WorldPose w = p.obj->transform().world();
    const Vector2 size = c->LocalSize();
    const Vector3 scale = w.scale;
    if (!(L.offset == c->offset) || !(L.size == size) || !(L.scale == scale)) {
        L.offset = c->offset;
        L.size = size;
        L.scale = scale;
        if (p.circle) FillCircle(p.circleShape, L.offset, L.size.x, scale);
        else FillBox(p.boxShape, L.offset, L.size, scale);
        if (L.fixture) {
            // The fixture's shape is Box2D's copy: refresh it and the mass.
            b2Shape* sh = L.fixture->GetShape();
            if (p.circle) *static_cast<b2CircleShape*>(sh) = p.circleShape;
            else *static_cast<b2PolygonShape*>(sh) = p.boxShape;
            b2Body* b = L.fixture->GetBody();
            b->SetTransform(b->GetPosition(), b->GetAngle());
            ApplyMass(L.slot);
        }
    }
    const int layer = ClampLayer(p.obj->layer);
    if (L.layer != layer) {
        L.layer = layer;
        if (L.fixture) L.fixture->Refilter();
    }
    if (L.trigger != c->isTrigger) {
        L.trigger = c->isTrigger;
        // A solid collider is run into through Box2D; a trigger is ours alone.
        if (L.trigger) RemoveFixture(c);
        UpdateBody(L.slot);
        if (!L.trigger && !L.fixture) {
            AddFixture(c);
            ApplyMass(L.slot);
        }
    }
    Hot& h = hot_[i];
    // A centred circle's turn moves nothing, so it is not kept (homing rounds
    // turn every step); most others keep their turn from step to step. Either
    // way, no sine.
    // measured: the grid build 48 → 44 µs a step in the heavy frame, about 300 turns a step left out (medians of 3 interleaved runs, its own clock)
    const bool centred = p.circle && p.circleShape.m_p.x == 0.0f && p.circleShape.m_p.y == 0.0f;
    b2Rot q = p.xf.q;
    if (!centred && std::bit_cast<uint32_t>(w.rotation) != std::bit_cast<uint32_t>(p.xfDegrees)) {
        q.Set(w.rotation * kDeg2Rad);
        p.xfDegrees = w.rotation;
    }
    // The box from the pose in hand rather than read back from the proxy: a
    // read of what was just written, across two of the writes, waits for both.
    // measured: the grid build 60 → 45 µs a step in the heavy frame (medians of 4 interleaved runs, its own clock)
    const b2Transform xf(b2Vec2(w.position.x, w.position.y), q);
    p.xf = xf;
    b2AABB box;
    if (p.circle) {
        b2Vec2 ctr = b2Mul(xf, p.circleShape.m_p);
        float r = p.circleShape.m_radius;
        box.lowerBound = {ctr.x - r, ctr.y - r};
        box.upperBound = {ctr.x + r, ctr.y + r};
        h.cx = ctr.x;
        h.cy = ctr.y;
        h.r = r;
    } else {
        p.boxShape.ComputeAABB(&box, xf, 0);
    }
    h.x0 = box.lowerBound.x;
    h.y0 = box.lowerBound.y;
    h.x1 = box.upperBound.x;
    h.y1 = box.upperBound.y;
    h.slot = L.slot;
    h.layer = layer;
    h.trigger = L.trigger;
    h.circle = p.circle;
    h.live = true;
}

void Physics2D::PreStep(float dt) {
    bodySlots_.ForEach([&](uint32_t i) {
        Slot& s = slots_[i];
        Rigidbody2D* rb = s.rb;
        const bool dyn = IsDynamic(s);
        if (dyn != s.dynamic ||
            (rb && dyn &&
             (rb->mass != s.mass || rb->linearDrag != s.drag || rb->angularDrag != s.angularDrag ||
              rb->freezeRotation != s.freeze)))
            ApplyMass(static_cast<int>(i));
        Transform& t = s.obj->transform();
        if (rb && !dyn && dt > 0.0f) {
            // A kinematic body with a velocity moves its transform.
            if (rb->velocity_.x != 0.0f || rb->velocity_.y != 0.0f) {
                Vector3 p = t.position();
                t.SetPosition({p.x + rb->velocity_.x * dt, p.y + rb->velocity_.y * dt, p.z});
            }
            if (rb->angularVelocity_ != 0.0f) t.SetRotation(t.rotation() + rb->angularVelocity_ * dt);
        }
        const WorldPose w = t.world();
        const Vector3 p3 = w.position;
        const float r = w.rotation;
        if (!Near(p3.x, s.pos.x) || !Near(p3.y, s.pos.y) || !Near(r, s.rot)) {
            s.pos = {p3.x, p3.y};
            s.rot = r;
            WithBody(s, [&](auto& b) {
                b.SetTransform(B2(s.pos), r * kDeg2Rad);
                b.SetAwake(true);  // a teleported sleeper must meet what it lands on
            });
        }
        if (dyn) {
            if (dt > 0.0f && (rb->force_.x != 0.0f || rb->force_.y != 0.0f)) {
                WithBody(s, [&](auto& b) { b.ApplyForceToCenter(B2(rb->force_), true); });
                rb->force_ = {};
            }
        } else if (rb) {
            rb->force_ = {};
        }
    });
}

// Steps the bodies Box2D does not hold, then writes every moving body back to its transform.
void Physics2D::PostStep(float dt) {
    const b2Vec2 gravity = world2d_->GetGravity();
    bodySlots_.ForEach([&](uint32_t i) {
        Slot& s = slots_[i];
        if (!s.body) s.free.Step(dt, gravity);
        if (!s.dynamic) return;
        WithBody(s, [&](const auto& b) {
            if (!b.IsAwake()) return;
            Transform& t = s.obj->transform();
            Vector2 p = V2(b.GetPosition());
            float z = t.localPosition.z;
            if (t.parentObject()) z = t.position().z;
            t.SetPosition({p.x, p.y, z});
            s.pos = p;
            if (!s.freeze) {
                s.rot = b.GetAngle() * kRad2Deg;
                t.SetRotation(s.rot);
            }
        });
    });
}


// Every live proxy brought up to date, then listed under each cell its box
// covers.
void Physics2D::RebuildGrid() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Proxy, boxShape) <= 64, "a circle's proxy is read in one line");
#pragma GCC diagnostic pop
    fresh_.clear();
    live_.clear();
    liveProxies_.ForEach([&](uint32_t i) { live_.push_back(i); });
    const size_t count = live_.size();
    grid_.Begin();
    // Proxies, colliders and objects are scattered: fetch each a few proxies
    // ahead of the one it is read for.
    // measured: within the noise: heavy frame 590 → 616 µs, physics step 737 → 781 µs without them (medians of 14)
    // measured: no gain: proxies 20 ahead; the collider's lines fetched by three fixed fetches, not a loop
    constexpr size_t kProxyAhead = 12, kColliderAhead = 8;
    for (size_t k = 0; k < count; ++k) {
        if (k + kProxyAhead < count) __builtin_prefetch(&proxies_[live_[k + kProxyAhead]]);
        if (k + kColliderAhead < count) {
            // A proxy's update reads its collider from the offset to a
            // kind's size, and of its object the layer and the transform.
            const Proxy& ahead = proxies_[live_[k + kColliderAhead]];
            const char* first = reinterpret_cast<const char*>(&ahead.c->offset);
            const char* last = reinterpret_cast<const char*>(ahead.c) + sizeof(Collider2D) + sizeof(Vector2) - 1;
            for (const char* at = first; at < last; at += 64) __builtin_prefetch(at);
            __builtin_prefetch(last);
            __builtin_prefetch(&ahead.obj->layer);
            __builtin_prefetch(reinterpret_cast<const char*>(&ahead.obj->transform()) + 47);  // to its parent link
        }
        const uint32_t i = live_[k];
        UpdateProxy(i);
        const Hot& h = hot_[i];
        grid_.Place(i, h.x0, h.y0, h.x1, h.y1, h.layer);
    }
    grid_.Finish(matrix_);
}

// measured: within the noise: the tests before the shapes in one branch, pair pass 18.8 → 17.9 µs a step (medians of 3, its own clock)
void Physics2D::TestPair(uint32_t a, uint32_t b) {
    const Hot& ha = hot_[a];
    const Hot& hb = hot_[b];
    if (ha.x0 > hb.x1 || hb.x0 > ha.x1 || ha.y0 > hb.y1 || hb.y0 > ha.y1) return;
    if (ha.slot == hb.slot || (!ha.trigger && !hb.trigger)) return;
    if (!(matrix_[ha.layer] & (1u << hb.layer))) return;
    if (ha.circle && hb.circle) {
        const float dx = ha.cx - hb.cx, dy = ha.cy - hb.cy, r = ha.r + hb.r;
        if (dx * dx + dy * dy >= r * r) return;
    } else if (!b2TestOverlap(&proxies_[a].shape(), 0, &proxies_[b].shape(), 0, proxies_[a].xf, proxies_[b].xf)) {
        return;
    }
    triggers_.Touching(a, b);
}

// The touching pairs now, against the last step's.
void Physics2D::FindPairs() {
    triggers_.BeginPass();
    grid_.ForEachPair(matrix_, liveProxies_, [this](uint32_t a, uint32_t b) { TestPair(a, b); });
    triggers_.EndPass(proxies_.size());
}

// Makes bodies and queries see the transforms as they are now, without letting time pass. Pairs
// are not compared, so no trigger call goes out until the next fixed step.
void Physics2D::SyncTransforms() {
    PreStep(0.0f);
    RebuildGrid();
}

void Physics2D::FixedStep(float dt) {
    PreStep(dt);
    world2d_->Step(dt, kVelocityIterations, kPositionIterations);
    PostStep(dt);
    RebuildGrid();
    FindPairs();
    triggers_.Dispatch();
}

// ---------------------------------------------------------------- queries

void Physics2D::Candidates(const b2AABB& box, uint32_t mask) {
    candidates_.clear();
    if (++query_ == 0) {  // the stamps wrapped: start them over
        for (Hot& h : hot_) h.stamp = 0;
        query_ = 1;
    }
    auto take = [&](uint32_t i) {
        // The packed copy: a query reads no proxy it does not list.
        Hot& h = hot_[i];
        if (!h.live || h.stamp == query_ || !(mask & (1u << h.layer)) || !(h.x0 <= box.upperBound.x) ||
            !(box.lowerBound.x <= h.x1) || !(h.y0 <= box.upperBound.y) || !(box.lowerBound.y <= h.y1))
            return;
        h.stamp = query_;
        candidates_.push_back(i);
    };
    const int64_t x0 = BroadPhaseGrid::CellOf(box.lowerBound.x), x1 = BroadPhaseGrid::CellOf(box.upperBound.x);
    const int64_t y0 = BroadPhaseGrid::CellOf(box.lowerBound.y), y1 = BroadPhaseGrid::CellOf(box.upperBound.y);
    const double cells = static_cast<double>(x1 - x0 + 1) * static_cast<double>(y1 - y0 + 1);
    if (cells > static_cast<double>(liveProxies_.count()) + 16.0) {
        // A box larger than the crowd: looking at each collider is cheaper.
        liveProxies_.ForEach(take);
        return;
    }
    grid_.ForEachInCells(x0, y0, x1, y1, mask, take);
    // Proxies made or resized since the grid was built, and the large ones.
    for (uint32_t i : fresh_) take(i);
    for (uint32_t i : grid_.big()) take(i);
}

void Physics2D::Overlap(const b2Shape& shape, const b2Transform& xf, uint32_t mask,
                        std::vector<Collider2D*>& out) {
    out.clear();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    Candidates(box, mask);
    const auto* circle = shape.m_type == b2Shape::e_circle ? static_cast<const b2CircleShape*>(&shape) : nullptr;
    const b2Vec2 at = circle ? b2Mul(xf, circle->m_p) : b2Vec2(0.0f, 0.0f);
    for (uint32_t i : candidates_) {
        // A circle's centre and radius are in the packed copy the search just
        // read: only a hit or a box reads the proxy.
        const Hot& h = hot_[i];
        const bool hit = circle && h.circle
                             ? CirclesOverlap(at, circle->m_radius, {h.cx, h.cy}, h.r)
                             : b2TestOverlap(&shape, 0, &proxies_[i].shape(), 0, xf, proxies_[i].xf);
        if (hit) out.push_back(proxies_[i].c);
    }
}

void Physics2D::Cast(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance,
                     uint32_t mask, std::vector<RaycastHit2D>& out) {
    out.clear();
    Vector2 dir = direction.Normalized();
    const bool still = dir.x == 0.0f && dir.y == 0.0f;
    if (still) distance = 0.0f;
    distance = std::clamp(distance, 0.0f, kMaxDistance);
    b2Transform xf(B2(origin), b2Rot(angle * kDeg2Rad));
    b2Vec2 move = B2(dir * distance);
    b2AABB a, b;
    shape.ComputeAABB(&a, xf, 0);
    b.lowerBound = a.lowerBound + move;
    b.upperBound = a.upperBound + move;
    a.Combine(b);
    Candidates(a, mask);
    b2DistanceProxy proxyB;
    proxyB.Set(&shape, 0);
    for (uint32_t i : candidates_) {
        const Proxy& p = proxies_[i];
        RaycastHit2D hit;
        if (b2TestOverlap(&shape, 0, &p.shape(), 0, xf, p.xf)) {
            b2DistanceInput in;
            in.proxyA.Set(&p.shape(), 0);
            in.proxyB = proxyB;
            in.transformA = p.xf;
            in.transformB = xf;
            in.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput o;
            b2Distance(&o, &cache, &in);
            hit.collider = p.c;
            hit.point = V2(o.pointA);
            if (still) {
                // No direction to face: the normal points from the collider's centre to the cast's.
                Vector2 away = origin - V2(p.center());
                hit.normal = away.SqrMagnitude() > 1e-12f ? away.Normalized() : Vector2{0, 1};
            } else {
                hit.normal = -dir;
            }
        } else if (distance > 0.0f) {
            b2ShapeCastInput in;
            in.proxyA.Set(&p.shape(), 0);
            in.proxyB = proxyB;
            in.transformA = p.xf;
            in.transformB = xf;
            in.translationB = move;
            b2ShapeCastOutput o;
            if (!b2ShapeCast(&o, &in) || o.lambda > 1.0f) continue;
            hit.collider = p.c;
            hit.fraction = o.lambda;
            hit.distance = o.lambda * distance;
            hit.point = V2(o.point);
            hit.normal = V2(o.normal);
        } else {
            continue;
        }
        out.push_back(hit);
    }
    SortByDistance(out);
}

// Nearest first, ties in the order found: the order a stable sort gives,
// without the scratch buffer the library's stable sort allocates per call.
void Physics2D::SortByDistance(std::vector<RaycastHit2D>& hits) {
    if (hits.size() < 2) return;
    hitOrder_.clear();
    for (size_t i = 0; i < hits.size(); ++i) hitOrder_.push_back({hits[i].distance, static_cast<uint32_t>(i)});
    std::sort(hitOrder_.begin(), hitOrder_.end());
    hitScratch_.assign(hits.begin(), hits.end());
    for (size_t k = 0; k < hitOrder_.size(); ++k) hits[k] = hitScratch_[hitOrder_[k].second];
}

void Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask,
                                 std::vector<Collider2D*>& out) {
    b2CircleShape s;
    // A zero or negative radius becomes the smallest circle, so it works like a point query.
    s.m_radius = std::max(radius, kMinExtent);
    b2Transform xf(B2(center), b2Rot(0.0f));
    Overlap(s, xf, layerMask, out);
}

void Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                              uint32_t layerMask, std::vector<RaycastHit2D>& out) {
    b2CircleShape s;
    s.m_radius = std::max(radius, kMinExtent);
    Cast(s, origin, 0.0f, direction, distance, layerMask, out);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    // The static forms ask the current system and give an empty result when there is none.
    if (auto* p = Current()) p->OverlapCircleAll(center, radius, layerMask, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    // Whichever hit was listed first, not the nearest one.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  uint32_t layerMask) {
    std::vector<Collider2D*> out;
    auto* p = Current();
    if (!p) return out;
    b2PolygonShape s;
    // The size is already in world units, hence the scale of one, and FillBox halves it. The angle
    // goes into the transform.
    FillBox(s, {}, size, Vector3::one());
    b2Transform xf(B2(center), b2Rot(angle * kDeg2Rad));
    p->Overlap(s, xf, layerMask, out);
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    RaycastHit2D best;
    auto* p = Current();
    Vector2 dir = direction.Normalized();
    // Unlike the casts with a shape, a ray without direction hits nothing, even if it starts
    // inside a collider.
    if (!p || (dir.x == 0.0f && dir.y == 0.0f)) return best;
    distance = std::clamp(distance, 0.0f, kMaxDistance);
    b2Vec2 p1 = B2(origin), p2 = B2(origin + dir * distance);
    b2AABB box;
    box.lowerBound = b2Min(p1, p2);
    box.upperBound = b2Max(p1, p2);
    p->Candidates(box, layerMask);
    // Real fractions end at 1, so any first hit beats this.
    float bestFraction = 2.0f;
    for (uint32_t i : p->candidates_) {
        const Proxy& px = p->proxies_[i];
        if (px.shape().TestPoint(px.xf, p1)) {
            // Starting inside a collider is a hit at distance 0. The first such collider stays,
            // since no fraction is below 0.
            if (bestFraction > 0.0f) {
                bestFraction = 0.0f;
                best = RaycastHit2D{px.c, origin, -dir, 0.0f, 0.0f};
            }
            continue;
        }
        if (distance <= 0.0f) continue;
        b2RayCastInput in;
        in.p1 = p1;
        in.p2 = p2;
        in.maxFraction = 1.0f;
        b2RayCastOutput o;
        // The strict comparison keeps the earlier candidate on a tie. A fraction of 0.25 on a ray
        // of length 20 means a distance of 5.
        if (px.shape().RayCast(&o, in, px.xf, 0) && o.fraction < bestFraction) {
            bestFraction = o.fraction;
            best = RaycastHit2D{px.c, origin + dir * (o.fraction * distance), V2(o.normal),
                                o.fraction * distance, o.fraction};
        }
    }
    return best;
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    if (auto* p = Current()) p->CircleCastAll(origin, radius, direction, distance, layerMask, out);
    return out;
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t layerMask) {
    auto all = CircleCastAll(origin, radius, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    auto* p = Current();
    if (!p) return out;
    b2PolygonShape s;
    FillBox(s, {}, size, Vector3::one());
    // The angle turns only the box; the direction is given in world space and is not turned with
    // it.
    p->Cast(s, origin, angle, direction, distance, layerMask, out);
    return out;
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                uint32_t layerMask) {
    auto all = BoxCastAll(origin, size, angle, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace eng
