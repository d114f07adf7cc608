// Masteries: the panel of the eight permanent upgrades.
#include "meta/menu/ButtonManager.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

void AddMasteries(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    MenuPanel p = menu::MakePanel(b, "Masteries", "Masteries");
    bm->masteriesTweenAlpha = menu::PanelAlpha(p);
    bm->masteriesTweenScale = menu::PanelScale(p);
    p.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MasteriesToMain);
    b.mainButtons["Masteries"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToMasteries);
}

}  // namespace scenes
