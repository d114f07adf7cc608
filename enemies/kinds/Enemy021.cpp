/*
 * Runs StrayStep() and then a repeating shot timer; resetting timeCount to zero drops any
 * overshoot past timeToShot.
 */
#include "enemies/kinds/Enemy021.h"

#include "engine/ui/Tween.h"

void Enemy021::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    tweenPosition.Remap(map);
}

void Enemy021::Tick(float dt) {
    StrayStep();
    timeCount += dt;
    if (timeCount >= timeToShot) {
        timeCount = 0;
        Fire();
    }
}
