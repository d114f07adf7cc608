#pragma once
// A benchmark's plain side: Box2D bodies standing for objects of ours slot by
// slot, a dynamic sensor circle each. At each of our fixed steps a slot's body
// is placed where its object of ours was, at its size then. While the slot is
// empty the body is out of the world, as ours is out of our grid; a slot that
// holds another flight of ours leaves and comes in again, so the contacts of
// one flight never run on into the next.
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace bench {

// One of ours at a fixed step.
struct CircleAt {
    eng::Vector2 at;
    float radius = 0;
    uint64_t flight = 0;  // which flight of ours the slot holds
    bool live = false;
    // A circle of ours now; none, or one out of play, is an empty slot.
    static CircleAt Of(const eng::CircleCollider2D* c, uint64_t flight) {
        if (!c || !c->isActiveAndEnabled()) return {{}, 0, flight, false};
        return {c->WorldCenter(), c->WorldRadius(), flight, true};
    }
};

class SensorSlots {
public:
    // What a contact listener may read and mark of a body's slot.
    struct Slot {
        b2Body* body = nullptr;
        uint64_t flight = 0;
        bool in = false;      // in the world
        bool marked = false;  // for the listener; cleared at each new flight
    };

    SensorSlots(b2World& world, uint16_t category, uint16_t mask) : world_(world), category_(category), mask_(mask) {}
    SensorSlots(const SensorSlots&) = delete;
    SensorSlots& operator=(const SensorSlots&) = delete;

    // Outside the timing: bodies for the first `n` slots.
    void Grow(size_t n) {
        while (slots_.size() < n) {
            slots_.push_back(std::make_unique<Slot>());
            Slot& s = *slots_.back();
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.allowSleep = false;
            def.fixedRotation = true;
            def.enabled = false;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
            s.body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.1f;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1.0f;
            fd.isSensor = true;
            fd.filter.categoryBits = category_;
            fd.filter.maskBits = mask_;
            s.body->CreateFixture(&fd);
        }
    }
    // The timed part: each slot's body where its object was (Grow first).
    void Place(const std::vector<CircleAt>& at) {
        for (size_t i = 0; i < at.size(); ++i) {
            Slot& s = *slots_[i];
            const CircleAt& c = at[i];
            if (s.in && (!c.live || c.flight != s.flight)) Leave(s);
            if (!c.live) continue;
            if (c.flight != s.flight) s.flight = c.flight, s.marked = false;
            b2Shape* shape = s.body->GetFixtureList()->GetShape();
            if (shape->m_radius != c.radius) shape->m_radius = c.radius;
            s.body->SetTransform(b2Vec2(c.at.x, c.at.y), 0);
            if (!s.in) s.body->SetEnabled(true), s.in = true;
        }
    }
    // Whether the contacts ending now end because a body left the world.
    bool leaving() const { return leaving_; }
    size_t size() const { return slots_.size(); }
    static Slot& Of(b2Fixture* f) { return *reinterpret_cast<Slot*>(f->GetBody()->GetUserData().pointer); }
    // Whether a contact Box2D finds touching is one our pair test does not:
    // two circles that do not overlap but lie within Box2D's touching
    // tolerance (ten epsilon) of each other. Ours needs them to overlap.
    static bool Grazing(b2Contact* c) {
        const b2Vec2 d = c->GetFixtureA()->GetBody()->GetPosition() - c->GetFixtureB()->GetBody()->GetPosition();
        const float r = c->GetFixtureA()->GetShape()->m_radius + c->GetFixtureB()->GetShape()->m_radius;
        return d.x * d.x + d.y * d.y >= r * r;
    }

private:
    void Leave(Slot& s) {
        leaving_ = true;
        s.body->SetEnabled(false);  // its contacts end here
        leaving_ = false;
        s.in = false;
    }
    b2World& world_;
    uint16_t category_, mask_;
    std::vector<std::unique_ptr<Slot>> slots_;  // held in place: the bodies point at them
    bool leaving_ = false;
};

}  // namespace bench
