/*
 * Fires bulletAmount bullets at random headings, one after another, with the muzzle effects
 * running alongside. Each bullet uses up one index, drawn at random without repeats, and that
 * index decides the angle range it draws from. Update keeps the centre of the spread on the ship's
 * rotation, so later bullets follow a turn.
 */
#include "combat/shots/RandomPlayerShot.h"

#include <algorithm>
#include <array>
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
    // Checked again because the public fields can change after the slot accepted the shot.
    if (!shots::CheckRandom(bulletAmount, evenlyDistribute).empty()) return;  // refused by its slot
    StartCoroutine(ShotCorountine());
    StartCoroutine(ImpactGunCoroutine(playerBulletController.Get()));
}

eng::Routine RandomPlayerShot::ShotCorountine() {
    // The indices still to fire: inline in the routine's frame for any usual
    // volley (frames come from a free list), so a volley allocates nothing.
    constexpr int kInline = 64;
    std::array<int, kInline> inlineLeft;
    std::vector<int> moreLeft;
    int count = std::max(bulletAmount, 0);
    int* left = inlineLeft.data();
    if (count > kInline) {
        moreLeft.resize(static_cast<size_t>(count));
        // The vector is not resized after this, so the pointer stays valid across the waits; both
        // buffers live in the routine's frame.
        left = moreLeft.data();
    }
    for (int i = 0; i < count; ++i) left[i] = i;
    while (count > 0) {
        // p must stay below count, since entries from count on are already used up.
        int p = eng::Random::Range(0, count);
        shots::AngleRange r = shots::RandomRange(left[p], bulletAmount, randomCenterAngle, randomRangeSize, evenlyDistribute);
        float angle = eng::Random::Range(r.lo, r.hi);
        eng::Transform& t = transform();
        ShotBullet(GetBullet(bulletPrefab.Get(), t.position(), t.rotation()), angle, 0.0f);
        // Closes the gap left by the fired index: from {0, 1, 2, 3} with p = 1, {0, 2, 3} remain.
        std::copy(left + p + 1, left + count, left + p);
        --count;
        // No pause follows the last bullet, and a negative minimum or a maximum of zero or less
        // turns the pauses off.
        if (count > 0 && randomDelayMin >= 0 && randomDelayMax > 0)
            co_await RylUtil::WaitForSeconds(eng::Random::Range(randomDelayMin, randomDelayMax));
    }
}
