/*
 * Makes one main ship the ship in use and points the saved selectors at it. A state of -1 means
 * locked, 0 owned and 1 in use; after a successful call exactly one ship holds 1.
 */
#include "meta/shop/ShipEquip.h"

#include <array>

#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"

namespace shop {
namespace {
// The array is in ship id order and the index is not checked, so the id must be validated first.
Saved<int>& StateOf(int id) {
    static const std::array<Saved<int>*, MainShipData::kShipCount> states{
        &GameData::WaterState, &GameData::FireState, &GameData::ThunderState, &GameData::PoisonState,
        &GameData::IceState};
    return *states[static_cast<size_t>(id)];
}
}  // namespace

bool OwnAndEquipMainShip(int id) {
    if (!MainShipData::ValidId(id)) return false;
    // Read before the state is overwritten with 1 below.
    const bool wasLocked = StateOf(id) == -1;
    for (int other = 0; other < MainShipData::kShipCount; ++other)
        if (other != id && StateOf(other) != -1) StateOf(other) = 0;
    StateOf(id) = 1;
    MainShipData::MainShip = id;
    GameData::CurrentSkinId = id;
    GameData::CurrentMainShipId = id;
    return wasLocked;
}

}  // namespace shop
