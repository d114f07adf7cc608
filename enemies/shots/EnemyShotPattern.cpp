/*
 * Works out the headings for fans and random volleys from plain numbers, without any state.
 */
#include "enemies/shots/EnemyShotPattern.h"

#include <algorithm>

#include "foundation/core/RylUtil.h"

namespace enemyshots {

float FanAngle(int k, int wayNum, float center, float spacing) {
    // An even fan has no middle bullet: with center 180 and spacing 20 the base is 170, so 170 and
    // 190 straddle the center.
    const float base = (wayNum % 2 == 0) ? center - spacing / 2 : center;
    return RylUtil::GetShiftedAngle(k, base, spacing);
}

AngleRange RandomRange(int v, int n, float center, float width, bool evenly) {
    const float lo = center - width / 2;
    if (!evenly || n <= 0) return {lo, lo + width};
    // For v = 7 of n = 10, 28 / 10 gives quarter 2; around 180 with width 360 that is 180 to 270.
    const int quarter = std::clamp(4 * v / n, 0, 3);
    const float q = width / 4;
    return {lo + q * static_cast<float>(quarter), lo + q * static_cast<float>(quarter + 1)};
}

}  // namespace enemyshots
