/*
 * Turns an attack id into animation, effects, warnings and emitter fire. Shot picks the recipe by
 * bossInfo and id and returns at once; what is timed here, such as the return to idle, the
 * warnings and the preparation, runs in its own coroutine counted from that moment. Handles are
 * looked up at use, and a missing part is skipped while the rest of the attack goes on. An id with
 * no case only raises the attack count.
 */
#include "enemies/boss/BulletBossController.h"

#include <string>

#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/boss/BossEffectController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"

void BulletBossController::Start() {
    PlayAttackAnim(gun1_idle, true);
    // A handle set earlier is kept when the search finds nothing; Summon searches again.
    if (EnemyController* reg = EnemyController::Find()) enemyController = reg;
}

void BulletBossController::PlayAttackAnim(const std::string& name, bool loop) {
    if (eng::SkeletonAnimation* skel = skeletonAnimation.Get()) skel->SetAnimation(0, name, loop);
}

void BulletBossController::PlayIdleAnim() { PlayAttackAnim(gun1_idle, true); }

// A later attack doesn't cancel this, so the pause between attacks has to outlast t, or idle cuts
// into the next animation.
eng::Routine BulletBossController::IdleAfter(float t) {
    co_await eng::WaitForSeconds(t);
    PlayIdleAnim();
}

void BulletBossController::Fx(int id, float t) {
    if (BossEffectController* fx = bossEffectController.Get()) fx->ActiveFx(id, t);
}

// Bosses face along their negative up axis, hence the half turn. The sum isn't wrapped: a rotation
// of 270 gives 450.
float BulletBossController::TurnedBack() const { return transform().rotation() + 180.0f; }

void BulletBossController::WarnAt(eng::GameObject* parent, float rotation, float show, float hide) {
    if (!parent || !laserWindUpPrefab) return;
    // Position and rotation are read now, not after the show delay; once spawned, the warning
    // moves with its parent.
    StartCoroutine(LaserWindUpCoroutine(show, hide, parent->transform().position(), rotation, parent));
}

void BulletBossController::WarnAtEmitter(int k, float show, float hide) {
    WarnAt(EmitterObject(k), TurnedBack(), show, hide);
}

eng::Routine BulletBossController::LaserWindUpCoroutine(float timeToShow, float timeToHide, eng::Vector3 position,
                                                        float rotation, eng::Handle<eng::GameObject> parent) {
    co_await eng::WaitForSeconds(timeToShow);
    const eng::GameObject* t = laserWindUpPrefab.Get();
    eng::GameObject* at = parent.Get();
    if (!t || !at) co_return;
    // A child of the gun or the boss: it follows them, and goes with the boss.
    // From its pool, and ended as a destruction would end it.
    eng::Handle<eng::GameObject> warn = eng::Pool::Spawn(t, position, rotation, at);
    co_await eng::WaitForSeconds(timeToHide);
    // When Retire doesn't take the object back, it is destroyed instead, so a warning never
    // outstays its time.
    if (eng::GameObject* w = warn.Get(); w && !eng::Pool::Retire(w)) eng::Destroy(w);
}

eng::Routine BulletBossController::LaserWipeUp() {
    co_await eng::WaitForSeconds(0.5f);
    for (auto& h : laserWipeUps)
        if (eng::GameObject* g = h.Get()) g->SetActive(true);
    co_await eng::WaitForSeconds(1.0f);
    for (auto& h : laserWipeUps)
        if (eng::GameObject* g = h.Get()) g->SetActive(false);
}

// The names are taken by value because the coroutine outlives the call. k matters for BOSS_6
// alone, which fires at the start of the preparation.
eng::Routine BulletBossController::PreparationAnim(std::string prep, std::string attack, bool loop, float tPrep,
                                                   float tAttack, int k) {
    PlayAttackAnim(prep, loop);
    if (bossInfo == BossInfo::BOSS_6) Fire(k);
    co_await eng::WaitForSeconds(tPrep);
    PlayAttackAnim(attack, loop);
    // Shot has already fired these three, so this is their second volley, tPrep seconds later.
    if (bossInfo == BossInfo::BOSS_1) {
        Fire(2);
        Fire(3);
        Fire(4);
    }
    co_await eng::WaitForSeconds(tAttack);
    PlayIdleAnim();
}

