/*
 * Bursts a round into copies of its live state, each then given its own heading, size and life
 * before the subclass finishes it.
 */
#include "shots/BotSplitBullet.h"

#include "engine/core/Random.h"
#include "run/RunState.h"

void BotSplitBullet::Split(Fan fan) {
    if (randomAngle) splitAngle = eng::Random::Range(0.0f, 360.0f);
    eng::Transform& t = transform();
    const eng::Vector3 at = t.position();
    GetEffect(explodeFxPrefab.Get(), at, 0.5f);
    eng::GameObject* parent = nullptr;
    if (RunState* gc = RunState::Current()) parent = gc->projectileParent.Get();
    // Whole degrees: 7 copies step by 51, so a splitAngle of 20 gives 20, 71, 122 and so on; with
    // no copies the division is skipped.
    const int step = splitBulletNum > 0 ? 360 / splitBulletNum : 0;
    for (int i = 0; i < splitBulletNum; ++i) {
        BotSplitBullet* c = CopyAs<BotSplitBullet>(at, t.rotation(), parent);
        if (!c) break;
        c->splitCount = splitCount + 1;
        c->GetAngle(t.rotation() + splitAngle, accelerationTurn);
        if (fan == Fan::Around)
            splitAngle += static_cast<float>(step);
        else
            splitAngle = -splitAngle;
        c->TakeChildSize(newBulletSize, scaleBullet);
        c->smoothlyDestroy = true;
        c->timeLife += timeBonus;
        FinishCopy(*c);
    }
}
