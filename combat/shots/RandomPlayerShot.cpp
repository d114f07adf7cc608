#include "combat/shots/RandomPlayerShot.h"

#include <vector>

#include "combat/bullets/PlayerBullet.h"
#include "combat/shots/PlayerBulletController.h"
#include "combat/shots/ShotPattern.h"
#include "engine/core/Random.h"
#include "foundation/core/RylUtil.h"

void RandomPlayerShot::OnEnable() {
    playerBulletController = GetComponentInParent<PlayerBulletController>();
    turnCount = shots::RandomTurnCount(bulletAmount);
}

void RandomPlayerShot::Update() {
    if (eng::GameObject* p = player.Get()) randomCenterAngle = p->transform().rotation();
}

std::string RandomPlayerShot::CheckTuning() const { return shots::CheckRandom(bulletAmount, evenlyDistribute); }

void RandomPlayerShot::Shot() {
    if (!shots::CheckRandom(bulletAmount, evenlyDistribute).empty()) return;  // refused by its slot
    StartCoroutine(ShotCorountine());
    StartCoroutine(ImpactGunCoroutine(playerBulletController.Get()));
}

eng::Routine RandomPlayerShot::ShotCorountine() {
    std::vector<int> left;
    left.reserve(static_cast<size_t>(bulletAmount));
    for (int i = 0; i < bulletAmount; ++i) left.push_back(i);
    while (!left.empty()) {
        int p = eng::Random::Range(0, static_cast<int>(left.size()));
        shots::AngleRange r =
            shots::RandomRange(left[static_cast<size_t>(p)], bulletAmount, randomCenterAngle, randomRangeSize,
                               evenlyDistribute);
        float angle = eng::Random::Range(r.lo, r.hi);
        eng::Transform& t = transform();
        ShotBullet(GetBullet(bulletPrefab.Get(), t.position(), t.rotation()), angle, 0.0f);
        left.erase(left.begin() + p);
        if (!left.empty() && randomDelayMin >= 0 && randomDelayMax > 0)
            co_await RylUtil::WaitForSeconds(eng::Random::Range(randomDelayMin, randomDelayMax));
    }
}
