/*
 * Carries a ship bullet from spawn to end: enabling it restores the template values and works out
 * its damage, each update moves and ages it, and a trigger contact becomes damage, effects and
 * usually the bullet's end. The stats set at spawn feed all that follows: basicDamage stays the
 * base amount, while currentDamage is what a hit or a blast is worked out from. Direct hits and
 * Explode share enemyList, so a blast passes over units the bullet has already struck. DestroyIt
 * is virtual, and a derived kind can put its own ending in front of this one.
 */
#include "combat/bullets/PlayerBullet.h"

#include <algorithm>
#include <vector>

#include "combat/GameController.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/pulse/DotsController.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "enemies/Bot.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/Masteries.h"
#include "foundation/save/PlayerData.h"

// ---- hit list

bool HitList::Contains(const Bot* bot) const {
    // A stored handle can resolve to null once its unit is gone, so without this test a null
    // argument could count as a match.
    if (!bot) return false;
    for (int i = 0; i < n_; ++i)
        if (inline_[static_cast<size_t>(i)].Get() == bot) return true;
    for (auto& h : more_)
        if (h.Get() == bot) return true;
    return false;
}

void HitList::Add(Bot* bot) {
    if (!bot) return;
    // Four units fit inline and the fifth goes to the vector. Duplicates are not filtered here;
    // OnTriggerEnter2D asks Contains before it lets a hit through.
    if (n_ < static_cast<int>(inline_.size())) inline_[static_cast<size_t>(n_++)] = bot;
    else more_.emplace_back(bot);
}

void HitList::Clear() {
    for (int i = 0; i < n_; ++i) inline_[static_cast<size_t>(i)] = nullptr;
    n_ = 0;
    more_.clear();
}

// ---- spawn

void PlayerBullet::OnEnable() {
    RylBullet::OnEnable();
    Spawn();
}

void PlayerBullet::Spawn() {
    // The values are saved once, before any bonus touches them, and put back on every later spawn.
    // Without this the bonuses would pile up on reuse: a speed of 10 with a 0.2 increase would be
    // 12 on the first spawn and 14.4 on the second.
    if (!haveTemplate_) {
        templateSpeed_ = speed;
        templateRadius_ = explodeRadius;
        templateScale_ = transform().localScale;
        haveTemplate_ = true;
    }
    speed = templateSpeed_;
    explodeRadius = templateRadius_;
    transform().localScale = templateScale_;
    bulletOrigin = transform().position();  // a hit before the first update blasts here
    // Must be set before SetBulletStats, which reads the run's bonuses through this handle.
    gameController = GameController::Instance;
    timeCount = 0;
    SetBulletStats();
    if (!laserBullet) {
        bulletSr = GetComponent<eng::SpriteRenderer>();
        if (eng::SpriteRenderer* sr = bulletSr.Get()) color = sr->color;
        bulletScale = transform().localScale;
    }
    // The size-up has to follow SetBulletStats, which assigns currentDamage and would overwrite
    // the doubling. basicDamage is not doubled, so a critical adds its normal amount: with both at
    // 100 and criticalDamage 1.5, the hit is 200 + 150 = 350.
    if (GameController* gc = gameController.Get(); gc && gc->sizeUp) {
        bulletScale = bulletScale * 2.0f;
        transform().localScale = bulletScale;
        currentDamage *= 2;
    }
}

void PlayerBullet::Start() { RylBullet::Start(); }

// Builds the damage in layers: ship damage, plus the masteries' share, times the run's bonuses,
// times this bullet's own percentRealDamage. For example, 100 with 10 from masteries and
// firingFortress gives 110 * 1.25 = 137.5, and a percentRealDamage of 0.5 makes it 68.75. Speed
// and radius are multiplied in place, so Spawn must restore them first.
void PlayerBullet::SetBulletStats() {
    PlayerController* pc = PlayerController::Instance.Get();
    basicDamage = pc ? pc->playerDamage() : 0.0f;
    // A laser takes only the ship's damage and the skill's percentage; it leaves before the
    // masteries, the critical roll and the speed bonuses.
    if (laserBullet) {
        currentDamage = basicDamage * PlayerData::ShipButtonSkillDamagePercent;
        return;
    }
    basicDamage += Masteries::GetMasteriesIncreaseDmg(basicDamage);
    if (GameController* gc = gameController.Get()) {
        // This holds the bullet's roll, not a probability. DealDamage compares it with the
        // controller's chance, so one roll decides for every unit this bullet hits.
        criticalChance = eng::Random::Value();
        criticalDamage = gc->criticalDamage;
        explodeRadius *= 1 + gc->explodeMasterRadius;
        speed *= 1 + gc->speedIncrease;
        if (gc->firingFortress) basicDamage *= 1.25f;
        if (gc->warmonger && pc) speed *= 1 + pc->warmongerPercent;
        if (gc->repeatedPulse && RepeatedPulse()) speed *= 1.25f;
    }
    currentDamage = basicDamage * percentRealDamage;
}

