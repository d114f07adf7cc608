/*
 * Hop() runs from FixedUpdate alone; the empty Tick keeps the frame step from moving the unit too.
 */
#include "enemies/kinds/Enemy022.h"

#include "engine/core/World.h"

void Enemy022::FixedUpdate() {
    if (destroyed || !started()) return;
    Hop(eng::Time::deltaTime());
}
