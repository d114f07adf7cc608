/*
 * Each Shot starts its own routine, which runs turnCount turns and in each turn fires the values 0
 * to bulletAmount - 1 in shuffled order. A value picks its angle range through RandomRange, and
 * the heading is then drawn inside that range. Update refreshes the aim while volleys wait, so
 * later bullets of a volley use the centre as it is by then.
 */
#include "enemies/shots/EnemyRandomShot.h"

#include "enemies/shots/EnemyBulletController.h"
#include "enemies/shots/EnemyShotPattern.h"
#include "engine/core/Random.h"
#include "engine/core/ScratchList.h"
#include "foundation/core/RylUtil.h"
#include "shots/BotBullet.h"

void EnemyRandomShot::RemapReferences(const eng::CloneMap& map) {
    BotBaseShot::RemapReferences(map);
    enemyBulletController.Remap(map);
}

void EnemyRandomShot::Update() {
    AimAtShip();
    if (followBotDir) {
        randomCenterAngle = transform().rotation();
        ClearAim();
    }
}

float EnemyRandomShot::CenterAngle() { return Aimed(randomCenterAngle); }

void EnemyRandomShot::Shot() { StartCoroutine(ShotCoroutine()); }

eng::Routine EnemyRandomShot::ShotCoroutine() {
    // The list of values still to fire; one per volley, as volleys overlap.
    eng::ScratchList<int> list;
    std::vector<int>& left = *list;
    for (int turn = 0; turn < turnCount; ++turn) {
        left.clear();
        for (int v = 0; v < bulletAmount; ++v) left.push_back(v);
        while (!left.empty()) {
            const int p = eng::Random::Range(0, static_cast<int>(left.size()));
            eng::Transform& t = transform();
            BotBullet* b = GetBullet(bulletPrefab.Get(), t.position(), t.rotation());
            // Getting no bullet ends this turn only: the pause below still runs, then the next
            // turn tries again.
            if (!b) break;
            // With 8 bullets spread evenly, value 5 gets quarter floor(20 / 8) = 2, whenever in
            // the turn it is drawn.
            const enemyshots::AngleRange r = enemyshots::RandomRange(left[static_cast<size_t>(p)], bulletAmount,
                                                                     CenterAngle(), randomRangeSize,
                                                                     evenlyDistribute);
            ShotBullet(b, eng::Random::Range(r.lo, r.hi), 0);
            left.erase(left.begin() + p);
            if (!left.empty() && randomDelayMin >= 0 && randomDelayMax > 0)
                co_await RylUtil::WaitForSeconds(eng::Random::Range(randomDelayMin, randomDelayMax));
        }
        co_await eng::WaitForSeconds(nextTurnDelay);
    }
}
