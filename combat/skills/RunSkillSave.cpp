/*
 * Loads and stores the list of picked skill ids through JsonHelper. Reading drops ids the skill
 * table does not know and keeps the order of the rest, so repeats survive as separate picks.
 * Writing passes the ids on unchecked.
 */
#include "combat/skills/RunSkillSave.h"

#include <algorithm>
#include <string>

#include "combat/skills/SkillTable.h"
#include "engine/core/Log.h"
#include "foundation/save/JsonHelper.h"

namespace skills {

namespace {
constexpr size_t kUnknownIdsLogged = 3;
}

std::vector<int> ReadRunSkills() {
    std::vector<int> saved = JsonHelper::ReadFileItems(JsonHelper::kStoryInfoFile);
    std::vector<int> out;
    out.reserve(std::min(saved.size(), kMaxRunSkills));
    size_t unknown = 0;
    for (int id : saved) {
        if (IsSkillId(id)) {
            out.push_back(id);
            continue;
        }
        // Limits log noise from a damaged file: with five unknown ids, the first three get a line
        // each and one closing line gives the total of five.
        if (++unknown <= kUnknownIdsLogged)
            eng::Log::Warning(std::string(JsonHelper::kStoryInfoFile) + ": skipping unknown skill id " +
                              std::to_string(id));
    }
    if (unknown > kUnknownIdsLogged)
        eng::Log::Warning(std::string(JsonHelper::kStoryInfoFile) + ": skipped " + std::to_string(unknown) +
                          " unknown skill ids in all");
    // The limit is applied after filtering, so unknown ids do not use up places: 25 known ids are
    // cut to the first 22.
    if (out.size() > kMaxRunSkills) {
        eng::Log::Warning(std::string(JsonHelper::kStoryInfoFile) + ": " + std::to_string(out.size()) +
                          " skills is more than a run can pick; keeping the first " +
                          std::to_string(kMaxRunSkills));
        out.resize(kMaxRunSkills);
    }
    return out;
}

bool WriteRunSkills(std::span<const int> ids) { return JsonHelper::WriteFile(JsonHelper::kStoryInfoFile, ids); }

}  // namespace skills
