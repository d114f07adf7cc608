/*
 * Fills an icon slot from a skill, whose skillName doubles as the sprite name, and switches on the
 * icon and optional frame.
 */
#include "combat/skills/YourSkillSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"

void YourSkillSlot::AddSkill(const Skill& s) {
    skill = s;
    filled = true;
    if (_uiSprite) {
        _uiSprite->SetSprite(s.skillName);
        _uiSprite->gameObject()->SetActive(true);
    }
    if (border) border->SetActive(true);
}

void YourSkillSlot::RemapReferences(const eng::CloneMap& map) {
    _uiSprite.Remap(map);
    border.Remap(map);
}
