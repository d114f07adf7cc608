/*
 * Ties circle and box colliders to the physics system and answers geometric questions about them
 * in world space. Enabling registers the collider with the current physics and disabling takes it
 * out again. Centre, size, bounds and point tests are worked out from the transform at each call,
 * so they follow the object without any cached state.
 */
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

// Goes to the physics held in the link, not to whichever one is current by now.
void Collider2D::OnDisable() {
    if (link_.physics) link_.physics->Unregister(this);
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer : 0; }

// Looks on the collider's own object only; a body on a parent is not found.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

namespace {
// A collider's centre on its object's world pose.
Vector2 CenterOf(const WorldPose& w, Vector2 offset) {
    if (offset.x == 0.0f && offset.y == 0.0f) return w.position;  // most colliders: no turn to work out
    return w.PointOf({offset.x, offset.y, 0});
}

// A circle's radius and a box's size at a world scale.
float RadiusAt(float radius, Vector3 s) { return radius * std::max(std::fabs(s.x), std::fabs(s.y)); }
// Absolute values keep a mirrored object's size positive: size (2, 1) at scale (-3, 2) gives (6,
// 2).
Vector2 SizeAt(Vector2 size, Vector3 s) { return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)}; }
}  // namespace

Vector2 Collider2D::WorldCenter() const { return CenterOf(transform().world(), offset); }

bool CircleCollider2D::CopyFrom(const Component& src) {
    // Both types must match exactly, since assigning to or from a derived class would copy only
    // the circle part. False tells the caller that nothing was copied.
    if (typeid(*this) != typeid(CircleCollider2D) || typeid(src) != typeid(CircleCollider2D)) return false;
    *this = static_cast<const CircleCollider2D&>(src);
    return true;
}

bool BoxCollider2D::CopyFrom(const Component& src) {
    if (typeid(*this) != typeid(BoxCollider2D) || typeid(src) != typeid(BoxCollider2D)) return false;
    *this = static_cast<const BoxCollider2D&>(src);
    return true;
}

// A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale (2,
// -3) gives 1.5.
float CircleCollider2D::WorldRadius() const { return RadiusAt(radius, transform().lossyScale()); }

Vector2 BoxCollider2D::WorldSize() const { return SizeAt(size, transform().lossyScale()); }

Bounds Collider2D::bounds() const {
    const WorldPose w = transform().world();  // one walk of the parent chain for all of it
    Bounds b;
    b.center = CenterOf(w, offset);
    // shape_ decides the cast, so it must agree with the real class; whatever is not a circle is
    // read as a box.
    if (shape_ == Shape::Circle) {
        float r = RadiusAt(static_cast<const CircleCollider2D*>(this)->radius, w.scale);
        b.extents = {r, r};
    } else {
        Vector2 half = SizeAt(static_cast<const BoxCollider2D*>(this)->size, w.scale) * 0.5f;
        float a = w.rotation * kDeg2Rad;
        float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
        // The upright box around the turned one: half size (2, 1) at 90 degrees gives about (1,
        // 2).
        b.extents = {c * half.x + s * half.y, s * half.x + c * half.y};
    }
    return b;
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    Vector2 center = WorldCenter();
    if (shape_ == Shape::Circle) {
        float r = static_cast<const CircleCollider2D*>(this)->WorldRadius();
        // Comparing squares saves the root; a point exactly on the edge counts as inside, for
        // boxes too.
        return (p - center).SqrMagnitude() <= r * r;
    }
    Vector2 half = static_cast<const BoxCollider2D*>(this)->WorldSize() * 0.5f;
    // Turning the point back by the box's rotation allows a plain per-axis test. For a 4 by 2 box
    // at 90 degrees, a point 1.5 above the centre lands 1.5 along the long axis, within its half
    // of 2.
    Vector2 local = Mathf::Rotate(p - center, -transform().rotation());
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

}  // namespace eng
