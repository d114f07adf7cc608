#pragma once
// A 2D rigid body. Dynamic bodies are moved by Box2D (velocity, forces, drag;
// one whose colliders are all triggers by the same sums without it, see
// FreeBody) and written back to their transform after each fixed step; kinematic ones
// are moved by their transform (or by a velocity set on them) and push
// dynamic bodies without being pushed.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic };
enum class ForceMode2D { Force, Impulse };

namespace detail {
// A copy starts unregistered, with no force pending.
struct BodyLink {
    Physics2D* physics = nullptr;
    int slot = -1;
    BodyLink() = default;
    BodyLink(const BodyLink&) {}
    // An assigned body keeps its own registration.
    BodyLink& operator=(const BodyLink&) { return *this; }
    void Clear() {
        physics = nullptr;
        slot = -1;
    }
};
}  // namespace detail

class Rigidbody2D : public Behaviour<Rigidbody2D> {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float linearDrag = 0.0f;   // Box2D linear damping
    float angularDrag = 0.05f; // Box2D angular damping
    bool freezeRotation = false;

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // The body's position as the physics has it (the transform's otherwise).
    Vector2 position() const;
    // Whether the physics moves it now: false unregistered, and once it has
    // rested long enough to sleep (until it is moved, pushed or set going).
    bool IsAwake() const;

    // A continuous force, summed until the next fixed step and applied there.
    // Added outside the fixed steps it counts for the frame's share of a step,
    // so a force added every frame moves a body alike at any frame rate.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Changes the velocity at once by impulse / mass.
    void AddImpulse(Vector2 impulse);
    // The force summed for the next fixed step.
    Vector2 pendingForce() const { return force_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    detail::BodyLink link_;
    Vector2 force_;
    Vector2 velocity_;         // kept while unregistered, and for kinematic bodies
    float angularVelocity_ = 0.0f;
};

}  // namespace eng
