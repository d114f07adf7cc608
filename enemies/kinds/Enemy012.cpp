/*
 * Dives across the screen in one of two modes. With once set, QuickShot flies it from
 * tempPosition, fires and lets it leave play; otherwise GetNewPos places it on an edge, locks a
 * line to the ship and fires, and Tick calls it again after each exit. In both,
 * allowChangePosition tells Tick that being out of sight now counts.
 */
#include "enemies/kinds/Enemy012.h"

#include "engine/core/Random.h"

void Enemy012::Start() {
    EnemySteps::Start();
    if (once) {
        transform().SetPosition(tempPosition);
        StartCoroutine(QuickShot());
    } else {
        StartCoroutine(GetNewPos());
        allowChangePosition = true;
    }
}

eng::Routine Enemy012::QuickShot() {
    allowMove = true;
    co_await eng::WaitForSeconds(timeToShot);
    Fire();
    co_await eng::WaitForSeconds(2.0f);
    // Until here an unseen unit stays in play: with timeToShot 1 that is three seconds from the
    // start.
    allowChangePosition = true;
}

// Sides 0 to 3 are left, right, bottom and top, with a random place along the edge.
eng::Vector2 Enemy012::EdgePoint(int side) const {
    switch (side) {
        case 0: return {-halfWidth, eng::Random::Range(-halfHeight, halfHeight)};
        case 1: return {halfWidth, eng::Random::Range(-halfHeight, halfHeight)};
        case 2: return {eng::Random::Range(-halfWidth, halfWidth), -halfHeight};
        default: return {eng::Random::Range(-halfWidth, halfWidth), halfHeight};
    }
}

eng::Routine Enemy012::GetNewPos() {
    co_await eng::WaitWhile([this] { return RunPaused(); });
    newPos = EdgePoint(eng::Random::Range(0, 4));
    transform().SetPosition({newPos.x, newPos.y, transform().position().z});
    newMovePos = ShipPos();
    // Fixed before the half-second wait, so the dive goes to where the ship stood at relocation.
    moveDir = newMovePos - newPos;
    co_await eng::WaitForSeconds(0.5f);
    Trail(true);
    allowChangePosition = true;
    allowMove = true;
    // A dive cut short by the next relocation still fires when this wait ends.
    co_await eng::WaitForSeconds(timeToShot);
    Fire();
}

void Enemy012::Tick(float dt) {
    if (Halted()) return;
    if (allowMove) {
        if (!once) AimAlong(moveDir, rotateSpeed * dt);
        Advance(dt);
    }
    if (!isVisible && allowChangePosition) {
        if (once) {
            LeavePlay();
            return;
        }
        // Cleared first, so only one relocation starts per exit; the trail goes off before the
        // jump and returns after it.
        allowChangePosition = false;
        Trail(false);
        allowMove = false;
        StartCoroutine(GetNewPos());
    }
}

void Enemy012::Trail(bool on) {
    if (eng::GameObject* t = trailFx.Get()) t->SetActive(on);
}

void Enemy012::OnTriggerEnter2D(eng::Collider2D* other) { RamOnContact(other, impactFxPrefab); }

void Enemy012::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    trailFx.Remap(map);
}
