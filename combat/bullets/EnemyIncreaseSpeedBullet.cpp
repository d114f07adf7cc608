/*
 * Adds the gain after Flight, so it counts from the next frame.
 */
#include "combat/bullets/EnemyIncreaseSpeedBullet.h"

#include "engine/core/World.h"

void EnemyIncreaseSpeedBullet::Update() {
    Flight();
    if (inFlight() && !slow) speed += speedBonus * eng::Time::deltaTime();
}
