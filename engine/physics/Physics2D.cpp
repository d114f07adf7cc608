#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
Physics2D* g_current = nullptr;

// Bodies placed by their transform weigh this much, so that a solid dynamic
// body they run into gives way to them and not the other way round.
constexpr float kDrivenMass = 1.0e4f;
constexpr float kMinExtent = 0.005f;  // Box2D's linear slop: smaller shapes degenerate
constexpr uintptr_t kDynamicFlag = 1;

inline b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 V2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
inline Vector2 Scale2(Vector2 v, Vector3 s) { return {v.x * s.x, v.y * s.y}; }
inline bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * (1.0f + std::fabs(a)); }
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

struct Collect final : b2QueryCallback {
    std::vector<b2Fixture*>* out;
    bool ReportFixture(b2Fixture* f) override {
        out->push_back(f);
        return true;
    }
};
}  // namespace

struct Physics2D::Slot {
    GameObject* obj = nullptr;  // null: free
    b2Body* body = nullptr;
    Rigidbody2D* rb = nullptr;
    std::vector<Collider2D*> colliders;
    Vector2 pos;      // the pose last exchanged with Box2D
    float rot = 0.0f;
    // The body values last applied.
    bool dynamic = false;
    float mass = 0, drag = 0, angularDrag = 0;
    bool freeze = false;
};

// Box2D's callbacks: they only record, never call game code.
class Physics2D::Callbacks final : public b2ContactListener, public b2ContactFilter {
public:
    explicit Callbacks(Physics2D& p) : p_(p) {}
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        if (!(p_.matrix_[a->link_.layer] & (1u << b->link_.layer))) return false;
        // Two bodies placed by their transforms never push each other.
        if (!fa->IsSensor() && !fb->IsSensor() && fa->GetBody()->GetUserData().pointer != kDynamicFlag &&
            fb->GetBody()->GetUserData().pointer != kDynamicFlag)
            return false;
        return true;
    }

private:
    void Record(b2Contact* c, bool begin) {
        if (p_.removing_) return;  // the remover sends its own exits
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        p_.events_.push_back(TriggerEvent{ColliderOf(fa), ColliderOf(fb), begin});
    }
    Physics2D& p_;
};

// ---------------------------------------------------------------- set-up

Physics2D::Physics2D(World& world) : world_(&world) {
    world2d_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    callbacks_ = std::make_unique<Callbacks>(*this);
    world2d_->SetContactListener(callbacks_.get());
    world2d_->SetContactFilter(callbacks_.get());
    std::fill(std::begin(matrix_), std::end(matrix_), LayerMask::kAll);
    if (g_current) Log::Warning("physics: a second physics system replaces the current one");
    g_current = this;
    world.AddSystem(this);
    for (GameObject* g : world.Objects(false))
        for (auto& c : g->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* col = dynamic_cast<Collider2D*>(c.get())) Register(col);
            else if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) Register(rb);
        }
}

Physics2D::~Physics2D() {
    for (auto& s : slots_) {
        for (Collider2D* c : s.colliders) c->link_.Clear();
        if (s.rb) s.rb->link_.Clear();
    }
    removing_ = true;
    world2d_.reset();
    if (World::Current() == world_) world_->RemoveSystem(this);
    if (g_current == this) g_current = nullptr;
}

Physics2D* Physics2D::Current() { return g_current; }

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
    return !(matrix_[ClampLayer(a)] & (1u << ClampLayer(b)));
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) const { return matrix_[ClampLayer(layer)]; }

void Physics2D::RefilterAll() {
    for (auto& s : slots_)
        for (Collider2D* c : s.colliders) c->link_.fixture->Refilter();
}

// ---------------------------------------------------------------- registration

bool Physics2D::IsDynamic(const Slot& s) const {
    return s.rb && s.rb->bodyType == RigidbodyType2D::Dynamic;
}

int Physics2D::SlotFor(GameObject* obj) {
    for (auto& c : obj->components()) {
        if (c->destroyed()) continue;
        if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->link_.physics == this)
            return col->link_.slot;
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->link_.physics == this)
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
    slots_[si].obj = obj;
    return si;
}

