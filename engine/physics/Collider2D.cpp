#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Collider2D::~Collider2D() {
    // Only reached registered when the whole world goes: no calls then.
    if (link_.physics) link_.physics->Unregister(this, false);
}

void Collider2D::OnEnable() {
    if (auto* p = Physics2D::Current()) p->Register(this);
}

void Collider2D::OnDisable() {
    if (link_.physics) link_.physics->Unregister(this);
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer : 0; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

namespace {
// One walk of the parent chain for the centre, the turn and the scale.
Vector2 CenterOf(const WorldPose& w, Vector2 offset) {
    if (offset.x == 0.0f && offset.y == 0.0f) return w.position;  // most colliders: no turn to work out
    return w.PointOf({offset.x, offset.y, 0});
}
}  // namespace

Vector2 Collider2D::WorldCenter() const { return CenterOf(transform().world(), offset); }

bool CircleCollider2D::CopyFrom(const Component& src) {
    if (typeid(*this) != typeid(CircleCollider2D) || typeid(src) != typeid(CircleCollider2D)) return false;
    *this = static_cast<const CircleCollider2D&>(src);
    return true;
}

bool BoxCollider2D::CopyFrom(const Component& src) {
    if (typeid(*this) != typeid(BoxCollider2D) || typeid(src) != typeid(BoxCollider2D)) return false;
    *this = static_cast<const BoxCollider2D&>(src);
    return true;
}

float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform().lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Vector2 BoxCollider2D::WorldSize() const {
    Vector3 s = transform().lossyScale();
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

Bounds Collider2D::bounds() const {
    const WorldPose w = transform().world();
    const Vector3 s = w.scale;
    Bounds b;
    b.center = CenterOf(w, offset);
    if (shape_ == Shape::Circle) {
        float r = static_cast<const CircleCollider2D*>(this)->radius * std::max(std::fabs(s.x), std::fabs(s.y));
        b.extents = {r, r};
    } else {
        const Vector2 size = static_cast<const BoxCollider2D*>(this)->size;
        Vector2 half = Vector2{std::fabs(size.x * s.x), std::fabs(size.y * s.y)} * 0.5f;
        float a = w.rotation * kDeg2Rad;
        float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
        b.extents = {c * half.x + s * half.y, s * half.x + c * half.y};
    }
    return b;
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    Vector2 center = WorldCenter();
    if (shape_ == Shape::Circle) {
        float r = static_cast<const CircleCollider2D*>(this)->WorldRadius();
        return (p - center).SqrMagnitude() <= r * r;
    }
    Vector2 half = static_cast<const BoxCollider2D*>(this)->WorldSize() * 0.5f;
    Vector2 local = Mathf::Rotate(p - center, -transform().rotation());
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

}  // namespace eng
