/*
 * Filters the skill ids by comparing how often the run has taken each with its pick cap.
 */
#include "combat/skills/SkillOffer.h"

#include <algorithm>

#include "combat/skills/SkillTable.h"

namespace skills {

bool IsOfferable(int id, std::span<const int> taken) {
    const int cap = PickCap(id);
    if (cap <= 0) return false;
    if (cap == kNoCap) return true;
    // Skill 5 has a cap of 1, so one earlier pick makes this 1 < 1 and drops it.
    return std::count(taken.begin(), taken.end(), id) < cap;
}

std::vector<int> OfferableSkills(std::span<const int> taken) {
    std::vector<int> out;
    out.reserve(kSkillCount);
    for (int id = kFirstSkill; id <= kLastSkill; ++id)
        if (IsOfferable(id, taken)) out.push_back(id);
    return out;
}

}  // namespace skills
