#pragma once
// The pager buttons of a page list: LoadNextPageLeft/LoadPrevPageLeft and the
// Right pair page a drone list, saving that side's drone at once and never
// stopping on the other side's; LoadNextPage/LoadPrevPage page the main-ship
// list (nothing saved). The rules are in PageRules.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class DisableOutsideMS;
class DisableOutsideSP;
class PageCount;

class NextPage : public eng::Behaviour<NextPage> {
public:
    eng::Handle<DisableOutsideSP> disableOutsideSP;
    eng::Handle<DisableOutsideMS> disableOutsideMS;
    eng::Handle<PageCount> pageCount;
    eng::Handle<eng::GameObject> listPage;  // the moving list (carries pageCount)
    float index = 960;                      // one page
    int right = 0, left = 7;                // the other side's drone, as the lists read it

    void OnEnable() override { ReadSides(); }
    void RemapReferences(const eng::CloneMap& map) override;

    void LoadNextPageLeft() { PageDrones(true, true); }
    void LoadPrevPageLeft() { PageDrones(true, false); }
    void LoadNextPageRight() { PageDrones(false, true); }
    void LoadPrevPageRight() { PageDrones(false, false); }
    void LoadNextPage() { PageShips(true); }
    void LoadPrevPage() { PageShips(false); }

private:
    // Read again before every step: the other list may have moved since.
    void ReadSides();
    void PageDrones(bool leftList, bool next);
    void PageShips(bool next);
};
