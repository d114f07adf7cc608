/*
 * Runs the ship carousel: a row of slots whose sibling order is the display order, and an index
 * into it. The buttons change the index or rotate the row, then UpdateGrid lays it out, centres it
 * and passes the slot's ship to the info panel and upgrade objects. UseSkin later takes the ship
 * shown last.
 */
#include "meta/hangar/SkinController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/save/GameData.h"
#include "foundation/sound/Sound.h"
#include "meta/hangar/MainShipHangar.h"
#include "meta/hangar/MainShipInfo.h"
#include "meta/hangar/MainShipUI.h"
#include "meta/hangar/UpgradeShip.h"

void SkinController::Start() {
    // Skipped if SetupFirstContent has already run, so the ship chosen there stays.
    if (!started_) SetupFirstContent(GameData::CurrentSkinId);
}

int SkinController::SlotCount() const {
    const eng::Grid* g = gridParent.Get();
    return g ? g->transform().childCount() : 0;
}

MainShipSlotInfo* SkinController::SlotAt(int index) const {
    const eng::Grid* g = gridParent.Get();
    if (!g || index < 0 || index >= SlotCount()) return nullptr;
    return g->transform().GetChild(index).gameObject()->GetComponent<MainShipSlotInfo>();
}

void SkinController::SetupFirstContent(int id) {
    started_ = true;
    eng::Grid* g = gridParent.Get();
    if (!g) return;
    eng::Transform& row = g->transform();
    for (int i = 0; i < row.childCount(); ++i) {
        eng::Transform& child = row.GetChild(i);
        const MainShipSlotInfo* slot = child.gameObject()->GetComponent<MainShipSlotInfo>();
        if (slot && slot->id == id) {
            child.SetAsFirstSibling();
            break;
        }
    }
    // Names follow the new sibling order, because the grid is sorted by name below.
    for (int i = 0; i < row.childCount(); ++i) row.GetChild(i).gameObject()->name = std::to_string(i);
    currentIndex = 0;
    UpdateGrid();
    g->SortChildrenByName();
}

void SkinController::UpdateGrid() {
    eng::Grid* g = gridParent.Get();
    if (!g) return;
    g->Reposition();
    // Centre the row on the current slot: the first cell sits at the row's origin.
    g->transform().localPosition.x = -g->cellWidth * static_cast<float>(currentIndex);
    ShowSkinInfo(SlotAt(currentIndex));
}

// With no slot, the ship shown before stays current.
void SkinController::ShowSkinInfo(MainShipSlotInfo* slot) {
    if (!slot) return;
    currentSkinId = slot->id;
    if (MainShipInfo* info = mainShipInfo.Get()) info->GetId(currentSkinId);
    for (int i = 0; i < hangar::kShipCount; ++i)
        if (UpgradeShip* u = upgradeShips[static_cast<size_t>(i)].Get()) u->gameObject()->SetActive(i == currentSkinId);
}

// Near the end the row rotates instead of the index growing. With 5 slots the index goes 0, 1, 2,
// 3 and then stays at 3, while the first slot moves to the end and brings the next ship under it.
void SkinController::ButtonNext() {
    eng::Grid* g = gridParent.Get();
    if (!g || SlotCount() == 0) return;
    currentIndex += 1;
    if (currentIndex >= SlotCount() - 1) {
        currentIndex -= 1;
        g->transform().GetChild(0).SetAsLastSibling();
    }
    UpdateGrid();
    Sound::PlaySound(Sound::SoundData::Click);
}

void SkinController::ButtonBack() {
    eng::Grid* g = gridParent.Get();
    if (!g || SlotCount() == 0) return;
    // At index 1 or 0 the last slot moves to the front and the index stays, so the previous ship
    // slides into place.
    if (currentIndex - 1 <= 0) g->transform().GetChild(SlotCount() - 1).SetAsFirstSibling();
    else currentIndex -= 1;
    UpdateGrid();
    Sound::PlaySound(Sound::SoundData::Click);
}

void SkinController::BackToMain() {
    for (auto& h : upgradeShips)
        if (UpgradeShip* u = h.Get()) u->gameObject()->SetActive(false);
    GameData::SelectEquippedShip();
}

void SkinController::UseSkin() {
    GameData::CurrentSkinId = currentSkinId;
    if (MainShipUI* ui = mainShipUI.Get()) ui->ChangeShip();
}
