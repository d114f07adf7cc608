/*
 * Runs a player bullet through stages held in flags: allowChangeDir makes it wander, allowFind
 * makes it search, and allowShoot together with isEnemyFound makes it turn toward the enemy found.
 * DestroyIt ends the bullet and, while explodeCount is 0, first releases copies that start at the
 * wandering stage. Copies carry a higher explodeCount, which stops them releasing copies of their
 * own. The split timer and a lost target both end the bullet through DestroyIt.
 */
#include "combat/bullets/AutoFindEnemyBullet.h"

#include <cmath>
#include <string>
#include <vector>

#include "combat/GameController.h"
#include "enemies/Bot.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "shots/RylBulletManager.h"

namespace {
// The timed split's name, made once rather than for each bullet that arms or cancels it.
const std::string kSplit = "Split";
}  // namespace

void AutoFindEnemyBullet::OnEnable() {
    PlayerBullet::OnEnable();
    timeFindCount = timeChangeDirCount = 0;
    isEnemyFound = false;
    randomValue = eng::Random::Range(0, 2);
    if (explodeCount == 0) Invoke(kSplit, timeToSplit, [this] { Split(); });
}

void AutoFindEnemyBullet::Update() {
    Flight();  // which leaves bulletOrigin where the bullet is
    if (!inFlight()) return;
    float dt = eng::Time::deltaTime();
    zAngle = transform().rotation();
    // The order lets one frame pass through several stages: Wander may switch allowFind on, Search
    // then runs at once, and Home can start turning toward what it found.
    if (allowChangeDir) Wander(dt);
    if (allowFind) Search();
    if (allowShoot) Home(dt);
}

void AutoFindEnemyBullet::Wander(float dt) {
    timeChangeDirCount += dt;
    if (timeChangeDirCount >= timeToChangeDir) {
        timeChangeDirCount = 0;
        randomValue = eng::Random::Range(0, 2);
        rotateSpeedAround = static_cast<float>(eng::Random::Range(100, 200));
    }
    zAngle += (randomValue == 0 ? 1.0f : -1.0f) * rotateSpeedAround * dt;
    baseAngle = zAngle;
    transform().SetRotation(zAngle);
    timeFindCount += dt;
    if (timeFindCount >= timeToFind) {
        allowFind = true;
        allowChangeDir = false;
    }
}

void AutoFindEnemyBullet::Search() {
    eng::Physics2D* physics = eng::Physics2D::Current();
    if (!physics) return;
    static std::vector<eng::Collider2D*> found;
    found.clear();
    physics->OverlapCircleAll({bulletOrigin.x, bulletOrigin.y}, findRadius, enemyLayerMask, found);
    // The last ordinary enemy in the results wins, even over a boss already picked; a boss counts
    // only while nothing else is picked and it is not in enemyList. With no pick, allowFind stays
    // on and the next frame searches again.
    eng::GameObject* pick = nullptr;
    for (eng::Collider2D* c : found) {
        eng::GameObject* o = c ? c->gameObject() : nullptr;
        if (!o) continue;
        if (o->CompareTag(ENEMY_TAG_NAME)) {
            pick = o;  // a later enemy of the same search replaces it
        } else if (!pick && o->CompareTag(BOSS_TAG_NAME)) {
            if (!enemyList.Contains(o->GetComponent<Bot>())) pick = o;
        }
    }
    if (!pick) return;
    isEnemyFound = true;
    allowFind = false;
    enemy = pick;
    allowShoot = true;
}

void AutoFindEnemyBullet::Home(float dt) {
    // Homing only once something was found; a fresh bullet flies straight.
    if (!isEnemyFound) return;
    eng::GameObject* e = enemy.Get();
    // Losing the target ends the bullet just as a timed split does, so a first bullet still
    // releases its copies.
    if (!e || !e->activeInHierarchy()) {
        DestroyIt();
        return;
    }
    eng::Vector3 to = e->transform().position() - bulletOrigin;  // where this frame's flight left it
    // Rotation 0 points up, hence the offset: a target straight above gives 90 - 90 = 0. At
    // rotateSpeed 6 and 60 frames a second the lerp closes about a tenth of the remaining angle
    // per frame.
    float wanted = std::atan2(to.y, to.x) * 57.29578f - offset;
    float now = transform().rotation();
    float turned = eng::Mathf::LerpAngle(now, wanted, rotateSpeed * dt);
    baseAngle = turned;
    transform().SetRotation(turned);
}

