/*
 * Fires an enemy's emitters in list order, giving each a flash at its own position, a sound and
 * then its volley.
 */
#include "enemies/shots/EnemyBulletController.h"

#include "enemies/shots/BotBaseShot.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/sound/Sound.h"
#include "shots/RylBullet.h"

void EnemyBulletController::Shot() {
    // Index walk: a volley may start routines, never change the list.
    for (size_t i = 0; i < baseShot.size(); ++i) {
        BotBaseShot* s = baseShot[i].Get();
        // An emitter whose handle is empty is left out whole, with no flash or sound.
        if (!s) continue;
        eng::Transform& t = s->transform();
        GetImpactGun(t.position(), t.rotation());
        Sound::PlaySound(Sound::SoundData::BotShoot);
        s->Shot();
    }
}

void EnemyBulletController::GetImpactGun(eng::Vector3 position, float rotation) {
    const eng::GameObject* tmpl = impactGunPrefab.Get();
    // Without a flash prefab the volley still fires; only the flash is left out.
    if (!tmpl) return;
    eng::GameObject* g = eng::Pool::Spawn(tmpl, position, rotation);
    if (!g) return;
    // Pooled flashes carry their own lifetime; anything else is destroyed.
    if (auto* life = g->GetComponent<EffectLifetime>()) life->secondsLeft = 0.5f;
    else eng::Destroy(g, 0.5f);
}

void EnemyBulletController::RemapReferences(const eng::CloneMap& map) {
    for (auto& s : baseShot) s.Remap(map);
    effectParent.Remap(map);
}
