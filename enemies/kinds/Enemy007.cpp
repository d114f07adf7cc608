#include "enemies/kinds/Enemy007.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void Enemy007::Tick(float dt) {
    if (Halted()) return;
    allowMove = true;
    Advance(dt);
    if (isVisible && !allowCheck) {
        timeCount += dt;
        if (timeCount >= timeLife) {
            allowCheck = true;
            StartCoroutine(ShotCoroutine());
        }
    }
    if (!isVisible && allowCheck) WrapAround();
}

// Mirrored across the axis it left by: out at the right edge (x = 20) it comes
// back at x = -20 with the same height and heading; out at the top or bottom
// it comes back at the other one, so no pass can leave for good.
void Enemy007::WrapAround() {
    eng::Vector3 at = transform().position();
    const bool outSide = std::fabs(at.x) > halfWidth;
    const bool outEnd = std::fabs(at.y) > halfHeight;
    if (!outSide && !outEnd) return;  // still at the edge: not out yet
    if (eng::GameObject* t = trailFx.Get()) t->SetActive(false);
    allowCheck = false;
    if (outSide) at.x = -at.x;
    if (outEnd) at.y = -at.y;
    transform().SetPosition(at);
    if (eng::GameObject* t = trailFx.Get()) t->SetActive(true);
}

eng::Routine Enemy007::ShotCoroutine() {
    ShowWarning();
    co_await eng::WaitForSeconds(0.7f);
    Fire();
    timeToNextTurn = eng::Random::Range(minTime, maxTime);
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}

void Enemy007::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    trailFx.Remap(map);
}
