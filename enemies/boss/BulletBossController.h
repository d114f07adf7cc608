#pragma once
// A boss's attack dispatcher: turns (boss, attack id) into the gun
// animations, effect objects, laser warnings and sweeps, the shield, the
// emitters' volleys and the summons. It keeps no attack state: each Shot
// starts what it needs on its own timers, which end with the boss.
#include <string>
#include <vector>

#include "enemies/boss/BossShotRules.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace eng
class BossEffectController;
class BotBaseShot;
class EnemyController;

using BossInfo = BossId;

class BulletBossController : public eng::Behaviour<BulletBossController> {
public:
    struct ShotInfo {
        eng::Handle<BotBaseShot> baseShot;
    };

    eng::Handle<EnemyController> enemyController;
    eng::Handle<eng::SkeletonAnimation> skeletonAnimation;      // scene
    eng::Handle<BossEffectController> bossEffectController;    // scene
    BossInfo bossInfo = BossInfo::BOSS_1;                      // scene
    std::vector<ShotInfo> shotList;                            // scene
    std::string gun1_idle = "gun1_idle", gun2_activate = "gun2_activate", gun3_activate = "gun3_activate",
                gun3_preparation = "gun3_preparation", gun4_activate = "gun4_activate",
                gun4_preparation = "gun4_preparation";
    float timeToEndGun2Activate = 1, timeToEndGun3Activate = 1, timeToEndGun3Preparation = 1,
          timeToEndGun4Activate = 1, timeToEndGun4Preparation = 1;  // scene
    eng::Handle<eng::GameObject> shield;                            // scene
    eng::Handle<eng::GameObject> LaserFxPrefab;                     // scene
    eng::Handle<eng::GameObject> laserFxParent;                     // scene
    eng::Handle<eng::GameObject> laserWindUpPrefab;                 // scene
    std::vector<eng::Handle<eng::GameObject>> laserWipeUps;         // scene

    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;

    // The attack of the row (bossInfo, shotId); a pair without a row does nothing.
    void Shot(int shotId);
    void PlayAttackAnim(const std::string& name, bool loop);
    void PlayIdleAnim();

    // Fires emitter k of shotList (the one call site every attack fires through).
    void Fire(int k);
    // Boss 1's shield is up: weapon hits do nothing (the shield counts them).
    bool ShieldUp();
    // Attacks fired since the boss came, for the log and the tests.
    int attacksStarted() const { return attacks_; }

private:
    eng::Routine IdleAfter(float t);
    eng::Routine LaserWipeUp();
    eng::Routine LaserWindUpCoroutine(float timeToShow, float timeToHide, eng::Vector3 position, float rotation,
                                      eng::Handle<eng::GameObject> parent);
    eng::Routine PreparationAnim(std::string prep, std::string attack, bool loop, float tPrep, float tAttack, int k);
    void Fx(int id, float t);
    // A warning at emitter k, turned back (the controller's angle + 180).
    void WarnAtEmitter(int k, float show, float hide);
    void WarnAt(eng::GameObject* parent, float rotation, float show, float hide);
    void BigLaser(eng::Vector3 at);
    void Summon(int id);
    eng::GameObject* EmitterObject(int k) const;
    float TurnedBack() const;

    int attacks_ = 0;
};
