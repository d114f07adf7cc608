// The dispatcher's one call site into the enemy emitters.
#include "enemies/boss/BulletBossController.h"

#include "enemies/EnemyController.h"
#include "enemies/boss/BossEffectController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

eng::GameObject* BulletBossController::EmitterObject(int k) const {
    (void)k;
    // Until the emitters are in, attacks use the controller's own object.
    return gameObject();
}

void BulletBossController::Fire(int k) { (void)k; }

void BulletBossController::RemapReferences(const eng::CloneMap& map) {
    enemyController.Remap(map);
    skeletonAnimation.Remap(map);
    bossEffectController.Remap(map);
    shield.Remap(map);
    laserFxParent.Remap(map);
    for (auto& h : laserWipeUps) h.Remap(map);
}
