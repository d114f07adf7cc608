#pragma once
// A rigid body that nothing collides with solidly (its colliders are all
// triggers), moved without Box2D: Box2D would give it an island of its own
// each step, with a sine and a cosine, only to do the sums below. They are
// Box2D's own, in its order, so such a body moves bit for bit as a
// fixture-less b2Body would; the member names follow b2Body's.
// measured: heavy frame 276 → 263 µs, enemies frame 42.4–43.3 → 30.9–32.0 µs, against every such body in Box2D (medians of 7 A/B runs)
#include <box2d/b2_math.h>

class b2Body;

namespace eng {

class FreeBody {
public:
    // A fresh body, as Box2D creates one: kinematic, awake, at rest.
    void Reset(b2Vec2 position, float angle);

    void SetTransform(b2Vec2 position, float angle) {
        p_ = position;
        a_ = angle;
    }
    b2Vec2 GetPosition() const { return p_; }
    float GetAngle() const { return a_; }

    void SetLinearVelocity(b2Vec2 v) {
        if (b2Dot(v, v) > 0.0f) SetAwake(true);
        v_ = v;
    }
    b2Vec2 GetLinearVelocity() const { return v_; }
    void SetAngularVelocity(float w) {
        if (w * w > 0.0f) SetAwake(true);
        w_ = w;
    }
    float GetAngularVelocity() const { return w_; }

    void ApplyForceToCenter(b2Vec2 force, bool wake);
    void SetAwake(bool awake);
    bool IsAwake() const { return awake_; }

    // What ApplyMass sets on a b2Body: its type, mass, damping and whether it turns.
    void SetDynamic(bool dynamic);
    void SetFixedRotation(bool fixed);
    void SetMass(float mass);
    void SetDamping(float linear, float angular) {
        linearDamping_ = linear;
        angularDamping_ = angular;
    }

    // One step of h seconds in a world of the given gravity, as Box2D solves
    // a body alone in its island, then its forces cleared.
    void Step(float h, b2Vec2 gravity);

    // Carries on the motion of a b2Body that is being dropped (its sleep clock starts over).
    void TakeFrom(const b2Body& body);

private:
    b2Vec2 p_{0.0f, 0.0f};
    float a_ = 0.0f;
    b2Vec2 v_{0.0f, 0.0f};
    float w_ = 0.0f;
    b2Vec2 force_{0.0f, 0.0f};
    float mass_ = 0.0f, invMass_ = 0.0f;
    float linearDamping_ = 0.0f, angularDamping_ = 0.0f;
    float sleepTime_ = 0.0f;
    bool awake_ = true;
    bool dynamic_ = false;
    bool fixedRotation_ = true;
};

}  // namespace eng