void PlayerBullet::ShrinkBy(float d) {
    // Written as a negation so that NaN is turned away along with zero and negative divisors.
    if (!(d > 0)) return;
    bulletScale = bulletScale * (1.0f / d);
    transform().localScale = bulletScale;
    for (auto& h : trailRenderers)
        if (eng::TrailRenderer* t = h.Get()) {
            t->startWidth /= d;
            t->endWidth /= d;
        }
    for (auto& h : particleSystems)
        if (eng::ParticleSystem* p = h.Get()) {
            eng::Transform& pt = p->transform();
            // A particle system on the bullet's own object shares the transform already scaled
            // above; dividing it again would shrink it by d squared, 2.25 instead of 1.5.
            if (&pt != &transform()) pt.localScale = pt.localScale * (1.0f / d);
        }
}

void PlayerBullet::GetAngle(float angle, float turn) {
    // Flight rewrites the rotation from baseAngle when the bullet turns, so the angle must be
    // stored here as well as applied. The turn is an amount per second.
    baseAngle = angle;
    transform().SetRotation(angle);
    accelerationTurn = turn;
}

// ---- flight

void PlayerBullet::Update() { Flight(); }

void PlayerBullet::Flight() {
    if (!inFlight()) return;
    float dt = eng::Time::deltaTime();
    eng::Transform& t = transform();
    GameController* gc = gameController.Get();
    if (gc && !gc->isPausing) {
        eng::Vector2 dir = downShot ? t.up() * -1.0f : t.up();
        t.Translate(eng::Vector3(dir * (speed * dt)), true);
        timeCount += dt;
        if (timeCount >= timeLife) {
            if (smoothlyDestroy) SmoothlyDestroy();
            else DestroyIt();
            // Either ending may have taken the bullet out of flight; it must then not be turned,
            // nor its bulletOrigin moved.
            if (!inFlight()) return;
        }
    }
    if (accelerationTurn != 0) {
        baseAngle += accelerationTurn * dt;
        t.SetRotation(baseAngle);
    }
    // Stored last, so a blast set off by the lifetime running out in the next Flight is centred
    // where this one left the bullet.
    bulletOrigin = t.position();
}

// ---- hits

void PlayerBullet::OnTriggerEnter2D(eng::Collider2D* other) {
    // One bullet can touch several colliders; contacts that arrive after it has ended are dropped
    // here.
    if (!inFlight() || !other) return;
    eng::GameObject* o = other->gameObject();
    const std::string& tag = o->tag;
    const bool enemy = tag == ENEMY_TAG_NAME;
    if (!enemy && tag != BOSS_TAG_NAME && tag != BossBodyTagName) return;
    if (laserBullet) return;  // the enemies apply the laser's damage themselves
    // The hit-list test uses the collider's own object, so a boss body part
    // always counts.
    Bot* own = o->GetComponent<Bot>();
    if (own && enemyList.Contains(own)) return;
    Bot* bot = (tag == BossBodyTagName) ? o->GetComponentInParent<Bot>() : own;
    if (!bot || !bot->alive()) return;
    HitUnit(bot, o, enemy);
}

void PlayerBullet::HitUnit(Bot* bot, const eng::GameObject* /*hitObject*/, bool enemy) {
    // Ending the bullet, damaging and freezing can each remove the unit, so it is held by handle
    // and fetched again after those steps instead of keeping the raw pointer. The position is
    // likewise copied before DestroyIt runs.
    eng::Handle<Bot> unit(bot);
    eng::Vector3 here = transform().position();
    GameController* gc = gameController.Get();
    // An "Enemy" hit ends the bullet first, so its explosion or split comes
    // before the direct damage; a boss hit ends it last.
    if (enemy) DestroyIt();
    auto effect = [&](size_t i, float s) {
        if (i < impactBulletPrefab.size()) GetEffect(impactBulletPrefab[i].Get(), here, s);
    };
    effect(0, 1.5f);
    effect(1, 1.5f);
    // The end may have killed it (an explosion): a dead unit takes nothing more.
    Bot* b = unit.Get();
    if (b && b->alive()) {
        if (currentDamage >= b->currentHp) {
            effect(2, 2.0f);
            if (enemy)
                if (GameUIController* ui = GameUIController::Instance.Get()) ui->CameraShake({here.x, here.y});
        }
        // For an "Enemy" hit DestroyIt has already run by now, so a blast in that ending did not
        // find the unit in the list and could damage it too, ahead of the direct hit. For a boss
        // the entry is made before the ending.
        enemyList.Add(b);
        target = b;
        if (gc) {
            DealDamage(b);
            b = unit.Get();
            if (b && b->alive() && gc->bulletTime && !b->special && eng::Random::Value() <= 0.2f) {
                b->isFreezing = true;
                b->OnFreezing();
            }
            b = unit.Get();
            // The push goes against the unit's own up direction, not along the bullet's path.
            if (enemy && b && b->alive() && !b->special)
                if (eng::Rigidbody2D* rb = b->botRb())
                    rb->AddForce(b->transform().up() * -impactForceNew);
        }
    }
    if (!enemy) DestroyIt();
}

