// Daily quests and achievements: the quest panel, opened from the main page.
#include "meta/menu/ButtonManager.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

void AddQuestPanel(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    MenuPanel p = menu::MakePanel(b, "Quest", "Quests");
    bm->questTweenAlpha = menu::PanelAlpha(p);
    bm->questTweenScale = menu::PanelScale(p);
    p.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonQuestBack);
    b.mainButtons["Quest"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::OnButtonQuest);
}

}  // namespace scenes
