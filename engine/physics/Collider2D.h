#pragma once
// Circle and box colliders. A collider takes part in the physics while it is
// enabled and its object is active; its size follows the object's scale. With
// isTrigger set it reports enter and exit to every component of both objects
// (OnTriggerEnter2D / OnTriggerExit2D) instead of pushing bodies apart.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"

class b2Fixture;

namespace eng {

class GameObject;
class Physics2D;
class Rigidbody2D;

namespace detail {
// Where a collider sits in the physics system. A copy starts unregistered, so
// clones and pool copies register on their own.
struct ColliderLink {
    Physics2D* physics = nullptr;
    int slot = -1;
    int proxy = -1;
    b2Fixture* fixture = nullptr;  // solid colliders only
    // The values the fixture was built from, to notice changes before a step.
    Vector2 offset;
    Vector2 size;
    Vector3 scale;
    bool trigger = false;
    int layer = 0;
    ColliderLink() = default;
    ColliderLink(const ColliderLink&) {}
    // An assigned collider keeps its own registration.
    ColliderLink& operator=(const ColliderLink&) { return *this; }
    void Clear() {
        physics = nullptr;
        slot = -1;
        proxy = -1;
        fixture = nullptr;
    }
};
}  // namespace detail

class Collider2D : public Component {
public:
    enum class Shape { Circle, Box };

    Vector2 offset;
    bool isTrigger = false;

    ~Collider2D() override;

    Shape shape() const { return shape_; }
    int layer() const;
    // The world box around the collider, from its transform now.
    Bounds bounds() const;
    // The dynamic or kinematic body on the same object, if any.
    Rigidbody2D* attachedRigidbody() const;
    // Whether a world point lies inside the collider (from its transform now).
    bool OverlapPoint(Vector2 p) const;
    Vector2 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider2D(Shape s) : shape_(s) {}
    Collider2D(const Collider2D&) = default;
    // Circle: (radius, radius); box: the size; before scaling.
    inline Vector2 LocalSize() const;

private:
    friend class Physics2D;
    Shape shape_;
    detail::ColliderLink link_;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    CircleCollider2D() : Collider2D(Shape::Circle) {}
    explicit CircleCollider2D(float r) : Collider2D(Shape::Circle), radius(r) {}
    // The radius in world units: scaled by the larger of the scale's x and y.
    float WorldRadius() const;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
    bool CopyFrom(const Component& src) override;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    BoxCollider2D() : Collider2D(Shape::Box) {}
    explicit BoxCollider2D(Vector2 s) : Collider2D(Shape::Box), size(s) {}
    // The size in world units.
    Vector2 WorldSize() const;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
    bool CopyFrom(const Component& src) override;
};

// Read by the physics for every collider at every step: no virtual call.
Vector2 Collider2D::LocalSize() const {
    if (shape_ == Shape::Circle) {
        const float r = static_cast<const CircleCollider2D*>(this)->radius;
        return {r, r};
    }
    return static_cast<const BoxCollider2D*>(this)->size;
}

}  // namespace eng