// The caller must have checked gameController, which is used here without a test. A roll at or
// below the chance is critical: with a chance of 0.25, a roll of 0.2 turns 100 damage with
// basicDamage 100 and criticalDamage 1.5 into 250.
void PlayerBullet::DealDamage(Bot* bot) {
    GameController* gc = gameController.Get();
    if (criticalChance <= gc->criticalChance) {
        currentDamage += basicDamage * criticalDamage;
        bot->TakeDamage({currentDamage, true});
        DailyQuestData::DealDamage = DailyQuestData::DealDamage + currentDamage;
        DailyQuestData::DealCriticalDamage = DailyQuestData::DealCriticalDamage + currentDamage;
    } else {
        bot->TakeDamage({currentDamage});
        DailyQuestData::DealDamage = DailyQuestData::DealDamage + currentDamage;
    }
}

void PlayerBullet::Explode() {
    GameController* gc = gameController.Get();
    eng::Physics2D* physics = eng::Physics2D::Current();
    if (!physics) return;
    // Reused buffers, one pair per nesting depth (a death may set off another
    // blast), so a blast allocates nothing once they have grown.
    static std::vector<std::vector<eng::Collider2D*>> foundAt;
    static std::vector<std::vector<eng::Handle<Bot>>> hitAt;
    static size_t depth = 0;
    if (foundAt.size() <= depth) {
        foundAt.resize(depth + 1);
        hitAt.resize(depth + 1);
    }
    auto& found = foundAt[depth];
    auto& hit = hitAt[depth];
    found.clear();
    hit.clear();
    physics->OverlapCircleAll({bulletOrigin.x, bulletOrigin.y}, explodeRadius, enemyLayerMask, found);
    // A blast deals half the bullet's damage after the mastery bonus: 100 with a bonus of 0.2
    // gives 120 * 0.5 = 60.
    const Damage loss{(currentDamage + currentDamage * (gc ? gc->explodeMasterDmg : 0.0f)) * 0.5f};
    // Units are gathered first and damaged afterwards, because a death may start another blast.
    // Handles let the second loop skip units that such a blast has removed.
    for (eng::Collider2D* c : found) {
        if (!c || !c->gameObject()->CompareTag(ENEMY_TAG_NAME)) continue;
        Bot* b = c->gameObject()->GetComponent<Bot>();
        if (!b || enemyList.Contains(b)) continue;
        if (std::find(hit.begin(), hit.end(), b) != hit.end()) continue;  // one blast, one loss per unit
        hit.emplace_back(b);
    }
    const size_t mine = depth++;  // a nested blast may move the buffers: index, never keep references
    for (size_t i = 0; i < hitAt[mine].size(); ++i)
        if (Bot* b = hitAt[mine][i].Get(); b && b->alive()) b->TakeDamageOnly(loss);
    --depth;
}

// ---- end

bool PlayerBullet::RepeatedPulse() const {
    DotsController* dots = DotsController::Instance.Get();
    return dots && dots->CheckRepeatedPulse();
}

void PlayerBullet::ClearLaserFlag() {
    // The inFlight test keeps a late or repeated ending from clearing the flag while another laser
    // is firing.
    if (!laserBullet || !inFlight()) return;
    if (GameController* gc = gameController.Get())
        if (DotScanRun* scan = gc->dotScanRun.Get()) scan->isShootingLaser = false;
}

void PlayerBullet::DestroyIt() {
    // Comes before the base ending, since ClearLaserFlag does nothing once the bullet is out of
    // flight.
    ClearLaserFlag();
    RylBullet::DestroyIt();
}

void PlayerBullet::Recall() {
    ClearLaserFlag();
    RylBullet::Recall();
}
