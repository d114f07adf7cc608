/*
 * Turns chest items into changes of the saved coins, gems and piece counters. Open does a whole
 * opening at once: roll, grant, then report. Grant and Opened can also be called apart, as
 * OpenChest does to grant items while it spawns them; Opened itself grants nothing.
 */
#include "meta/chest/ChestGrant.h"

#include "engine/core/Log.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/ChestRoll.h"
#include "services/KZBridge.h"

namespace chest {

void ChestGrant::SetPieceOfSpShip(int id, int value) {
    switch (id) {
        case 0: GameData::PieceOfMedic += value; break;
        case 1: GameData::PieceOfWarder += value; break;
        case 2: GameData::PieceOfCrusher += value; break;
        case 3: GameData::PieceOfFixer += value; break;
        case 4: GameData::PieceOfDefender += value; break;
        case 5: GameData::PieceOfPhantom += value; break;
        case 6: GameData::PieceOfFrontLine += value; break;
        case 7: GameData::PieceOfShadow += value; break;
        default: break;
    }
}

void ChestGrant::SetPieceOfMainShip(int id, int value) {
    switch (id) {
        case 0: GameData::PieceWater += value; break;
        case 1: GameData::PieceFire += value; break;
        case 2: GameData::PieceThunder += value; break;
        case 3: GameData::PiecePoison += value; break;
        case 4: GameData::PieceIce += value; break;
        default: break;
    }
}

// The id matters for piece items alone. Nothing marks an item as granted, so a second call with
// the same item adds its value again.
void ChestGrant::Grant(const ChestItem& item) {
    switch (item.kind) {
        case ItemKind::Coin: PlayerData::Coin += item.value; break;
        case ItemKind::Gem: PlayerData::Gem += item.value; break;
        case ItemKind::DronePiece: SetPieceOfSpShip(item.id, item.value); break;
        case ItemKind::ShipPiece: SetPieceOfMainShip(item.id, item.value); break;
    }
}

ChestItems ChestGrant::Open(ChestKind kind) {
    ChestItems items = ChestRoll::Roll(kind);
    for (const ChestItem& item : items) Grant(item);
    Opened(kind, items);
    return items;
}

void ChestGrant::Opened(ChestKind kind, const ChestItems& items) {
    // Without a bridge the event is skipped; the log line below is outside the if and is written
    // for every kind.
    if (kind == ChestKind::Quest)
        if (KZBridge* bridge = KZBridge::instance.Get()) bridge->LogCustomEvent("open_dailychest");
    eng::Log::Info(std::string("chest: open kind=") + ChestKindName(kind) + " items=" + Describe(items));
}

}  // namespace chest
