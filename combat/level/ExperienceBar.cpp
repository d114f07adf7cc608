#include "combat/level/ExperienceBar.h"

namespace level {

void ExperienceBar::Fill(float exp) {
    // At the cap the requirement is 0: nothing to fill (and nothing to divide by).
    if (targetExp > 0) fill += exp / targetExp;
}

ExperienceBar::Result ExperienceBar::Add(float exp, bool levelingUp, bool levelMax) {
    if (levelingUp) {
        tempExp += exp;
        return Result::Banked;
    }
    if (levelMax) return Result::Taken;
    Fill(exp);
    return fill >= 1.0f && targetExp > 0 ? Result::LevelUp : Result::Taken;
}

void ExperienceBar::AddBanked() {
    Fill(tempExp);
    tempExp = 0;
}

}  // namespace level
