/*
 * Puts a page list on its saved entry when enabled and moves it on request. Place sets currentPage
 * and the local x together, so the page that the pager steps from matches the one on screen.
 */
#include "meta/drone/PageCount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/MainShipData.h"
#include "meta/drone/DroneHangar.h"
#include "meta/drone/DroneSides.h"

pages::List PageCount::list() const {
    return ID == kMainShips ? pages::List::Ships : ID == kRightDrones ? pages::List::Right : pages::List::Left;
}

void PageCount::Place(int page) {
    currentPage = page;
    // For the left list with last page 7, page 5 gives (7 - 5) * 960 - 480 = 1440.
    transform().localPosition.x = pages::PageX(list(), page, totalPage);
}

void PageCount::OnEnable() {
    if (ID == kMainShips) {
        if (!eng::Prefs::HasKey(MainShipData::MainShip.Key())) MainShipData::MainShip = 1;
        Place(MainShipData::MainShip);
        return;
    }
    const bool left = ID == kLeftDrones;
    const int saved = DroneSides::Read(left);
    const int page = left ? pages::StartPageLeft(saved) : pages::StartPageRight(saved);
    // With "SPLeft" at -1 the page is 7, so enabling the list can equip drone 7 when it is
    // unlocked.
    Place(page);
    // Saved only for an unlocked drone, and never onto the drone the other
    // side already holds (the run would fly it twice).
    if (eng::Prefs::GetInt(DroneData::UnlockedKey(page), -1) == 1 && DroneSides::Read(!left) != page)
        DroneSides::Write(left, page);
}
