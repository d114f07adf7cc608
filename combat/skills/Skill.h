#pragma once
// A run skill's icon asset: the sprite name the HUD and pause slots show.
#include <string>

#include "art/ArtBook.h"

struct Skill {
    std::string skillName = "New skill";
    int id = 0;

    static Skill Of(int skillId) { return Skill{art::SkillIconSprite(skillId), skillId}; }
};
