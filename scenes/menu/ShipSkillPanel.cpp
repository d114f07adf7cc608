// The active ship skill: the panel where the skill button's ability is chosen.
#include "meta/menu/ButtonManager.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

void AddShipSkill(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    MenuPanel p = menu::MakePanel(b, "Skill", "Ship Skill");
    bm->bgSkillTweenAlpha = menu::PanelAlpha(p);
    bm->bgSkillTweenScale = menu::PanelScale(p);
    p.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonSkillBack);
    b.mainButtons["Skill"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonSkill);
}

}  // namespace scenes
