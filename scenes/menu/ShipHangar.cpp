// The main-ship hangar: carousel page 0 (its content in hangar/ShipHangarPage.cpp),
// the equipped ship's model on the main page and the upgrade hints.
#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "meta/hangar/MainShipInfo.h"
#include "meta/hangar/MainShipUI.h"
#include "meta/hangar/SkinController.h"
#include "meta/hangar/TutorialUpgradeShip.h"
#include "meta/hangar/UpgradeShip.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/ButtonMobile.h"
#include "meta/menu/GameMenuController.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/hangar/ShipHangarPage.h"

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
    eng::GameObject* shipButton = b.mainButtons["Ship"];
    shipButton->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToShip);

    // The equipped ship on the main page takes the place of the stand-in picture.
    eng::GameObject* spot = Node("MainShipUI", b.titleMenu, {0, 60});
    if (b.titleMenu)
        for (eng::GameObject* child : b.titleMenu->transform().children())
            if (child->name == "ShipModel") child->SetActive(false);

    const ShipHangar h = BuildShipHangar(b.shipPage, spot, b.hub);
    // The text goes under the hand, clear of the chests beside the button.
    h.hints->selectShip = BuildHint("SelectShipHint", shipButton, {176, 176}, "Upgrade your ship!", {70, -205});
    // The select hint follows the daily reward: it comes once today's reward is claimed.
    h.hints->selectAtStart = false;
    bm->hooks.selectMainShipHint.AddListener(h.hints, [hints = eng::Handle<TutorialUpgradeShip>(h.hints)] {
        if (hints) hints->OnSelectMainShip();
    });
    // A pack that equips a ship rebuilds the main page's model (a hidden one
    // is built afresh when it shows again).
    bm->hooks.mainShipChanged.AddListener(h.skins, [ui = eng::Handle<MainShipUI>(h.mainShipUI)] {
        if (ui && ui->gameObject()->activeInHierarchy()) ui->ChangeShip();
    });

    GameMenuController* c = b.controller;
    c->tutorialUpgradeShip = h.hints;
    c->upgradeShips.clear();
    for (const auto& u : h.skins->upgradeShips) c->upgradeShips.emplace_back(u.Get());

    bm->hooks.shipPageOpened.AddListener(h.skins, [h] { OnShipHangarOpened(h); });
    bm->hooks.shipPageClosed.AddListener(h.skins, [h] { OnShipHangarClosed(h); });
}

}  // namespace scenes
