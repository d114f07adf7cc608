#pragma once
// The two passive skills of each main ship as the hangar shows them: the
// first works from rank 1, the second from rank 3; their names, icons and the
// text of each rank.
#include <string>

namespace hangar {

constexpr int kSecondSkillRank = 3;

// Sprite names "1" ... "10"; empty text outside ship 0..4.
std::string GetFirstSkillImg(int ship);
std::string GetSecondSkillImg(int ship);
std::string GetFirstSkillName(int ship);
std::string GetSecondSkillName(int ship);
// skillId 0: the first skill at rank 1..5; 1: the second at rank 3..5;
// anything else, or a rank outside the skill's range, the empty text.
std::string GetSkillDescription(int ship, int skillId, int rank);

// The two skill buttons of a shown ship: a locked ship has both locked; the
// second opens at rank 3.
struct SkillButtons {
    bool firstOn = false;
    bool secondOn = false;
};
SkillButtons SkillButtonRule(int state, int rank);

}  // namespace hangar
