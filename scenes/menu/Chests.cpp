// The timed chests and the reward overlay that opens a chest.
#include "engine/ui/Panel.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

void AddChests(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    // The reward overlay: hidden until a chest opens.
    MenuPanel chest = menu::MakePanel(b, "Chest", "Reward", {1300, 760}, menu::kOverPanelDepth);
    chest.root->GetComponent<eng::Panel>()->alpha = 1;
    bm->chest = chest.root;
    chest.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOffChest);
}

}  // namespace scenes
