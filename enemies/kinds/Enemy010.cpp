/*
 * Flies a repeating run of speeding up, stopping to fire, flying out and returning. Two flags hold
 * the phase: both set is the approach, both clear the firing pause, allowMove alone the flight
 * out, allowShot alone the hidden wait. Move ends a phase, and the Shot and Active coroutines
 * start the next by setting allowMove.
 */
#include "enemies/kinds/Enemy010.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

void Enemy010::Start() {
    EnemySteps::Start();
    allowShot = true;
    tempPosition = transform().position();
    if (!col) col = GetComponent<eng::Collider2D>();
}

void Enemy010::Tick(float) {
    if (!Halted()) Move();
}

void Enemy010::Move() {
    if (allowMove) {
        // From rest, with acceleration 4 and basicMoveSpeed 6, full speed comes after 1.5 s.
        moveSpeed = std::min(moveSpeed + acceleration * eng::Time::deltaTime(), basicMoveSpeed);
        Advance(eng::Time::deltaTime());
    }
    if (isVisible) {
        if (allowMove && allowShot) {
            timeCount += eng::Time::deltaTime();
            if (timeCount >= timeLife) {
                allowMove = false;
                moveSpeed = 0.0f;
                allowShot = false;
                timeCount = 0.0f;
                StartCoroutine(Shot());
            }
        }
    } else if (allowMove && !allowShot) {
        // Reached only after the stop to fire, since allowShot stays set until then; a flyer still
        // on its way in is not hidden.
        if (once) {
            LeavePlay();
            return;
        }
        allowMove = false;
        moveSpeed = 0.0f;
        ShowBody(false);
        allowShot = true;
        StartCoroutine(Active());
    }
}

eng::Routine Enemy010::Shot() {
    co_await eng::WaitForSeconds(timeCc);
    Fire();
    co_await eng::WaitForSeconds(once ? 5.0f : timeToShot);
    allowMove = true;
}

eng::Routine Enemy010::Active() {
    co_await eng::WaitForSeconds(timeToNextTurn);
    // Moved while still hidden, so the body does not show for a moment where it left.
    transform().SetPosition(tempPosition);
    ShowBody(true);
    allowMove = true;
}

void Enemy010::ShowBody(bool on) {
    if (eng::GameObject* b = body.Get())
        b->SetActive(on);
    else if (auto* sr = GetComponent<eng::SpriteRenderer>())
        sr->SetEnabled(on);
    if (eng::Collider2D* c = col.Get()) c->SetEnabled(on);
}

void Enemy010::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    body.Remap(map);
    col.Remap(map);
}
