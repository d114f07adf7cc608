/*
 * Turns a pager button press into one step of a page list. For drones it rereads both sides, asks
 * the page rules for a target that skips the other side's drone, moves the list, saves the drone
 * and refreshes the visible page. Ships take the same path without the saving and the click sound.
 */
#include "meta/drone/NextPage.h"

#include "foundation/sound/Sound.h"
#include "meta/drone/DisableOutside.h"
#include "meta/drone/DroneSides.h"
#include "meta/drone/PageCount.h"
#include "meta/drone/PageRules.h"

void NextPage::RemapReferences(const eng::CloneMap& map) {
    disableOutsideSP.Remap(map);
    disableOutsideMS.Remap(map);
    pageCount.Remap(map);
    listPage.Remap(map);
}

void NextPage::ReadSides() {
    // right is the page the left list must skip, hence the left list's reading of the right side,
    // where -1 becomes 0.
    right = pages::OtherDroneForLeft(DroneSides::Read(false));
    left = pages::OtherDroneForRight(DroneSides::Read(true));
}

void NextPage::PageDrones(bool leftList, bool next) {
    PageCount* count = pageCount.Get();
    if (!count) return;
    ReadSides();
    const pages::List list = leftList ? pages::List::Left : pages::List::Right;
    const int other = leftList ? right : left;
    const pages::PageStep step = next ? pages::NextDronePage(list, count->currentPage, other, count->totalPage)
                                      : pages::PrevDronePage(list, count->currentPage, other, count->totalPage);
    if (step.moved) {
        count->Place(step.page);
        DroneSides::Write(leftList, step.page);
    }
    // Comes after Write because ResetSPPos rereads the saved side, not the PageCount.
    if (DisableOutsideSP* d = disableOutsideSP.Get()) d->ResetSPPos();
    Sound::PlaySound(Sound::SoundData::Click);
}

void NextPage::PageShips(bool next) {
    PageCount* count = pageCount.Get();
    if (!count) return;
    const pages::PageStep step = next ? pages::NextShipPage(count->currentPage, count->totalPage)
                                      : pages::PrevShipPage(count->currentPage, count->totalPage);
    if (step.moved) count->Place(step.page);
    if (DisableOutsideMS* d = disableOutsideMS.Get()) d->ResetMSPos();
}
