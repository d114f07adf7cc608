/*
 * Turns a ring member toward the ship, fires on a coroutine of its own and reports its death to
 * the ring. Start finds the ring and its spin, which Tick and DestroyIt then use; either may stay
 * unset, and each use tests for that.
 */
#include "enemies/kinds/Enemy006.h"

#include "enemies/groups/Enemy006Parent.h"
#include "engine/core/Transform.h"
#include "engine/ui/Tween.h"

void Enemy006::Start() {
    EnemySteps::Start();
    if (!ring) ring = GetComponentInParent<Enemy006Parent>();
    if (!ringTween)
        if (Enemy006Parent* r = ring.Get()) ringTween = r->tweenRotation;
    // The search begins at the parent's object, so a tween on the member itself is not the
    // starting point.
    if (!ringTween)
        if (eng::Transform* up = transform().parent())
            if (eng::GameObject* above = up->gameObject()) ringTween = above->GetComponentInParent<eng::TweenRotation>();
    StartCoroutine(ShotCoroutine());
}

void Enemy006::Tick(float dt) {
    // No pause or freeze test: the ring member always faces the ship.
    if (HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    // Written on each tick, so the 5 s turn comes back by itself after a freeze.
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

void Enemy006::DestroyIt() {
    // Read before the base call, which may set it, so a repeated call does not notify the ring
    // twice.
    const bool first = !destroyed;
    EnemySteps::DestroyIt();
    // Without its ring a member has no one to tell.
    if (first)
        if (Enemy006Parent* r = ring.Get()) r->CheckEmpty();
}

void Enemy006::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    ring.Remap(map);
    ringTween.Remap(map);
}
