/*
 * Fires boss volleys from coroutines started by Shot. Update keeps refreshing the centre angle and
 * the coroutines read it for each round, so a volley in progress follows the boss as it turns.
 * Objects can vanish during the waits, so shoot points are looked up again before each round.
 */
#include "enemies/boss/BossShots.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ScratchList.h"
#include "foundation/core/RylUtil.h"
#include "shots/BotBullet.h"
#include "shots/RylBulletManager.h"

namespace {

float BossAngle(const eng::Handle<eng::GameObject>& bot, const eng::Component& self) {
    if (const eng::GameObject* b = bot.Get()) return b->transform().rotation();
    return self.transform().rotation();
}

// An index out of range or a dead point falls back to the emitter's own object, so callers use the
// result without a null test.
eng::GameObject* ShootPoint(const BotBaseShot& s) {
    if (s.shootPointId >= 0 && s.shootPointId < static_cast<int>(s.shootPoint.size()))
        if (eng::GameObject* p = s.shootPoint[static_cast<size_t>(s.shootPointId)].Get()) return p;
    return s.gameObject();
}

}  // namespace

void NWayShotBoss::OnEnable() { currentCenterAngle = centerAngle; }

void NWayShotBoss::Update() {
    eng::Vector2 ship;
    // ShipPosition is asked only when special is set; with no ship the fan falls back to the
    // boss's facing. The aimed branch leaves centerAngle out.
    if (special && ShipPosition(ship)) {
        const eng::Vector3 at = transform().position();
        direction = {ship.x - at.x, ship.y - at.y};
        currentCenterAngle = eng::Mathf::HeadingOf(direction);
    } else {
        currentCenterAngle = BossAngle(bot, *this) + centerAngle;
    }
}

void NWayShotBoss::Shot() {
    // A working copy: the coroutine runs the count down here, so the next Shot starts again from
    // the configured fields.
    volley = {wayCount, bulletAmount, wayNum, betweenAngle};
    StartCoroutine(ShotCoroutine(ShootPoint(*this)));
}

void NWayShotBoss::RemapReferences(const eng::CloneMap& map) {
    BotBaseShot::RemapReferences(map);
    gunRotation.Remap(map);
}

eng::Routine NWayShotBoss::ShotCoroutine(eng::Handle<eng::GameObject> shotPosition) {
    for (;;) {
        if (eng::TweenRotation* gun = gunRotation.Get(); gun && boss == BossId::BOSS_4) {
            gun->ResetToBeginning();
            gun->PlayForward();
        }
        co_await eng::WaitForSeconds(timeDelay);
        int wayIndex = 0;
        for (int i = 0; i < volley.bulletCount; ++i) {
            // With wayNumber 3 and bulletCount 7 the lines hold 3, 3 and 1 rounds, and the delay
            // comes before the fourth and seventh.
            if (wayIndex >= volley.wayNumber) {
                wayIndex = 0;
                if (nextLineDelay > 0) co_await RylUtil::WaitForSeconds(nextLineDelay);
            }
            const eng::GameObject* p = shotPosition.Get();
            if (!p) co_return;
            BotBullet* b = shotLaser ? Beam(*p)
                                     : GetBullet(bulletPrefab.Get(), p->transform().position(), p->transform().rotation());
            // Ends this volley only; the count below still drops and NextVolley decides on
            // another.
            if (!b) break;
            ShotBullet(b, bossshot::LineAngle(wayIndex, volley.wayNumber, currentCenterAngle, volley.betweenAngle),
                       accelerationTurn);
            ++wayIndex;
        }
        if (eng::TweenRotation* gun = gunRotation.Get()) {
            gun->transform().localRotation = 0;
            gun->SetEnabled(false);
        }
        // Lowered first, so NextVolley judges by the volleys still owed and fills in the pause.
        volley.count -= 1;
        float pause = 0;
        if (!bossshot::NextVolley(boss, volley, nextLineDelay, pause)) co_return;
        co_await eng::WaitForSeconds(pause);
    }
}

BotBullet* NWayShotBoss::Beam(const eng::GameObject& at) {
    BotBullet* b = RylBullet::SpawnRetiring<BotBullet>(bulletPrefab.Get(), at.transform().position(),
                                                       at.transform().rotation(), gameObject());
    if (b)
        if (RylBulletManager* m = RylBulletManager::Instance()) m->AddBullet(b);
    return b;
}

void RandomShotBoss::OnEnable() { currentRandomCenterAngle = randomCenterAngle; }

void RandomShotBoss::Update() { currentRandomCenterAngle = BossAngle(bot, *this) + randomCenterAngle; }

void RandomShotBoss::Shot() {
    // The upper bound is exclusive, so 3 and 6 give 3, 4 or 5 rounds. The count goes to the
    // coroutine by value, so a later draw leaves a running volley alone.
    if (randomBulletNum) bulletAmount = eng::Random::Range(minBulletNum, maxBulletNum);
    StartCoroutine(ShotCorountine(bulletAmount));
}

eng::Routine RandomShotBoss::ShotCorountine(int n) {
    // One per volley, as volleys overlap.
    eng::ScratchList<int> list;
    std::vector<int>& left = *list;
    for (int turn = 0; turn < turnCount; ++turn) {
        co_await eng::WaitForSeconds(timeDelay);
        left.clear();
        // Slots are drawn at random and removed once fired, so no slot fires twice in a turn and
        // their order is shuffled.
        for (int v = 0; v < n; ++v) left.push_back(v);
        while (!left.empty()) {
            const int p = eng::Random::Range(0, static_cast<int>(left.size()));
            const int m = left[static_cast<size_t>(p)];
            const eng::GameObject* at = ShootPoint(*this);
            BotBullet* b = GetBullet(bulletPrefab.Get(), at->transform().position(), transform().rotation());
            if (!b) break;
            const float low = currentRandomCenterAngle - randomRangeSize * 0.5f;
            const float high = currentRandomCenterAngle + randomRangeSize * 0.5f;
            const bossshot::Sector s = bossshot::BurstSector(m, n, low, high, evenlyDistribute);
            ShotBullet(b, eng::Random::Range(s.low, s.high), 0);
            left.erase(left.begin() + p);
            // No wait after the last round. A maximum of 0 or a negative minimum fires the whole
            // turn in one frame.
            if (!left.empty() && randomDelayMin >= 0 && randomDelayMax > 0)
                co_await RylUtil::WaitForSeconds(eng::Random::Range(randomDelayMin, randomDelayMax));
        }
        co_await eng::WaitForSeconds(nextTurnDelay);
    }
}
