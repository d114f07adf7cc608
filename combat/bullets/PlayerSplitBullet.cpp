/*
 * Ends a bullet by launching four smaller copies of it or, for a cross child of the exploding
 * kind, by a blast, and then runs the plain ending. splitCount is the generation: a bullet at 0
 * splits, its children carry 1 and do not, so the splitting stops there.
 */
#include "combat/bullets/PlayerSplitBullet.h"

#include "combat/GameController.h"
#include "enemies/Bot.h"
#include "engine/core/Random.h"
#include "shots/RylBulletManager.h"

// A cross from 30 gives 30, 120, 210 and 300. A fan from 15 gives 15, 45, -15 and -45, which
// leaves 30 between neighbours.
void PlayerSplitBullet::ChildOffsets(bool cross, float a, float out[4]) {
    if (cross) {
        for (int k = 0; k < 4; ++k) out[k] = a + 90.0f * static_cast<float>(k);
    } else {
        out[0] = a;
        out[1] = 3 * a;
        out[2] = -a;
        out[3] = -3 * a;
    }
}

void PlayerSplitBullet::DestroyIt() {
    if (!inFlight()) return;
    eng::Vector3 here = transform().position();
    if (splitCount < 1) {
        GetEffect(splitFxPrefab.Get(), here, 1.0f);
        if (plusSplit) splitAngle = eng::Random::Range(0.0f, 360.0f);
        float offsets[4];
        ChildOffsets(plusSplit, splitAngle, offsets);
        GameController* gc = gameController.Get();
        eng::GameObject* parent = gc ? gc->projectileParent.Get() : nullptr;
        const float heading = transform().rotation();
        for (float off : offsets) {
            auto* c = CopyAs<PlayerSplitBullet>(here, heading + off, parent);
            if (!c) continue;
            c->splitCount = splitCount + 1;
            c->ShrinkBy(scaleBullet);
            c->speed = newSpeed;
            c->timeLife = timeLife + timeAdd;
            c->ResetFx();
            // Based on basicDamage, so neither a size-up nor a critical on the parent carries
            // over: 100 at a ratio of 0.5 gives each child 50.
            c->currentDamage = basicDamage * nextRatioPercent;
            c->GetAngle(heading + off, 0);
            // Only children that are to explode keep their copied setting; all others are made to
            // end smoothly.
            c->smoothlyDestroy = !plusSplit || bulletInfo == BulletInfo::SPLIT ? true : c->smoothlyDestroy;
            RylBulletManager::Instance()->AddBullet(c);
        }
    } else if (plusSplit && bulletInfo == BulletInfo::SPLIT_AND_EXPLODE) {
        // Only the effect is placed on the target, or here when there is none; Explode itself
        // measures from bulletOrigin.
        eng::Vector3 at = target ? target->transform().position() : here;
        GetEffect(explodeBulletEffect.Get(), at, 0.5f);
        Explode();
    }
    PlayerBullet::DestroyIt();
}
