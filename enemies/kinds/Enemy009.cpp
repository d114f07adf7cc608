/*
 * Runs a walker in one of two modes, chosen by child: a free one walks at the ship and fires, a
 * launched one coasts first and then only walks. Both end the tick with PushOffShip. They share
 * timeCount, which is the firing timer in the first mode and the coasting timer in the second.
 */
#include "enemies/kinds/Enemy009.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void Enemy009::Start() {
    EnemySteps::Start();
    timeToShot = eng::Random::Range(minTime, maxTime);
}

void Enemy009::Tick(float dt) {
    if (Halted()) return;
    if (!child) {
        Move();
        Shot();
    } else if (allowMove) {
        // The speed drops by 1 per second and not below 2: a launch at 5 is down to about 3 when
        // the two seconds end, and the walk that follows sets it to 2.
        moveSpeed = std::max(moveSpeed - dt, 2.0f);
        Advance(dt);
        timeCount += dt;
        if (timeCount >= 2.0f) {
            timeCount = 0.0f;
            allowMove = false;
        }
    } else {
        moveSpeed = 2.0f;
        Move();
    }
    PushOffShip();
}

void Enemy009::Move() {
    if (!HasShip()) return;
    const float dt = eng::Time::deltaTime();
    const eng::Vector2 ship = ShipPos();
    AimAt(ship, rotateSpeed * dt);
    eng::SkeletonAnimation* anim = skeletonAnimation.Get();
    if (anim) anim->timeScale = 0.5f;
    // Out of reach it keeps walking even when the ship is near, so it does not stop short of the
    // play area. The quicker animation goes with the steps.
    if (distanceBetweenBotAndPlayer > stopDistance || !InReach()) {
        Approach(ship, dt);
        if (anim) anim->timeScale = 1.5f;
    }
}

void Enemy009::Shot() {
    timeCount += eng::Time::deltaTime();
    if (timeCount < timeToShot) return;
    timeCount = 0.0f;
    Fire();
    timeToShot = eng::Random::Range(minTime, maxTime);
}

void Enemy009::PushOffShip() {
    eng::Physics2D* physics = eng::Physics2D::Current();
    eng::Rigidbody2D* rb = botRb();
    if (!physics || !rb) return;
    // One scratch list for every walker: no allocation per frame.
    static std::vector<eng::RaycastHit2D> hits;
    physics->CircleCastAll(zoneOrigin, hitRadius, zoneDirection, zoneDistance, playerLayerMask, hits);
    // The push runs against the walker's own up direction, not along the line from the ship, so it
    // depends on the aiming done in Move.
    const eng::Vector2 away = -transform().up();
    for (const eng::RaycastHit2D& h : hits)
        if (eng::GameObject* g = h.gameObject(); g && g->CompareTag("Player")) rb->AddForce(away * repulsiveForce);
}

void Enemy009::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    skeletonAnimation.Remap(map);
}