void Physics2D::EnsureBody(int si) {
    Slot& s = slots_[si];
    if (s.body) return;
    const Transform& t = s.obj->transform();
    Vector3 p = t.position();
    s.pos = {p.x, p.y};
    s.rot = t.rotation();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = B2(s.pos);
    def.angle = s.rot * kDeg2Rad;
    def.allowSleep = false;  // bodies placed by transforms may move at any time
    def.fixedRotation = true;
    s.body = world2d_->CreateBody(&def);
    s.dynamic = false;
}

void Physics2D::FreeSlotIfEmpty(int si) {
    Slot& s = slots_[si];
    if (!s.colliders.empty() || s.rb) return;
    if (s.body) {
        removing_ = true;
        world2d_->DestroyBody(s.body);
        removing_ = false;
    }
    s.body = nullptr;
    s.obj = nullptr;
    s.dynamic = false;
    freeSlots_.push_back(si);
}

void Physics2D::ApplyMass(int si) {
    Slot& s = slots_[si];
    b2Body* b = s.body;
    bool dyn = IsDynamic(s);
    b->GetUserData().pointer = dyn ? kDynamicFlag : 0;
    if (dyn) {
        const Rigidbody2D& rb = *s.rb;
        b->SetFixedRotation(rb.freezeRotation);
        b->ResetMassData();
        b2MassData md;
        b->GetMassData(&md);
        float m = std::max(rb.mass, 1.0e-4f);
        md.I = md.mass > 0.0f ? md.I * (m / md.mass) : 0.0f;
        md.mass = m;
        b->SetMassData(&md);
        b->SetLinearDamping(std::max(rb.linearDrag, 0.0f));
        b->SetAngularDamping(std::max(rb.angularDrag, 0.0f));
        s.mass = rb.mass;
        s.drag = rb.linearDrag;
        s.angularDrag = rb.angularDrag;
        s.freeze = rb.freezeRotation;
    } else {
        b->SetFixedRotation(true);
        b2MassData md;
        md.mass = kDrivenMass;
        md.center.SetZero();
        md.I = 0.0f;
        b->SetMassData(&md);
        b->SetLinearDamping(0.0f);
        b->SetAngularDamping(0.0f);
        b->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        b->SetAngularVelocity(0.0f);
    }
    if (dyn != s.dynamic) {
        s.dynamic = dyn;
        for (Collider2D* c : s.colliders) c->link_.fixture->Refilter();
    }
}

void Physics2D::Register(Collider2D* c) {
    if (c->link_.physics) return;
    GameObject* g = c->gameObject();
    int si = SlotFor(g);
    EnsureBody(si);
    Slot& s = slots_[si];
    Vector3 scale = g->transform().lossyScale();
    auto& L = c->link_;
    L.physics = this;
    L.slot = si;
    L.offset = c->offset;
    L.size = c->LocalSize();
    L.scale = scale;
    L.trigger = c->isTrigger;
    L.layer = ClampLayer(g->layer);
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fd;
    if (c->shape() == Collider2D::Shape::Circle) {
        FillCircle(circle, L.offset, L.size.x, scale);
        fd.shape = &circle;
    } else {
        FillBox(box, L.offset, L.size, scale);
        fd.shape = &box;
    }
    fd.density = 1.0f;
    fd.friction = 0.4f;
    fd.isSensor = c->isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    L.fixture = s.body->CreateFixture(&fd);
    s.colliders.push_back(c);
    ApplyMass(si);
}

