#pragma once
// The run's picked skill ids, in pick order, kept in "/StoryInfo.txt" as
// {"Items":[...]} so a resumed run can take them again.
#include <cstddef>
#include <span>
#include <vector>

namespace skills {

// The most picks one run holds: the new run's pick and one per level-up,
// each of them doubled by the extra-pick video.
constexpr size_t kMaxRunSkills = 22;

// The saved ids. A missing or damaged file is an empty list; items that are
// not integers and ids outside 1 to 30 are skipped; past kMaxRunSkills the
// list is cut. Each is logged.
std::vector<int> ReadRunSkills();
// Replaces the file with these ids; false (logged) when it could not be written.
bool WriteRunSkills(std::span<const int> ids);

}  // namespace skills
