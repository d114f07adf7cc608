/*
 * Spawns the explosion at the bullet's place and heading before the base ends the flight, with one
 * second to live through EffectLifetime or, lacking that, a delayed destroy.
 */
#include "combat/bullets/EnemyExplodeBullet.h"

#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"

void EnemyExplodeBullet::DestroyIt() {
    if (!inFlight()) return;
    eng::Transform& t = transform();
    if (const eng::GameObject* tmpl = explodePrefab.Get()) {
        eng::GameObject* g = eng::Pool::Spawn(tmpl, t.position(), t.rotation());
        impactBullet = g;
        if (g) {
            if (auto* life = g->GetComponent<EffectLifetime>()) life->secondsLeft = 1.0f;
            else eng::Destroy(g, 1.0f);
        }
    }
    BotBullet::DestroyIt();
}
