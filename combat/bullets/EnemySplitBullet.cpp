/*
 * Splits an unsplit bullet into a ring of copies just before the base ends its flight, while its
 * transform and damage still stand.
 */
#include "combat/bullets/EnemySplitBullet.h"

#include "combat/GameController.h"
#include "engine/core/Random.h"

void EnemySplitBullet::DestroyIt() {
    if (!inFlight()) return;  // one end, one split
    if (splitCount <= 0) Split();
    BotBullet::DestroyIt();
}

void EnemySplitBullet::Split() {
    if (randomAngle) splitAngle = eng::Random::Range(0.0f, 360.0f);
    eng::Transform& t = transform();
    const eng::Vector3 at = t.position();
    GetEffect(explodeFxPrefab.Get(), at, 0.5f);
    eng::GameObject* parent = nullptr;
    if (GameController* gc = GameController::Instance.Get()) parent = gc->projectileParent.Get();
    const float half = currentDamage / 2;
    // Whole degrees: 8 children stand 45 apart, while 7 stand 51 apart and leave a last gap of 54.
    // The zero test avoids dividing by zero.
    const int step = splitBulletNum > 0 ? 360 / splitBulletNum : 0;
    for (int i = 0; i < splitBulletNum; ++i) {
        EnemySplitBullet* c = CopyAs<EnemySplitBullet>(at, t.rotation(), parent);
        if (!c) break;
        // A count above zero keeps the child's own DestroyIt from splitting again.
        c->splitCount = splitCount + 1;
        c->GetAngle(t.rotation() + splitAngle, accelerationTurn);
        splitAngle += static_cast<float>(step);
        c->TakeChildSize(newBulletSize, scaleBullet);
        c->smoothlyDestroy = true;
        c->timeLife += timeBonus;
        c->currentDamage = half;
        c->basicDamage = half;
    }
}
