/*
 * Moves the camera at a velocity proportional to its offset from the aim point, so it slows as it
 * closes in.
 */
#include "combat/background/LookCamera.h"

#include "combat/GameController.h"
#include "engine/core/World.h"

void LookCamera::FixedUpdate() {
    eng::GameObject* t = nullptr;
    if (followPlayer) {
        if (GameController::Instance) t = GameController::Instance->player.Get();
    } else {
        t = target.Get();
    }
    if (!t) return;
    transform().SetRotation(0);
    const eng::Vector3 at = t->transform().position(), cam = transform().position();
    // At speed 2, an offset of 5 units gives 10 units per second, or 0.2 units in a 0.02 s step.
    xPos = (at.x - cam.x) * speed;
    yPos = (at.y - cam.y + delay) * speed;
    const float dt = eng::Time::fixedDeltaTime();
    transform().Translate({xPos * dt, yPos * dt, 0}, true);
}

void LookCamera::RemapReferences(const eng::CloneMap& map) { target.Remap(map); }