void AutoFindEnemyBullet::Split() {
    if (!inFlight()) return;
    GetEffect(splitFxPrefab.Get(), transform().position(), 1.0f);
    DestroyIt();
}

// Called last for each piece, so that it is registered only after its speed, life, damage and
// heading are set.
void AutoFindEnemyBullet::Adopt(PlayerBullet* piece) {
    piece->ShrinkBy(scaleBullet);
    piece->ResetFx();
    RylBulletManager::Instance()->AddBullet(piece);
}

void AutoFindEnemyBullet::MakeCopies(int count, bool ratioDamage) {
    GameController* gc = gameController.Get();
    eng::GameObject* parent = gc ? gc->projectileParent.Get() : nullptr;
    eng::Vector3 here = transform().position();
    float heading = transform().rotation();
    for (int i = 0; i < count; ++i) {
        auto* c = CopyAs<AutoFindEnemyBullet>(here, heading, parent);
        if (!c) continue;
        c->CancelInvoke(kSplit);  // copies never split on a timer
        c->explodeCount = explodeCount + 1;
        c->speed = newSpeed;
        c->enemy = nullptr;
        c->isEnemyFound = false;
        c->allowFind = false;
        c->allowShoot = false;
        c->allowChangeDir = true;
        // With a life of 2 and the default bonus of 0.5 a copy lives 2.5; the AUTO_FIND_AND_SPLIT
        // case below takes timeAdd off again, leaving 2.3.
        c->timeLife = timeLife + timeLifeBonus;
        if (ratioDamage) {
            c->currentDamage = basicDamage * nextRatioPercent;
            if (bulletInfo == BulletInfo::AUTO_FIND) c->smoothlyDestroy = true;
            if (bulletInfo == BulletInfo::AUTO_FIND_AND_SPLIT) c->timeLife -= timeAdd;
        }
        c->GetAngle(heading, 0);
        Adopt(c);
    }
}

void AutoFindEnemyBullet::SplitFour() {
    GameController* gc = gameController.Get();
    eng::GameObject* parent = gc ? gc->projectileParent.Get() : nullptr;
    eng::Vector3 here = transform().position();
    GetEffect(splitFxPrefab.Get(), here, 1.0f);
    splitAngle = eng::Random::Range(0.0f, 360.0f);
    float heading = transform().rotation();
    for (int k = 0; k < 4; ++k) {
        // Four headings 90 degrees apart from one random start: heading 30 and splitAngle 100 give
        // 130, 220, 310 and 400, which is 40.
        float a = heading + splitAngle + 90.0f * static_cast<float>(k);
        auto* p = RylBullet::Create<PlayerBullet>(splitBulletPrefab.Get(), here, a, parent);
        if (!p) continue;
        p->timeLife += timeLifeBonus;
        p->currentDamage = basicDamage * nextRatioPercent;
        p->GetAngle(a, 0);
        Adopt(p);
    }
}

void AutoFindEnemyBullet::DestroyIt() {
    if (!inFlight()) return;
    CancelInvoke(kSplit);
    if (explodeCount == 0) {
        // twoSplit returns early, so the first bullet skips the switch and only its copies reach
        // it. Without twoSplit the first bullet goes on into the switch, where AUTO_FIND_AND_SPLIT
        // adds four plain bullets to the three copies, while AUTO_FIND_AND_EXPLODE waits for a
        // copy.
        if (twoSplit) {
            MakeCopies(2, true);
            PlayerBullet::DestroyIt();
            return;
        }
        MakeCopies(3, false);
    }
    switch (bulletInfo) {
        case BulletInfo::AUTO_FIND_AND_EXPLODE:
            if (explodeCount >= 1) {
                eng::Vector3 at = target ? target->transform().position() : transform().position();
                GetEffect(explodeBulletEffect.Get(), at, 0.5f);
                Explode();
            }
            break;
        case BulletInfo::AUTO_FIND_AND_SPLIT: SplitFour(); break;
        case BulletInfo::AUTO_FIND: break;
    }
    PlayerBullet::DestroyIt();
}
