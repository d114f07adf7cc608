#pragma once
// A skill card on a roulette reel; its button takes the skill.
#include "combat/skills/Skill.h"
#include "engine/core/Component.h"

class SkillSelect : public eng::Behaviour<SkillSelect> {
public:
    Skill skill;
    int id = 0;

    void SelectSkill();
};
