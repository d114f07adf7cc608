#pragma once
// The active ship-skill screen: the info panel of the shown skill (name,
// text, cooldown, damage, rank), its unlock, upgrade and equip buttons, and
// the markers of the shown and the equipped skill. When it starts it shows the
// equipped skill and first brings that skill's saved figures in line with its
// rank. The rules are ShipSkillShop's.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class Label;
class UiSprite;
}  // namespace eng
class ShipButtonSkillSlot;

class ShipButtonSkillController : public eng::Behaviour<ShipButtonSkillController> {
public:
    int skillId = 0;
    int skillState = 0;
    int skillRank = 1;
    eng::Handle<eng::UiSprite> skillInfoImage;
    eng::Handle<eng::Label> skillName, skillInfo, coolDown, damage, rankText;
    eng::Handle<eng::GameObject> lockPanel, unlockPanel;
    eng::Handle<eng::UiSprite> fill;
    std::vector<eng::Handle<eng::GameObject>> choosing, equip;  // per skill
    std::vector<eng::Handle<ShipButtonSkillSlot>> shipButtonSkillSlots;
    eng::Handle<eng::Button> equipButton;
    int unlockType = 0;
    std::vector<eng::Handle<eng::Button>> unlockButtons;  // one per unlock type
    float valueToUnlock = 0;
    std::vector<eng::Handle<eng::Label>> valueToUnlockTexts;
    float priceToUpgrade = 0;
    eng::Handle<eng::Label> gemText;
    eng::Handle<eng::Button> rankButton;
    eng::Handle<eng::GameObject> upgrade, max;

    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;

    // The equipped skill shown, with its markers (at start and when the screen opens).
    void ShowEquipped();
    void SetSkillInfo(int id);
    void SetSlotState();
    void CheckUnlockButton();
    void SetButtonEquip();
    void SetButtonRank();
    static std::string GetSkillName(int id);
    static std::string GetSkillInfo(int id);

    void OnButtonUnlock();
    void OnButtonUpgrade();
    void OnButtonEquip();
    // A slot's select button: show that skill.
    void Select(ShipButtonSkillSlot& slot);

private:
    ShipButtonSkillSlot* Slot(int id) const;
    void MarkShown(int id);
    void VideoCompleted(int id);
};
