#include "enemies/boss/BossSplitBullet.h"

#include "engine/core/Random.h"
#include "run/RunState.h"
#include "shots/RylBulletManager.h"

void BossSplitBullet::DestroyIt() {
    if (!inFlight()) return;  // one end, one split
    if (splitInfo == SplitInfo::SPLIT_TWO && splitCount <= 0) Split();
    BotBullet::DestroyIt();
}

void BossSplitBullet::Split() {
    if (randomAngle) splitAngle = eng::Random::Range(0.0f, 360.0f);
    eng::Transform& t = transform();
    const eng::Vector3 at = t.position();
    GetEffect(explodeFxPrefab.Get(), at, 0.5f);
    eng::GameObject* parent = nullptr;
    if (RunState* gc = RunState::Current()) parent = gc->projectileParent.Get();
    RylBulletManager* registry = RylBulletManager::Instance();
    for (int i = 0; i < splitBulletNum; ++i) {
        BossSplitBullet* c = CopyAs<BossSplitBullet>(at, t.rotation(), parent);
        if (!c) break;
        c->splitCount = splitCount + 1;
        // Children alternate sides: +a, -a, +a ...
        c->GetAngle(t.rotation() + splitAngle, accelerationTurn);
        splitAngle = -splitAngle;
        c->TakeChildSize(newBulletSize, scaleBullet);
        c->timeLife += timeBonus;
        c->smoothlyDestroy = true;
        c->SetEnabled(true);
        if (registry) registry->AddBullet(c);
    }
}
