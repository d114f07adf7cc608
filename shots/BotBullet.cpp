/*
 * Flies an enemy bullet and settles its contacts with the ship and the relativity field. OnEnable
 * restores the starting state and fixes the damage, then Flight moves, ages and turns the bullet
 * each frame. The trigger calls settle a hit at once or, for a laser that does not rotate, set a
 * flag that Flight turns into timed damage. DestroyIt gives the object up, so code after it must
 * not go on using the bullet.
 */
#include "shots/BotBullet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "foundation/save/GameData.h"
#include "run/RunState.h"
#include "shots/ShipTarget.h"

const std::string BotBullet::RELATIVITY_FIELD = "SkillRelativityField";

float BotBullet::ChapterFactor(int chapter) { return std::ldexp(1.0f, chapter > 0 ? chapter : 0); }

// Whole tens count: waves 10 to 19 give 1.35, and wave 25 gives 1.35 squared, 1.8225.
float BotBullet::WaveFactor(int wave) {
    if (wave < 10) return 1.0f;
    return static_cast<float>(std::pow(1.35, wave / 10));
}

void BotBullet::OnEnable() {
    if (!haveTemplate_) {
        templateSpeed_ = speed;
        haveTemplate_ = true;
    }
    // Must come before RylBullet::OnEnable, which copies speed into basicSpeed.
    speed = templateSpeed_;
    slow = false;
    laserHitPlayer = false;
    reflectedLastContact_ = false;
    RylBullet::OnEnable();
    timeCount = 0;
    bulletSr = GetComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* sr = bulletSr.Get()) color = sr->color;
    SetDamage();
    bulletScale = transform().localScale;
    // Starts full, so a laser's first frame of contact hurts at once and later ticks come half a
    // second apart.
    hitTime = kLaserTick;
}

void BotBullet::SetDamage() {
    currentWave = GameData::GameWave;
    currentChapter = GameData::Chapter;
    chapterPercent = ChapterFactor(currentChapter);
    wavePercent = WaveFactor(currentWave);
    // A basic damage of 10 in chapter 2 at wave 25 gives 10 * 4 * 1.8225 = 72.9.
    currentDamage = basicDamage * chapterPercent * wavePercent;
}

void BotBullet::GetAngle(float angle, float accelTurn) {
    baseAngle = angle;
    transform().SetRotation(angle);
    accelerationTurn = accelTurn;
}

void BotBullet::Update() { Flight(); }

void BotBullet::Flight() {
    if (!inFlight()) return;
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = transform();
    if (allowMove) {
        t.Translate(eng::Vector3(t.up() * (speed * dt)), true);
        timeCount += dt;
        if (timeCount >= timeLife) {
            // Past its life a fading bullet comes here every frame, still moving, until the fade
            // ends it.
            if (smoothlyDestroy) SmoothlyDestroy();
            else DestroyIt();
            if (!inFlight()) return;
        }
    }
    if (laserBullet && laserHitPlayer) {
        hitTime += dt;
        if (hitTime >= kLaserTick) {
            if (ShipTarget* u = ShipTarget::Instance.Get()) u->TakeDamage({currentDamage});
            hitTime = 0;
        }
    }
    if (accelerationTurn != 0) {
        baseAngle += accelerationTurn * dt;
        t.SetRotation(baseAngle);
    }
}

ShipTarget* BotBullet::ShipLifeOf(eng::Collider2D* other) {
    if (other && other->gameObject())
        if (ShipTarget* u = other->gameObject()->GetComponentInParent<ShipTarget>()) return u;
    return ShipTarget::Instance.Get();
}

void BotBullet::Reflect() {
    // The heading turns too, or a turning bullet's next frame would undo it.
    baseAngle += 180;
    transform().SetRotation(transform().rotation() + 180);
}

void BotBullet::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!inFlight() || !other || !other->gameObject()) return;
    const std::string& tag = other->gameObject()->tag;
    if (tag == RELATIVITY_FIELD) {
        slow = true;
        speed *= 0.5f;
        return;
    }
    if (tag != PLAYER_TAG_NAME) return;
    reflectedLastContact_ = false;
    if (!laserBullet) {
        const RunState* gc = RunState::Current();
        // The roll is drawn only while the skill is on; a turned bullet keeps its age and deals no
        // damage on this contact.
        if (gc && gc->reflectBotBullet && eng::Random::Value() <= kReflectChance) {
            reflectedLastContact_ = true;
            Reflect();
            return;
        }
        if (!impactBulletPrefab.empty()) GetEffect(impactBulletPrefab[0].Get(), transform().position(), 0.5f);
        ShipTarget* life = ShipLifeOf(other);
        // The ship is held by handle and the damage copied because ending the flight may run a
        // subclass's own end behaviour first.
        eng::Handle<ShipTarget> hold(life);
        const Damage hit{currentDamage};
        DestroyIt();
        if (ShipTarget* u = hold.Get()) u->TakeDamage(hit);
        return;
    }
    if (!laserBulletRotate) {
        laserHitPlayer = true;
        return;
    }
    if (ShipTarget* u = ShipLifeOf(other)) u->TakeDamage({currentDamage});
}

void BotBullet::OnTriggerExit2D(eng::Collider2D* other) {
    if (!other || !other->gameObject()) return;
    const std::string& tag = other->gameObject()->tag;
    if (tag == RELATIVITY_FIELD) {
        // Only an entry seen in this flight is undone, as OnEnable clears slow.
        if (slow) speed *= 2;
        slow = false;
    } else if (tag == PLAYER_TAG_NAME && laserBullet) {
        laserHitPlayer = false;
    }
}

void BotBullet::TakeChildSize(eng::Vector3 size, float scaleBullet) {
    // SmoothlyDestroy writes localScale from bulletScale, so without this the first fade step
    // would jump back to the old size.
    bulletScale = size;
    transform().localScale = size;
    const float d = scaleBullet > 0 ? scaleBullet : 1;
    for (auto& h : trailRenderers)
        if (eng::TrailRenderer* tr = h.Get()) {
            tr->startWidth /= d;
            tr->endWidth /= d;
        }
    for (auto& h : particleSystems)
        if (eng::ParticleSystem* p = h.Get()) {
            eng::Transform& pt = p->transform();
            // This object's own scale is already the final size; dividing it too would shrink it
            // twice.
            if (&pt != &transform()) pt.localScale = pt.localScale * (1.0f / d);
        }
    ResetFx();
}
