#pragma once
// The main-ship hangar as the menu builds it: the carousel with the five
// ships' previews, the info panel with its buttons, the skill buttons and
// popup, the upgrade hints, and the equipped ship's model for the main page.
//
// Object paths (below the page): Carousel/ButtonBack, Carousel/ButtonNext,
// Carousel/SelectButton, Carousel/UnlockButton, Info/UpLevelButton,
// Info/FreeUpgradeButton, Info/UpRankButton, Info/Skills/FirstSkill,
// Info/Skills/SecondSkill, Info/Skills/Popup; the hints are Info/UpgradeShipHint
// and, beside the main page's hangar button, TitleMenu/SelectShipHint.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}
class SkinController;
class MainShipInfo;
class MainShipUI;
class TutorialUpgradeShip;

namespace scenes {

struct ShipHangar {
    eng::GameObject* page = nullptr;
    SkinController* skins = nullptr;
    MainShipInfo* info = nullptr;
    MainShipUI* mainShipUI = nullptr;
    TutorialUpgradeShip* hints = nullptr;
};

// Builds the hangar page's content under `page` (a full-screen page of the
// menu's carousel, 1920 x 1080 at the reference size), the equipped ship's
// model under `mainShipSpot` (on the main page; may be null) and the hints'
// component on `hintsOn` (an object that is always active; null: the page).
ShipHangar BuildShipHangar(eng::GameObject* page, eng::GameObject* mainShipSpot, eng::GameObject* hintsOn = nullptr);

// A hint over `target` (a button of `targetSize`), kept at its place beside
// it: a pulsing frame round it, a hand pointing up at it from below and a
// short text at `textAt` from its centre. Taps go through it. Hidden until
// the hints show it.
eng::GameObject* BuildHint(const std::string& name, eng::GameObject* target, eng::Vector2 targetSize,
                           const std::string& text, eng::Vector2 textAt);

// The page is opened and closed by the menu's navigation.
void OnShipHangarOpened(const ShipHangar& h);
void OnShipHangarClosed(const ShipHangar& h);

}  // namespace scenes
