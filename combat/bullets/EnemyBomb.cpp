/*
 * Slides a bomb backward until timeCount reaches one, then leaves it resting with speed 0; contact
 * with the ship adds damage of its own to the base bullet's handling.
 */
#include "combat/bullets/EnemyBomb.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "shots/ShipTarget.h"

void EnemyBomb::Update() {
    Flight();
    if (!inFlight()) return;
    const float dt = eng::Time::deltaTime();
    timeCount += dt;
    if (timeCount >= 1) speed = 0;
    eng::Transform& t = transform();
    t.Translate(eng::Vector3(t.up() * (-speed * dt)), true);
}

void EnemyBomb::OnTriggerEnter2D(eng::Collider2D* other) {
    // Flight state and ship life are read before the base handler, which may change both; the
    // handle is checked again afterwards.
    const bool wasInFlight = inFlight();
    eng::Handle<ShipTarget> life(other ? ShipLifeOf(other) : nullptr);
    BotBullet::OnTriggerEnter2D(other);
    if (!wasInFlight || !other || !other->gameObject() || other->gameObject()->tag != PLAYER_TAG_NAME) return;
    // A bomb the reflector turned away has not touched the ship.
    if (reflectedLastContact_ || laserBullet) return;
    if (ShipTarget* u = life.Get()) u->TakeDamage({currentDamage});
}

void EnemyBomb::DestroyIt() {
    if (!inFlight()) return;
    // Kept before the base call ends the flight, so the explosion appears where the bomb was.
    const eng::Vector3 at = transform().position();
    BotBullet::DestroyIt();
    GetEffect(explodeFxPrefab.Get(), at, 1.0f);
}