void Physics2D::Unregister(Collider2D* x, bool notify) {
    auto& L = x->link_;
    if (L.physics != this) return;
    const int si = L.slot;
    b2Fixture* fx = L.fixture;
    b2Body* body = slots_[si].body;

    // Who is owed an exit: partners touching now, and pairs whose calls of the
    // last step are still going out.
    struct Exit {
        Collider2D* partner;
        bool toPartner;
        bool toSelf;
    };
    std::vector<Exit> exits;
    if (notify) {
        for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
            b2Contact* ct = ce->contact;
            if (!ct->IsTouching()) continue;
            b2Fixture* fa = ct->GetFixtureA();
            b2Fixture* fb = ct->GetFixtureB();
            if (fa != fx && fb != fx) continue;
            if (!fa->IsSensor() && !fb->IsSensor()) continue;
            exits.push_back({ColliderOf(fa == fx ? fb : fa), true, true});
        }
    }
    for (auto& e : events_) {
        if (e.voided || (e.a != x && e.b != x)) continue;
        e.voided = true;
        if (!notify) continue;
        const bool xIsA = e.a == x;
        Collider2D* p = xIsA ? e.b : e.a;
        const bool sentX = xIsA ? e.sentA : e.sentB;
        const bool sentP = xIsA ? e.sentB : e.sentA;
        if (e.begin) {
            // Only the sides that already heard the enter hear the exit.
            for (auto& ex : exits)
                if (ex.partner == p) {
                    ex.toPartner = sentP;
                    ex.toSelf = sentX;
                }
        } else {
            exits.push_back({p, !sentP, !sentX});
        }
    }

    removing_ = true;
    body->DestroyFixture(fx);
    removing_ = false;
    auto& list = slots_[si].colliders;
    list.erase(std::find(list.begin(), list.end(), x));
    L.Clear();
    if (slots_[si].colliders.empty() && !slots_[si].rb) FreeSlotIfEmpty(si);
    else ApplyMass(si);

    for (auto& ex : exits) {
        if (ex.toPartner) Send(ex.partner, x, false, -1);
        if (ex.toSelf) Send(x, ex.partner, false, -1);
    }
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
    EnsureBody(si);
    Slot& s = slots_[si];
    s.rb = rb;
    rb->link_.physics = this;
    rb->link_.slot = si;
    ApplyMass(si);
    if (IsDynamic(s)) {
        s.body->SetLinearVelocity(B2(rb->velocity_));
        s.body->SetAngularVelocity(rb->angularVelocity_ * kDeg2Rad);
    }
}

void Physics2D::Unregister(Rigidbody2D* rb) {
    if (rb->link_.physics != this) return;
    int si = rb->link_.slot;
    Slot& s = slots_[si];
    if (IsDynamic(s)) {
        rb->velocity_ = V2(s.body->GetLinearVelocity());
        rb->angularVelocity_ = s.body->GetAngularVelocity() * kRad2Deg;
    }
    s.rb = nullptr;
    rb->link_.Clear();
    if (s.colliders.empty()) FreeSlotIfEmpty(si);
    else ApplyMass(si);
}

b2Body* Physics2D::BodyOf(const Rigidbody2D* rb) const {
    return rb->link_.physics == this ? slots_[rb->link_.slot].body : nullptr;
}
b2Body* Physics2D::BodyOf(const Collider2D* c) const {
    return c->link_.physics == this ? slots_[c->link_.slot].body : nullptr;
}

// ---------------------------------------------------------------- stepping

void Physics2D::UpdateFixture(Collider2D* c, Vector3 scale) {
    auto& L = c->link_;
    Vector2 size = c->LocalSize();
    const int layer = ClampLayer(c->gameObject()->layer);
    bool shapeChanged = !(L.offset == c->offset) || !(L.size == size) || !(L.scale == scale);
    if (shapeChanged) {
        L.offset = c->offset;
        L.size = size;
        L.scale = scale;
        b2Shape* sh = L.fixture->GetShape();
        if (c->shape() == Collider2D::Shape::Circle)
            FillCircle(*static_cast<b2CircleShape*>(sh), L.offset, L.size.x, scale);
        else
            FillBox(*static_cast<b2PolygonShape*>(sh), L.offset, L.size, scale);
        // Refreshes the broad-phase boxes now rather than after the step.
        b2Body* b = L.fixture->GetBody();
        b->SetTransform(b->GetPosition(), b->GetAngle());
        ApplyMass(L.slot);
    }
    if (L.trigger != c->isTrigger) {
        L.trigger = c->isTrigger;
        L.fixture->SetSensor(L.trigger);
    }
    if (L.layer != layer) {
        L.layer = layer;
        L.fixture->Refilter();
    }
}

