#include "enemies/kinds/Enemy023.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

void Enemy023::Start() {
    EnemySteps::Start();
    timeToShot = eng::Random::Range(minTime, maxTime);
}

void Enemy023::Tick(float dt) {
    if (Halted()) return;
    if (HasShip()) {
        AimAt(ShipPos(), rotateSpeed * dt);
        if (distanceBetweenBotAndPlayer > stopDistance) Approach(ShipPos(), dt);
    }
    timeCount += dt;
    if (timeCount >= timeToShot) {
        timeCount = 0;
        Fire();
        timeToShot = eng::Random::Range(minTime, maxTime);
    }
    // Leans into the ship it faces when it comes near, at half the walker's push.
    eng::Physics2D* physics = eng::Physics2D::Current();
    eng::Rigidbody2D* rb = botRb();
    if (!physics || !rb || playerLayerMask == 0) return;
    // One scratch list for every closer: no allocation per frame.
    static std::vector<eng::RaycastHit2D> hits;
    physics->CircleCastAll(zoneOrigin, hitRadius, zoneDirection, zoneDistance, playerLayerMask, hits);
    const eng::Vector2 toward = transform().up() * (0.5f * repulsiveForce);
    for (const eng::RaycastHit2D& h : hits)
        if (eng::GameObject* g = h.gameObject(); g && g->CompareTag("Player")) rb->AddForce(toward);
}
