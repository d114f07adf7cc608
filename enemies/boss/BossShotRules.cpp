/*
 * Works out bullet headings, burst sectors and the change from one fan volley to the next, with no
 * state beyond the Volley the caller passes in.
 */
#include "enemies/boss/BossShotRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/RylUtil.h"

namespace bossshot {

float LineAngle(int wayIndex, int wayNumber, float center, float between) {
    // An even line has no middle bullet, so its base moves half a step: centre 180 with spacing 10
    // gives 175.
    const float base = wayNumber % 2 == 1 ? center : center - between * 0.5f;
    return RylUtil::GetShiftedAngle(wayIndex, base, between);
}

Sector BurstSector(int m, int n, float low, float high, bool evenly) {
    if (!evenly || n <= 0) return {low, high};
    // With six bullets, numbers 0 to 5 fall in quarters 0, 0, 1, 2, 2 and 3.
    const int k = std::clamp(4 * m / n, 0, 3);
    const float w = std::fabs(high - low) * 0.25f;
    return {low + w * static_cast<float>(k), low + w * static_cast<float>(k + 1)};
}

bool NextVolley(BossId boss, Volley& v, float nextLineDelay, float& pause) {
    switch (boss) {
        case BossId::BOSS_1:
        case BossId::BOSS_4: {
            if (v.count < 1) return false;
            // With wayCount 4 and five bullets to start, the volleys have 5, 4, 5 and 4 bullets.
            const int step = v.count % 2 == 0 ? 1 : -1;
            v.bulletCount += step;
            v.wayNumber += step;
            pause = nextLineDelay;
            return true;
        }
        case BossId::BOSS_2:
        case BossId::BOSS_5:
            if (v.count < 1) return false;
            pause = nextLineDelay;
            return true;
        case BossId::BOSS_6:
            // One volley more than wayCount, the spacing widening by 30 and
            // wrapping back to 30 at a half turn.
            if (v.count < 0) return false;
            v.betweenAngle = v.betweenAngle >= 180.0f ? 30.0f : v.betweenAngle + 30.0f;
            pause = 0.75f;
            return true;
        // The other bosses fire one volley, whatever wayCount says.
        default:
            return false;
    }
}

}  // namespace bossshot