void BulletBossController::BigLaser(eng::Vector3 at) {
    if (const eng::GameObject* t = LaserFxPrefab.Get()) eng::InstantiateFor(t, at, 0.0f, 2.5f);
}

void BulletBossController::Summon(int id) {
    EnemyController* reg = enemyController.Get();
    // Covers a registry that appeared after Start; without one, or without its spawner, nothing is
    // summoned.
    if (!reg) reg = EnemyController::Find();
    if (EnemySpawner* spawner = reg ? reg->enemySpawner.Get() : nullptr) spawner->SpawnChildForBoss(id);
}

void BulletBossController::Shot(int shotId) {
    ++attacks_;
    const float T2A = timeToEndGun2Activate, T3A = timeToEndGun3Activate, T3P = timeToEndGun3Preparation,
                T4A = timeToEndGun4Activate, T4P = timeToEndGun4Preparation;
    // The lambda only starts the coroutine; IdleAfter runs on this and its own t, so nothing
    // refers to the lambda once Shot returns.
    auto idle = [this](float t) { StartCoroutine(IdleAfter(t)); };
    const eng::Vector3 here = transform().position();
    switch (bossInfo) {
        case BossInfo::BOSS_1:
            switch (shotId) {
                case 0: PlayAttackAnim(gun2_activate, false); idle(T2A); Fire(0); break;
                case 1: PlayAttackAnim(gun2_activate, true); idle(T2A); Fire(1); break;
                // Boss01 draws this id only from half hit points on. The warnings stand from 0.5
                // to 2.5 s after the call.
                case 2:
                    Fx(0, T3A); Fx(1, T3A); Fx(2, T3A);
                    WarnAt(gameObject(), TurnedBack(), 0.5f, 2.0f);
                    WarnAtEmitter(2, 0.5f, 2.0f);
                    WarnAtEmitter(3, 0.5f, 2.0f);
                    Fire(2); Fire(3); Fire(4);
                    StartCoroutine(PreparationAnim(gun3_preparation, gun3_activate, false, T3P, T3A, 0));
                    break;
                case 3:
                    if (eng::GameObject* s = shield.Get()) s->SetActive(true);
                    Fire(5);
                    break;
                default: break;
            }
            break;
        case BossInfo::BOSS_2:
            switch (shotId) {
                case 0:
                    // Boss02 stops turning for this id, so the sweep keeps its direction. The
                    // wipe-ups show from 0.5 to 1.5 s.
                    StartCoroutine(LaserWipeUp());
                    Fx(0, T2A); Fx(1, T2A); Fx(2, T2A);
                    PlayAttackAnim(gun2_activate, false); idle(T2A);
                    Fire(0); Fire(1); Fire(2);
                    break;
                case 1: PlayAttackAnim(gun3_activate, true); idle(T3A); Fire(3); Fire(4); break;
                case 2: Fire(5); Fire(6); break;
                default: break;
            }
            break;
        case BossInfo::BOSS_3:
            switch (shotId) {
                case 0:
                    PlayAttackAnim(gun3_activate, false);
                    BigLaser(here);
                    // Eight angles from 22.5 to 337.5 in steps of 45, independent of the boss's
                    // rotation.
                    for (int j = 0; j < 8; ++j) WarnAt(gameObject(), 22.5f + 45.0f * j, 0.3f, 2.0f);
                    Fire(0); idle(T3A);
                    break;
                // Boss03 glides across during this attack; as children of their guns, the warnings
                // go along.
                case 1:
                    Fx(0, T2A); Fx(1, T2A);
                    PlayAttackAnim(gun2_activate, false);
                    WarnAtEmitter(1, 0, 2); WarnAtEmitter(2, 0, 2); WarnAtEmitter(3, 0, 2);
                    Fire(1); Fire(2); Fire(3); idle(T2A);
                    break;
                case 2: Fx(2, 2.0f); Fire(4); break;
                // Boss03::SelectShot never picks this id. The 2 matches the index Boss03 gives
                // TestSummon, as 3 and 4 do for bosses 4 and 5.
                case 3: PlayAttackAnim(gun4_activate, false); Summon(2); idle(T4A); break;
                default: break;
            }
            break;
        case BossInfo::BOSS_4:
            switch (shotId) {
                case 0: Fire(0); break;
                case 1: PlayAttackAnim(gun2_activate, true); Fire(1); idle(T2A); break;
                case 2:
                    Fx(0, T3A);
                    PlayAttackAnim(gun3_activate, true);
                    WarnAtEmitter(2, 0, 2); WarnAtEmitter(3, 0, 2); WarnAtEmitter(4, 0, 2);
                    Fire(2); Fire(3); Fire(4); idle(T3A);
                    break;
                case 3: PlayAttackAnim(gun4_activate, true); Fire(5); idle(T4A); break;
                case 4: Summon(3); break;
                default: break;
            }
            break;
        case BossInfo::BOSS_5:
            switch (shotId) {
                case 0: PlayAttackAnim(gun2_activate, true); idle(T2A); Fire(0); break;
                case 1:
                    Fx(0, T3A);
                    PlayAttackAnim(gun3_activate, true);
                    for (int j = 0; j < 4; ++j) WarnAt(EmitterObject(1), 45.0f + 90.0f * j, 0.1f, 1.5f);
                    Fire(1); idle(T3A);
                    break;
                case 2: Fire(2); break;
                case 3: PlayAttackAnim(gun4_activate, false); Summon(4); idle(T4A); break;
                // Id 3 summons and fires no emitter, so here id and emitter number differ by one.
                case 4: Fire(3); break;
                default: break;
            }
            break;
        case BossInfo::BOSS_6:
            switch (shotId) {
                case 0: Fx(0, T2A); Fx(1, T2A); PlayAttackAnim(gun2_activate, false); idle(T2A); Fire(0); break;
                case 1: Fx(2, 6.0f); Fire(1); break;
                case 2: PlayAttackAnim(gun3_activate, true); Fire(2); Fire(3); idle(T3A); break;
                case 3:
                    Fx(3, 1.5f);
                    // Emitter 4 fires inside the coroutine, as the preparation begins, which is
                    // why no Fire stands here.
                    StartCoroutine(PreparationAnim(gun4_preparation, gun4_activate, false, T4P, T4A, 4));
                    break;
                default: break;
            }
            break;
        case BossInfo::BOSS_7:
            switch (shotId) {
                case 0: Fire(0); break;
                // Animation numbers don't follow ids: id 1 plays gun 3 and id 2 gun 2.
                case 1: PlayAttackAnim(gun3_activate, true); Fire(1); Fire(2); Fire(3); Fire(4); idle(T3A); break;
                case 2:
                    Fx(0, T2A);
                    PlayAttackAnim(gun2_activate, true);
                    // 90 to 270 in steps of 45: a half circle centred on 180, straight down.
                    for (int j = 0; j < 5; ++j) WarnAt(EmitterObject(5), 90.0f + 45.0f * j, 0.2f, 2.0f);
                    Fire(5); idle(T2A);
                    break;
                case 3: PlayAttackAnim(gun4_activate, false); idle(T4A); Fire(6); Fire(7); Fire(8); break;
                default: break;
            }
            break;
        case BossInfo::BOSS_8:
            switch (shotId) {
                case 0: PlayAttackAnim(gun2_activate, true); Fx(0, T2A); Fire(0); idle(T2A); break;
                // No animation is set, so there is no return to idle to schedule.
                case 1: Fx(1, 6.0f); Fire(1); Fire(2); break;
                case 2: PlayAttackAnim(gun4_activate, true); Fx(2, T4A); Fire(3); idle(T4A); break;
                case 3:
                    PlayAttackAnim(gun3_activate, true);
                    for (int j = 0; j < 8; ++j) WarnAt(EmitterObject(4), 22.5f + 45.0f * j, 0.2f, 2.0f);
                    // The laser effect sits at laserFxParent, not at the boss; without that object
                    // it is skipped and emitter 4 still fires.
                    if (const eng::GameObject* p = laserFxParent.Get()) BigLaser(p->transform().position());
                    Fx(3, T3A); Fire(4); idle(T3A);
                    break;
                case 4: Fire(5); break;
                default: break;
            }
            break;
    }
}
