/*
 * Keeps one page object of a hangar list visible and hides the rest. Both components work out an
 * index, store it in tmp and hand it to ShowOnlyPage: the drone one from the saved side, the ship
 * one from the saved ship on enabling and from its PageCount after a step.
 */
#include "meta/drone/DisableOutside.h"

#include "foundation/save/MainShipData.h"
#include "meta/drone/DroneSides.h"
#include "meta/drone/PageCount.h"
#include "meta/drone/PageRules.h"

void ShowOnlyPage(const std::vector<eng::Handle<eng::GameObject>>& pages, int shown) {
    // Hide first, so a card never sees two pages active at once.
    for (size_t i = 0; i < pages.size(); ++i)
        if (eng::GameObject* g = pages[i].Get(); g && static_cast<int>(i) != shown) g->SetActive(false);
    if (shown >= 0 && static_cast<size_t>(shown) < pages.size())
        if (eng::GameObject* g = pages[static_cast<size_t>(shown)].Get()) g->SetActive(true);
}

void DisableOutsideSP::ResetSPPos() {
    const bool left = ID == 0;
    const int saved = DroneSides::Read(left);
    tmp = left ? pages::StartPageLeft(saved) : pages::StartPageRight(saved);
    ShowOnlyPage(SPPos, tmp);
}

void DisableOutsideMS::OnEnable() {
    tmp = MainShipData::MainShip;
    ShowOnlyPage(MSPos, tmp);
}

void DisableOutsideMS::ResetMSPos() {
    // Without a live PageCount the previous tmp stands, so the same page stays shown.
    if (PageCount* p = pageCount.Get()) tmp = p->currentPage;
    ShowOnlyPage(MSPos, tmp);
}

void DisableOutsideMS::RemapReferences(const eng::CloneMap& map) {
    for (auto& p : MSPos) p.Remap(map);
    pageCount.Remap(map);
}
