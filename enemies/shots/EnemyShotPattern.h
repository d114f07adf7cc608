#pragma once
// The angle rules of the enemy emitters, apart from their routines so that a
// table of cases can check them.
namespace enemyshots {

// Heading of bullet k of a fan line of wayNum bullets, symmetric about center:
// k = 0 at the base, then one step each side in turn.
float FanAngle(int k, int wayNum, float center, float spacing);

struct AngleRange {
    float lo, hi;
};

// The range a random volley's bullet v of n may land in. Evenly spread, the
// range is cut into four quarters and bullet v gets quarter
// min(3, floor(4v / n)), so every count stays inside the range.
AngleRange RandomRange(int v, int n, float center, float width, bool evenly);

}  // namespace enemyshots
