/*
 * Computes the requirement and wave rules without keeping state; level 3 in chapter 1 needs 40 x 3
 * x 1.75 = 210.
 */
#include "combat/level/ExperienceTable.h"

#include <cmath>

namespace level {

float ChapterFactor(int chapter) { return std::pow(1.75f, static_cast<float>(chapter)); }

float RequiredExp(int level, int chapter) {
    if (level < 1 || level >= kLevelCap) return 0.0f;
    return 40.0f * static_cast<float>(level) * ChapterFactor(chapter);
}

// The list ends at 40, so wave 44 is the bar's although 34 is not.
bool IsAdvancedByBar(int wave) {
    switch (wave) {
        case 4: case 5: case 10: case 14: case 15: case 20:
        case 24: case 25: case 30: case 34: case 35: case 40:
            return false;
        default:
            return true;
    }
}

}  // namespace level
