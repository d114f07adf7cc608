#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"

namespace eng {

// Reads through the accessors, so a copy of a simulated body starts at its present speed, not at
// the last one stored.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Behaviour<Rigidbody2D>(o),
      bodyType(o.bodyType),
      mass(o.mass),
      linearDrag(o.linearDrag),
      angularDrag(o.angularDrag),
      freezeRotation(o.freezeRotation),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    if (link_.physics) link_.physics->Unregister(this);
}

void Rigidbody2D::OnEnable() {
    if (auto* p = Physics2D::Current()) p->Register(this);
}

void Rigidbody2D::OnDisable() {
    if (link_.physics) link_.physics->Unregister(this);
}

namespace {
// Calls fn with what moves a registered body, Box2D's body or its FreeBody
// (only a dynamic one's, if `dynamicOnly`); false when there is none.
template <class Fn>
bool WithBody(const Rigidbody2D& rb, const detail::BodyLink& link, bool dynamicOnly, Fn&& fn) {
    if (!link.physics || (dynamicOnly && rb.bodyType != RigidbodyType2D::Dynamic)) return false;
    if (b2Body* b = link.physics->BodyOf(&rb)) fn(*b);
    else if (FreeBody* f = link.physics->FreeBodyOf(&rb)) fn(*f);
    else return false;
    return true;
}
}  // namespace

Vector2 Rigidbody2D::velocity() const {
    Vector2 v = velocity_;
    WithBody(*this, link_, true, [&](auto& b) { v = {b.GetLinearVelocity().x, b.GetLinearVelocity().y}; });
    return v;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    WithBody(*this, link_, true, [&](auto& b) { b.SetLinearVelocity({v.x, v.y}); });
}

float Rigidbody2D::angularVelocity() const {
    float w = angularVelocity_;
    WithBody(*this, link_, true, [&](auto& b) { w = b.GetAngularVelocity() * kRad2Deg; });
    return w;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    WithBody(*this, link_, true, [&](auto& b) { b.SetAngularVelocity(degreesPerSecond * kDeg2Rad); });
}

Vector2 Rigidbody2D::position() const {
    Vector2 p;
    if (WithBody(*this, link_, false, [&](auto& b) { p = {b.GetPosition().x, b.GetPosition().y}; })) return p;
    return gameObject() ? Vector2(transform().position()) : Vector2{};
}

bool Rigidbody2D::IsAwake() const {
    bool awake = false;
    WithBody(*this, link_, false, [&](auto& b) { awake = b.IsAwake(); });
    return awake;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        AddImpulse(force);
        return;
    }
    if (bodyType != RigidbodyType2D::Dynamic) return;
    // Inside a fixed step deltaTime is the step, so the weight is 1 there.
    float weight = 1.0f;
    // With a 0.02 s step, a 0.01 s frame weighs 0.5, so a force of 10 adds 5.
    if (World* w = World::Current(); w && w->fixedDeltaTime() > 0.0f)
        weight = w->deltaTime() / w->fixedDeltaTime();
    force_ += force * weight;
}

// An impulse of 6 on mass 2 adds 3 to the velocity; the floor on mass prevents division by zero.
void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (bodyType != RigidbodyType2D::Dynamic) return;
    // By the mass as it is now, even if the body takes a changed mass only at the next step.
    SetVelocity(velocity() + impulse / (mass > 1e-4f ? mass : 1e-4f));
}

}  // namespace eng
