#pragma once
// The hangar's endless ship carousel. Its slots (MainShipSlotInfo) sit in a
// row under gridParent; the one at currentIndex is centred and shown in the
// info panel, and only its preview is drawn. Stepping past either end moves
// the slot from the other end round, so the row never runs out.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Grid.h"
#include "meta/hangar/MainShipTable.h"

class MainShipInfo;
class MainShipUI;
class UpgradeShip;

class MainShipSlotInfo : public eng::Behaviour<MainShipSlotInfo> {
public:
    int id = 0;
};

class SkinController : public eng::Behaviour<SkinController> {
public:
    eng::Handle<eng::Grid> gridParent;
    int currentIndex = 0;
    eng::Handle<MainShipInfo> mainShipInfo;
    eng::Handle<MainShipUI> mainShipUI;
    std::array<eng::Handle<UpgradeShip>, hangar::kShipCount> upgradeShips;
    int currentSkinId = 1;

    void Start() override;

    // Puts ship `id`'s slot first and shows it.
    void SetupFirstContent(int id);
    // Hides every preview (the page closes).
    void BackToMain();
    void ButtonNext();
    void ButtonBack();
    // Remembers the shown ship as the carousel's and rebuilds the main page's model.
    void UseSkin();

    int SlotCount() const;

private:
    void UpdateGrid();
    void ShowSkinInfo(MainShipSlotInfo* slot);
    MainShipSlotInfo* SlotAt(int index) const;
    bool started_ = false;
};
