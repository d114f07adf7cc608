#pragma once
// The rules of the player's volleys, apart from any scene: which bullet kind
// each index of a volley is, the fan's angle offsets, the random spread's
// sectors, and the checks that keep a tuning from dividing by zero.
#include <string>

namespace shots {

// Column patterns in the order of the shot ids they select; one digit per node
// of the column, row 0 first. MineDeploy is the mine routine's shot.
enum class WayInfo {
    B1000, B0100, B0010, B0001, B1100, B1010, B1001, B0110,
    B0101, B0011, B1110, B1101, B1011, B0111, B1111, MineDeploy,
};
constexpr int kWayInfoCount = 16;

enum class BulletKind { Simple, Split, Explode, AutoFind };

// What bullet i of a volley is, and whether it waits turnTime before leaving.
struct BulletMix {
    BulletKind kind = BulletKind::Simple;
    bool waitsTurn = true;
    bool usesTurnRate = true;  // false: flies with turn rate 0
};
BulletMix MixFor(WayInfo info, int index);

// Offset from the fan's centre of bullet k of a line: 0, +b, -b, +2b, ... for
// an odd wayNum, shifted by -b/2 for an even one so the fan stays centred.
float FanOffset(int indexInLine, int wayNum, float betweenAngle);

struct AngleRange {
    float lo = 0, hi = 0;
};
// The range the heading of volley index j is drawn from. Evenly distributed:
// sector floor(j / floor(amount / 4)) of four equal parts of the spread (a
// count that is not a multiple of 4 spills past hi). Needs a valid tuning.
AngleRange RandomRange(int index, int bulletAmount, float center, float rangeSize, bool evenlyDistribute);

// Muzzle effects per volley: one per line, or one per five random bullets.
int NwayTurnCount(int bulletAmount, int wayNum);
int RandomTurnCount(int bulletAmount);

// Empty when the tuning is usable, else why not.
std::string CheckNway(int bulletAmount, int wayNum);
std::string CheckRandom(int bulletAmount, bool evenlyDistribute);

const char* WayInfoName(WayInfo info);

}  // namespace shots
