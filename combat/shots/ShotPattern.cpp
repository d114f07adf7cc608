/*
 * The arithmetic behind the shots, kept free of engine objects: which bullet kind comes at which
 * place, the angle of each bullet, the number of muzzle effects, and the tuning checks. The shots
 * call the checks through CheckTuning before a slot accepts them, and the divisions here rely on
 * the limits those checks set.
 */
#include "combat/shots/ShotPattern.h"

#include <cmath>

#include "foundation/core/RylUtil.h"

namespace shots {

// i is the index in the whole volley, not in its line, so changing bulletAmount or wayNum moves
// the special bullets within the fan. For B1110, bullets 3 and 4 seek enemies and the rest
// explode.
BulletMix MixFor(WayInfo info, int i) {
    switch (info) {
        case WayInfo::B0101: return {BulletKind::Simple, false, true};
        case WayInfo::B1100:
            if (i == 0 || i == 3) return {BulletKind::Simple, false, true};
            return {BulletKind::Explode, false, false};
        case WayInfo::B1110:
            return {(i == 3 || i == 4) ? BulletKind::AutoFind : BulletKind::Explode, true, false};
        case WayInfo::B1011:
            return {(i == 2 || i == 3) ? BulletKind::AutoFind : BulletKind::Explode, true, false};
        case WayInfo::B0111:
            return {(i == 3 || i == 4) ? BulletKind::AutoFind : BulletKind::Split, false, false};
        case WayInfo::B1111:
            return {(i == 4 || i == 5) ? BulletKind::AutoFind : BulletKind::Explode, false, false};
        default: return {BulletKind::Simple, true, true};
    }
}

float FanOffset(int k, int wayNum, float between) {
    // An even line has no middle bullet, so its base lies half a step off the centre: -5 for a
    // between of 10, against 0 for an odd line.
    float base = (wayNum % 2 == 0) ? -between * 0.5f : 0.0f;
    return RylUtil::GetShiftedAngle(k, base, between);
}

AngleRange RandomRange(int index, int amount, float center, float size, bool evenly) {
    AngleRange r{center - size * 0.5f, center + size * 0.5f};
    if (!evenly) return r;
    // q is how many indices share a sector. With 8 bullets, centre 0 and size 360, q is 2 and each
    // sector is 90 wide; index 5 falls in sector 2 and gets 0 to 90.
    int q = static_cast<int>(std::floor(amount * 0.25f));
    if (q < 1) return r;  // refused at build time; never divide by zero
    int s = index / q;
    float width = std::fabs(r.hi - r.lo) * 0.25f;
    float lo = r.lo;
    return {lo + width * s, lo + width * (s + 1)};
}

// Integer division counts full lines only: 7 bullets in lines of 3 give 2 turns.
int NwayTurnCount(int amount, int wayNum) { return wayNum >= 1 ? amount / wayNum : 0; }
// One muzzle effect per five bullets; a volley of fewer than five plays none.
int RandomTurnCount(int amount) { return amount / 5; }

std::string CheckNway(int amount, int wayNum) {
    if (amount < 0) return "bulletAmount " + std::to_string(amount) + " is negative";
    if (wayNum < 1) return "wayNum " + std::to_string(wayNum) + " must be at least 1";
    return {};
}

// The minimum of 4 keeps the sector share in RandomRange at one or more. Zero bullets pass only
// without even spreading, and such a volley fires nothing.
std::string CheckRandom(int amount, bool evenly) {
    if (amount < 0) return "bulletAmount " + std::to_string(amount) + " is negative";
    if (evenly && amount < 4)
        return "bulletAmount " + std::to_string(amount) + " must be at least 4 to spread evenly over four sectors";
    return {};
}

const char* WayInfoName(WayInfo info) {
    // Indexed by the enum's value, so the names must stay in the order of WayInfo.
    static const char* names[kWayInfoCount] = {"B1000", "B0100", "B0010", "B0001", "B1100", "B1010",
                                               "B1001", "B0110", "B0101", "B0011", "B1110", "B1101",
                                               "B1011", "B0111", "B1111", "MineDeploy"};
    int i = static_cast<int>(info);
    return i >= 0 && i < kWayInfoCount ? names[i] : "?";
}

}  // namespace shots