void Physics2D::PreStep(float dt) {
    const size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        if (!s.body) continue;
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
        Vector3 p3 = t.position();
        float r = t.rotation();
        if (!Near(p3.x, s.pos.x) || !Near(p3.y, s.pos.y) || !Near(r, s.rot)) {
            s.pos = {p3.x, p3.y};
            s.rot = r;
            s.body->SetTransform(B2(s.pos), r * kDeg2Rad);
        }
        if (dyn) {
            if (dt > 0.0f && (rb->force_.x != 0.0f || rb->force_.y != 0.0f)) {
                s.body->ApplyForceToCenter(B2(rb->force_), true);
                rb->force_ = {};
            }
        } else if (rb) {
            rb->force_ = {};
        }
        if (!s.colliders.empty()) {
            Vector3 scale = t.lossyScale();
            for (Collider2D* c : s.colliders) {
                const auto& L = c->link_;
                if (!(L.scale == scale) || !(L.offset == c->offset) || !(L.size == c->LocalSize()) ||
                    L.trigger != c->isTrigger || L.layer != c->gameObject()->layer)
                    UpdateFixture(c, scale);
            }
        }
    }
}

void Physics2D::PostStep() {
    const size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        if (!s.body) continue;
        if (!s.dynamic) {
            // A solid dynamic body may have nudged it: it stays where its transform is.
            if (s.body->GetLinearVelocity().LengthSquared() > 0.0f) {
                s.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
                s.body->SetTransform(B2(s.pos), s.rot * kDeg2Rad);
            }
            continue;
        }
        Transform& t = s.obj->transform();
        Vector2 p = V2(s.body->GetPosition());
        float z = t.localPosition.z;
        if (t.parentObject()) z = t.position().z;
        t.SetPosition({p.x, p.y, z});
        s.pos = p;
        if (!s.freeze) {
            s.rot = s.body->GetAngle() * kRad2Deg;
            t.SetRotation(s.rot);
        }
    }
}

void Physics2D::SyncTransforms() { PreStep(0.0f); }

void Physics2D::FixedStep(float dt) {
    PreStep(dt);
    world2d_->Step(dt, kVelocityIterations, kPositionIterations);
    PostStep();
    Dispatch();
}

void Physics2D::Dispatch() {
    if (events_.empty()) return;
    for (size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].voided) continue;
        events_[i].sentA = true;
        Send(events_[i].a, events_[i].b, events_[i].begin, static_cast<int>(i));
        if (events_[i].voided) continue;
        events_[i].sentB = true;
        Send(events_[i].b, events_[i].a, events_[i].begin, static_cast<int>(i));
    }
    events_.clear();
}

void Physics2D::Send(Collider2D* self, Collider2D* other, bool enter, int eventIndex) {
    GameObject* g = self->gameObject();
    if (!g || g->destroyed() || !g->activeInHierarchy()) return;
    const auto& comps = g->components();
    for (size_t k = 0; k < comps.size(); ++k) {
        Component* c = comps[k].get();
        if (c->destroyed()) continue;
        if (enter) c->OnTriggerEnter2D(other);
        else c->OnTriggerExit2D(other);
        if (g->destroyed() || !g->activeInHierarchy()) return;
        // The enter was taken back by a removal that already sent the exit.
        if (enter && eventIndex >= 0 && events_[static_cast<size_t>(eventIndex)].voided) return;
    }
}

// ---------------------------------------------------------------- queries

void Physics2D::Overlap(const b2Shape& shape, const b2Transform& xf, uint32_t mask,
                        std::vector<Collider2D*>& out) {
    out.clear();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    candidates_.clear();
    Collect cb;
    cb.out = &candidates_;
    world2d_->QueryAABB(&cb, box);
    for (b2Fixture* f : candidates_) {
        Collider2D* c = ColliderOf(f);
        if (!(mask & (1u << c->link_.layer))) continue;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out.push_back(c);
    }
}

