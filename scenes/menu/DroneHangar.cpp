// The drone hangar: carousel page 2.
#include "art/Palette.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/ButtonMobile.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

void AddDroneHangar(GameMenuBuild& b) {
    using namespace menu;
    ButtonManager* bm = b.buttons;
    eng::GameObject* title = Text("Title", b.dronePage, {}, "Drone Hangar", 64, art::Palette::kStar)->gameObject();
    AnchorTo(title, eng::Pivot::Top, {0, -205});
    eng::Button* close = PillButton("Close", b.dronePage, {}, {200, 84}, "button_grey", "Back", 36);
    AnchorTo(close->gameObject(), eng::Pivot::TopLeft, {140, -205});
    close->onClick.Add(bm, &ButtonManager::SPToMain);
    eng::GameObject* keys = Node("PageKeys", b.dronePage);
    keys->AddComponent<ButtonMobile>()->onBack.Add(bm, &ButtonManager::SPToMain);
    keys->SetActive(false);
    bm->dronePageKeys = keys;
    b.mainButtons["Drones"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToSP);
}

}  // namespace scenes
