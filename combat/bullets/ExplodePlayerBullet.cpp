/*
 * Blasts while the flight is still open, then shows the effect at the target if one is set, else
 * at the bullet.
 */
#include "combat/bullets/ExplodePlayerBullet.h"

#include "enemies/Bot.h"

void ExplodePlayerBullet::DestroyIt() {
    if (!inFlight()) return;
    Explode();
    eng::Vector3 at = target ? target->transform().position() : transform().position();
    GetEffect(explodeBulletEffect.Get(), at, 0.5f);
    PlayerBullet::DestroyIt();
}
