#pragma once
// The run's picked skill ids, in pick order, kept in "/StoryInfo.txt" as
// {"Items":[...]} so a resumed run can take them again.
#include <span>
#include <vector>

namespace skills {

// The saved ids. A missing or damaged file is an empty list; ids outside
// 1 to 30 are skipped. Both are logged.
std::vector<int> ReadRunSkills();
// Replaces the file with these ids; false (logged) when it could not be written.
bool WriteRunSkills(std::span<const int> ids);

}  // namespace skills
