/*
 * Flies a repeating run steered by two flags, allowMove and allowShot. Tick speeds the unit up
 * until its visible time runs out, then stops it and starts Shot(), which fires and lets it go
 * again. Once it is out of sight with its shot spent, Tick hides it and Active() puts it back at
 * the start point.
 */
#include "enemies/kinds/Enemy019.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

void Enemy019::Start() {
    EnemySteps::Start();
    allowShot = true;
    tempPosition = transform().position();
}

void Enemy019::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    body.Remap(map);
    col.Remap(map);
}

// Body and collider fall back separately to the unit's own components, so a template may set
// either handle without the other.
void Enemy019::ShowBody(bool on) {
    if (eng::GameObject* b = body.Get())
        b->SetActive(on);
    else if (auto* sr = GetComponent<eng::SpriteRenderer>())
        sr->SetEnabled(on);
    if (eng::Collider2D* c = col.Get())
        c->SetEnabled(on);
    else if (auto* own = GetComponent<eng::Collider2D>())
        own->SetEnabled(on);
}

void Enemy019::Tick(float dt) {
    if (Halted()) return;
    if (allowMove) {
        // Gains acceleration * dt per tick up to basicMoveSpeed: at 6 and a 0.02 s step that is
        // 0.12 each time. Both stops reset the speed to 0, so the climb starts over.
        moveSpeed = std::min(moveSpeed + acceleration * dt, basicMoveSpeed);
        Advance(dt);
    }
    if (isVisible) {
        if (allowShot) {
            timeCount += dt;
            if (timeCount >= timeLife) {
                allowMove = false;
                moveSpeed = 0;
                allowShot = false;
                timeCount = 0;
                StartCoroutine(Shot());
            }
        }
    } else if (allowMove && !allowShot) {
        // Clearing allowMove also keeps this branch from starting Active() again on the next tick.
        allowMove = false;
        moveSpeed = 0;
        ShowBody(false);
        allowShot = true;
        StartCoroutine(Active());
    }
}

eng::Routine Enemy019::Shot() {
    co_await eng::WaitForSeconds(timeCc);
    Fire();
    co_await eng::WaitForSeconds(timeToShot);
    allowMove = true;
}

eng::Routine Enemy019::Active() {
    co_await eng::WaitForSeconds(timeToNextTurn);
    // Moved before it is shown, so the body and collider do not come on at the exit point.
    transform().SetPosition(tempPosition);
    ShowBody(true);
    allowMove = true;
}