void Physics2D::Cast(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance,
                     uint32_t mask, std::vector<RaycastHit2D>& out) {
    out.clear();
    Vector2 dir = direction.Normalized();
    if (dir.x == 0.0f && dir.y == 0.0f) distance = 0.0f;
    distance = std::clamp(distance, 0.0f, kMaxDistance);
    b2Transform xf(B2(origin), b2Rot(angle * kDeg2Rad));
    b2Vec2 move = B2(dir * distance);
    b2AABB a, b;
    shape.ComputeAABB(&a, xf, 0);
    b.lowerBound = a.lowerBound + move;
    b.upperBound = a.upperBound + move;
    a.Combine(b);
    candidates_.clear();
    Collect cb;
    cb.out = &candidates_;
    world2d_->QueryAABB(&cb, a);
    b2DistanceProxy proxyB;
    proxyB.Set(&shape, 0);
    for (b2Fixture* f : candidates_) {
        Collider2D* c = ColliderOf(f);
        if (!(mask & (1u << c->link_.layer))) continue;
        const b2Transform& fxf = f->GetBody()->GetTransform();
        RaycastHit2D hit;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, fxf)) {
            b2DistanceInput in;
            in.proxyA.Set(f->GetShape(), 0);
            in.proxyB = proxyB;
            in.transformA = fxf;
            in.transformB = xf;
            in.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput o;
            b2Distance(&o, &cache, &in);
            hit.collider = c;
            hit.point = V2(o.pointA);
            hit.normal = -dir;
        } else if (distance > 0.0f) {
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), 0);
            in.proxyB = proxyB;
            in.transformA = fxf;
            in.transformB = xf;
            in.translationB = move;
            b2ShapeCastOutput o;
            if (!b2ShapeCast(&o, &in) || o.lambda > 1.0f) continue;
            hit.collider = c;
            hit.fraction = o.lambda;
            hit.distance = o.lambda * distance;
            hit.point = V2(o.point);
            hit.normal = V2(o.normal);
        } else {
            continue;
        }
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
}

void Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask,
                                 std::vector<Collider2D*>& out) {
    b2CircleShape s;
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
    if (auto* p = Current()) p->OverlapCircleAll(center, radius, layerMask, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  uint32_t layerMask) {
    std::vector<Collider2D*> out;
    auto* p = Current();
    if (!p) return out;
    b2PolygonShape s;
    FillBox(s, {}, size, Vector3::one());
    b2Transform xf(B2(center), b2Rot(angle * kDeg2Rad));
    p->Overlap(s, xf, layerMask, out);
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    RaycastHit2D best;
    auto* p = Current();
    Vector2 dir = direction.Normalized();
    if (!p || (dir.x == 0.0f && dir.y == 0.0f)) return best;
    distance = std::clamp(distance, 0.0f, kMaxDistance);
    b2Vec2 p1 = B2(origin), p2 = B2(origin + dir * distance);
    b2AABB box;
    box.lowerBound = b2Min(p1, p2);
    box.upperBound = b2Max(p1, p2);
    p->candidates_.clear();
    Collect cb;
    cb.out = &p->candidates_;
    p->world2d_->QueryAABB(&cb, box);
    float bestFraction = 2.0f;
    for (b2Fixture* f : p->candidates_) {
        Collider2D* c = ColliderOf(f);
        if (!(layerMask & (1u << c->link_.layer))) continue;
        if (f->TestPoint(p1)) {
            if (bestFraction > 0.0f) {
                bestFraction = 0.0f;
                best = RaycastHit2D{c, origin, -dir, 0.0f, 0.0f};
            }
            continue;
        }
        if (distance <= 0.0f) continue;
        b2RayCastInput in;
        in.p1 = p1;
        in.p2 = p2;
        in.maxFraction = 1.0f;
        b2RayCastOutput o;
        if (f->RayCast(&o, in, 0) && o.fraction < bestFraction) {
            bestFraction = o.fraction;
            best = RaycastHit2D{c, origin + dir * (o.fraction * distance), V2(o.normal),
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
    p->Cast(s, origin, angle, direction, distance, layerMask, out);
    return out;
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                uint32_t layerMask) {
    auto all = BoxCastAll(origin, size, angle, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace eng
