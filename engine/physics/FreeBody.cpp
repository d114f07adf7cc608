/*
 * Moves one body by semi-implicit Euler. Forces gather in force_ between steps; Step turns them
 * into velocity, moves the body by that new velocity and drops them. Sleep and waking go through
 * SetAwake, which restarts the sleep clock either way and, on sleep, zeroes velocities and force.
 */
#include "engine/physics/FreeBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>

namespace eng {

void FreeBody::Reset(b2Vec2 position, float angle) {
    *this = FreeBody();
    SetTransform(position, angle);
}

void FreeBody::TakeFrom(const b2Body& body) {
    dynamic_ = body.GetType() == b2_dynamicBody;
    fixedRotation_ = body.IsFixedRotation();
    SetMass(body.GetMass());
    SetDamping(body.GetLinearDamping(), body.GetAngularDamping());
    SetTransform(body.GetPosition(), body.GetAngle());
    v_ = body.GetLinearVelocity();
    w_ = body.GetAngularVelocity();
    force_.SetZero();
    // Comes last: for a sleeping body it wipes the velocities copied above.
    SetAwake(body.IsAwake());
}

void FreeBody::ApplyForceToCenter(b2Vec2 force, bool wake) {
    if (!dynamic_) return;
    if (wake && !awake_) SetAwake(true);
    // Without wake, a force on a sleeping body is dropped, not saved for later.
    if (awake_) force_ += force;
}

void FreeBody::SetAwake(bool awake) {
    awake_ = awake;
    sleepTime_ = 0.0f;
    if (awake) return;
    v_.SetZero();
    w_ = 0.0f;
    force_.SetZero();
}

void FreeBody::SetDynamic(bool dynamic) {
    if (dynamic_ == dynamic) return;
    dynamic_ = dynamic;
    SetAwake(true);
    // Waking keeps gathered force, so it is cleared separately here.
    force_.SetZero();
}

void FreeBody::SetFixedRotation(bool fixed) {
    if (fixedRotation_ == fixed) return;
    fixedRotation_ = fixed;
    w_ = 0.0f;
}

void FreeBody::SetMass(float mass) {
    // Zero, negative or NaN mass becomes 1, keeping the division below off zero.
    mass_ = mass > 0.0f ? mass : 1.0f;
    invMass_ = 1.0f / mass_;
}

void FreeBody::Step(float h, b2Vec2 gravity) {
    if (awake_) {
        b2Vec2 v = v_;
        float w = w_;
        if (dynamic_) {
            // Gravity's term kept, and the turn's (no inertia without a
            // fixture), so that even a zero's sign comes out as Box2D's.
            v += h * invMass_ * (1.0f * mass_ * gravity + force_);
            w += h * 0.0f * 0.0f;
            // Dividing, not subtracting, keeps strong damping from reversing the motion: h 0.02
            // and damping 50 halve v.
            v *= 1.0f / (1.0f + h * linearDamping_);
            w *= 1.0f / (1.0f + h * angularDamping_);
        }
        const b2Vec2 translation = h * v;
        // Too long a move shortens the velocity itself, keeping its direction.
        if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
        const float rotation = h * w;
        if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
        p_ += h * v;
        a_ += h * w;
        v_ = v;
        w_ = w;
        const float linTolSqr = b2_linearSleepTolerance * b2_linearSleepTolerance;
        const float angTolSqr = b2_angularSleepTolerance * b2_angularSleepTolerance;
        if (w_ * w_ > angTolSqr || b2Dot(v_, v_) > linTolSqr) sleepTime_ = 0.0f;
        else sleepTime_ += h;
        // Needs an unbroken run of slow steps, since one fast step zeroes the clock.
        if (sleepTime_ >= b2_timeToSleep) SetAwake(false);
    }
    force_.SetZero();
}

}  // namespace eng
