/*
 * Runs each volley as a routine that fires bulletAmount bullets and gives up at the first one
 * GetBullet does not supply.
 */
#include "enemies/shots/EnemySpiralShot.h"

#include "foundation/core/RylUtil.h"
#include "shots/BotBullet.h"

void EnemySpiralShot::Shot() { StartCoroutine(ShotCoroutine()); }

eng::Routine EnemySpiralShot::ShotCoroutine() {
    for (int i = 0; i < bulletAmount; ++i) {
        // The first bullet never waits here; with betweenDelay at 0 none does.
        if (i > 0 && betweenDelay > 0) co_await RylUtil::WaitForSeconds(betweenDelay);
        eng::Transform& t = transform();
        BotBullet* b = GetBullet(bulletPrefab.Get(), t.position(), t.rotation());
        if (!b) co_return;
        angle = startAngle + shiftAngle * static_cast<float>(i);
        ShotBullet(b, angle, 0);
    }
}
