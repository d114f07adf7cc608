#include "enemies/kinds/Enemy006.h"

#include "engine/core/Transform.h"
#include "engine/ui/Tween.h"

void Enemy006::Start() {
    EnemySteps::Start();
    if (!ringTween)
        if (eng::Transform* up = transform().parent())
            if (eng::GameObject* ring = up->gameObject()) ringTween = ring->GetComponentInParent<eng::TweenRotation>();
    StartCoroutine(ShotCoroutine());
}

void Enemy006::Tick(float dt) {
    // No pause or freeze test: the ring member always faces the ship.
    if (HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    if (eng::TweenRotation* t = ringTween.Get()) t->duration = isFreezing ? 0.0f : 5.0f;
}

eng::Routine Enemy006::ShotCoroutine() {
    for (;;) {
        co_await eng::WaitWhile([this] { return isFreezing; });
        co_await eng::WaitForSeconds(timeToShot);
        Fire();
        co_await eng::WaitForSeconds(timeToNextTurn);
    }
}

void Enemy006::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    ringTween.Remap(map);
}
