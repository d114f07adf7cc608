/*
 * Sets the buttons and locks by the highest open world, then centres on it after a delay: mapId 2
 * opens buttons 0 to 2.
 */
#include "meta/map/WorldMapList.h"

#include "foundation/save/GameData.h"
#include "meta/map/WorldMapRules.h"

void WorldMapList::Check() {
    mapId = worldmap::OpenWorld(GameData::HighestChapter);
    for (size_t i = 0; i < worldButtons.size(); ++i)
        if (worldButtons[i]) worldButtons[i]->SetInteractable(mapId >= static_cast<int>(i));
    for (size_t i = 0; i < lockWorlds.size(); ++i)
        if (lockWorlds[i]) lockWorlds[i]->SetActive(mapId < static_cast<int>(i));
    Invoke("CenterOnWorld", time, &WorldMapList::CenterOnWorld);
}

// A mapId beyond the buttons, or an empty entry, leaves the list where it is.
void WorldMapList::CenterOnWorld() {
    if (!centerOnChild || mapId < 0 || mapId >= static_cast<int>(worldButtons.size())) return;
    if (eng::Button* b = worldButtons[static_cast<size_t>(mapId)].Get()) centerOnChild->CenterOn(b->gameObject());
}
