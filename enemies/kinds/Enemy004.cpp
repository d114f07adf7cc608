#include "enemies/kinds/Enemy004.h"

#include "engine/ui/Tween.h"

void Enemy004::OnEnable() {
    EnemySteps::OnEnable();
    allowMove = true;
    allowShot = true;
    timeLife = 2.0f;
}

void Enemy004::Tick(float dt) {
    if (once) {
        if (!isVisible && allowDestroy) LeavePlay();
        return;
    }
    if (Halted()) return;
    if (allowMove) {
        if (HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
        Advance(dt);
    }
    // Its two seconds count only in reach, well inside the screen: one that
    // stopped on the edge would sit where the ship cannot aim.
    if (isVisible && InReach() && allowMove) {
        timeCount += dt;
        if (timeCount >= timeLife) allowMove = false;
    }
    if (HasShip() && distanceBetweenBotAndPlayer <= stopDistance && allowShot) {
        allowShot = false;
        Shot();
    }
}

void Enemy004::Shot() {
    for (auto& h : tweenRotations)
        if (eng::TweenRotation* t = h.Get()) {
            t->ResetToBeginning();
            t->PlayForward();
        }
    Fire();
}

void Enemy004::OnTriggerEnter2D(eng::Collider2D* other) { RamOnContact(other, impactFxPrefab); }

void Enemy004::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    for (auto& h : tweenRotations) h.Remap(map);
}
