// The dispatcher's one call site into the boss's emitters.
#include "enemies/EnemyController.h"
#include "enemies/boss/BossEffectController.h"
#include "enemies/boss/BossLasers.h"
#include "enemies/boss/BulletBossController.h"
#include "enemies/shots/BotBaseShot.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// An index outside shotList or an emitter that is gone falls back to the boss's own object, so
// callers still get an object to place things at.
eng::GameObject* BulletBossController::EmitterObject(int k) const {
    if (k >= 0 && k < static_cast<int>(shotList.size()))
        if (BotBaseShot* s = shotList[static_cast<size_t>(k)].baseShot.Get()) return s->gameObject();
    return gameObject();
}

// A bad index or an emptied handle makes this a silent no-op, so a row may name an emitter the
// boss does not have.
void BulletBossController::Fire(int k) {
    if (k < 0 || k >= static_cast<int>(shotList.size())) return;
    if (BotBaseShot* s = shotList[static_cast<size_t>(k)].baseShot.Get()) s->Shot();
}

// This query has a side effect: while the shield is active it adds one to the BossShield's blocked
// count, so call it once per hit and not as a plain test.
bool BulletBossController::ShieldUp() {
    eng::GameObject* s = shield.Get();
    if (!s || !s->activeInHierarchy()) return false;
    if (BossShield* b = s->GetComponent<BossShield>()) b->blocked += 1;
    return true;
}

void BulletBossController::RemapReferences(const eng::CloneMap& map) {
    enemyController.Remap(map);
    skeletonAnimation.Remap(map);
    bossEffectController.Remap(map);
    shield.Remap(map);
    laserFxParent.Remap(map);
    for (auto& h : laserWipeUps) h.Remap(map);
    for (auto& s : shotList) s.baseShot.Remap(map);
}
