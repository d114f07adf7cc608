// The main-ship hangar: carousel page 0.
#include "art/Palette.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/ButtonMobile.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

void AddShipHangar(GameMenuBuild& b) {
    using namespace menu;
    ButtonManager* bm = b.buttons;
    eng::GameObject* title = Text("Title", b.shipPage, {}, "Ship Hangar", 64, art::Palette::kStar)->gameObject();
    AnchorTo(title, eng::Pivot::Top, {0, -205});
    eng::Button* close = PillButton("Close", b.shipPage, {}, {200, 84}, "button_grey", "Back", 36);
    AnchorTo(close->gameObject(), eng::Pivot::TopLeft, {140, -205});
    close->onClick.Add(bm, &ButtonManager::ShipToMain);
    eng::GameObject* keys = Node("PageKeys", b.shipPage);
    keys->AddComponent<ButtonMobile>()->onBack.Add(bm, &ButtonManager::ShipToMain);
    keys->SetActive(false);
    bm->shipPageKeys = keys;
    b.mainButtons["Ship"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToShip);
}

}  // namespace scenes
