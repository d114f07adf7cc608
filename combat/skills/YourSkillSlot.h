#pragma once
// One icon slot of the HUD or the pause menu.
#include "combat/skills/Skill.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class UiSprite;
}  // namespace eng

class YourSkillSlot : public eng::Behaviour<YourSkillSlot> {
public:
    eng::Handle<eng::UiSprite> _uiSprite;
    eng::Handle<eng::GameObject> border;  // optional frame
    Skill skill;
    bool filled = false;

    void AddSkill(const Skill& s);
    void RemapReferences(const eng::CloneMap& map) override;
};
