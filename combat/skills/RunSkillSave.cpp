/*
 * Moves the pick list between memory and the save file, filtering on the way in so that callers
 * can look up what they read.
 */
#include "combat/skills/RunSkillSave.h"

#include <string>

#include "combat/skills/SkillTable.h"
#include "engine/core/Log.h"
#include "foundation/save/JsonHelper.h"

namespace skills {

std::vector<int> ReadRunSkills() {
    std::vector<int> saved = JsonHelper::ReadFile(JsonHelper::kStoryInfoFile);
    std::vector<int> out;
    out.reserve(saved.size());
    for (int id : saved) {
        // Order and repeats survive the filter, since a skill may be taken more than once: 4, 31,
        // 4 becomes 4, 4.
        if (IsSkillId(id))
            out.push_back(id);
        else
            eng::Log::Warning(std::string(JsonHelper::kStoryInfoFile) + ": skipping unknown skill id " +
                              std::to_string(id));
    }
    return out;
}

bool WriteRunSkills(std::span<const int> ids) { return JsonHelper::WriteFile(JsonHelper::kStoryInfoFile, ids); }

}  // namespace skills
