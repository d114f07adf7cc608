/*
 * Drives the page lists in a small scene: the pager picks the next page, moves the list object
 * sideways, and the page filter leaves one page active. The ship list only browses. The drone
 * lists also save the page as that side's drone when it may be used, and each side skips the drone
 * saved for the other, so the two lists affect each other through DroneData.
 */
#include "meta/drone/NextPage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/MainShipData.h"
#include "meta/drone/DisableOutside.h"
#include "meta/drone/PageCount.h"
#include "tests/support/SaveFixture.h"

namespace {

using NextPageTest = savetest::SaveTest;

// Plain pointers into the built scene; List frees nothing, so don't use one after its scene is
// gone.
struct List {
    PageCount* count = nullptr;
    NextPage* pager = nullptr;
    std::vector<eng::GameObject*> pages;
};

// A page list as the hangar builds one: the moving list, one page object per
// entry, the pager and the page filter.
List Build(int id, int entries) {
    // Both kinds of list are built inside BuildScene, and a step must follow before the start page
    // shows.
    List l;
    eng::GameObject* side = eng::NewObject("Side");
    eng::GameObject* list = eng::NewObject("Pages", side);
    l.count = list->AddComponent<PageCount>();
    l.count->ID = id;
    // The index of the last page, not the number of pages: 8 entries give 7.
    l.count->totalPage = entries - 1;
    l.pager = side->AddComponent<NextPage>();
    l.pager->pageCount = l.count;
    if (id == PageCount::kMainShips) {
        auto* only = side->AddComponent<DisableOutsideMS>();
        only->pageCount = l.count;
        l.pager->disableOutsideMS = only;
        // emplace_back returns the element just added, so one new page goes into both the test's
        // list and the filter's.
        for (int p = 0; p < entries; ++p) only->MSPos.emplace_back(l.pages.emplace_back(eng::NewObject("Page", list)));
    } else {
        auto* only = side->AddComponent<DisableOutsideSP>();
        only->ID = id;
        l.pager->disableOutsideSP = only;
        for (int p = 0; p < entries; ++p) only->SPPos.emplace_back(l.pages.emplace_back(eng::NewObject("Page", list)));
    }
    return l;
}

// Returns -1 when no page is active, and fails the test when more than one is.
int ShownPage(const List& l) {
    int shown = -1;
    for (size_t i = 0; i < l.pages.size(); ++i)
        if (l.pages[i]->activeSelf()) {
            EXPECT_EQ(shown, -1) << "two pages shown";
            shown = static_cast<int>(i);
        }
    return shown;
}

TEST_F(NextPageTest, TheShipListWrapsAndShowsOnlyItsPageWithoutSaving) {
    MainShipData::MainShip = 4;
    List ships;
    hw.BuildScene("Test", [&] { ships = Build(PageCount::kMainShips, 5); });
    hw.Step(1);
    EXPECT_EQ(ShownPage(ships), 4);
    // Ship pages are 1920 apart and the list moves left: 4 * 1920 = 7680.
    EXPECT_EQ(ships.count->transform().localPosition.x, -7680);
    ships.pager->LoadNextPage();
    EXPECT_EQ(ships.count->currentPage, 0);
    EXPECT_EQ(ships.count->transform().localPosition.x, 0);
    EXPECT_EQ(ShownPage(ships), 0);
    ships.pager->LoadPrevPage();
    ships.pager->LoadPrevPage();
    // From page 0 the first step back wraps to 4, the second reaches 3.
    EXPECT_EQ(ShownPage(ships), 3);
    EXPECT_EQ(MainShipData::MainShip.Get(), 4);
}

// The left pager reads the right side when it steps, not when it was enabled:
// a right list paged since must still be skipped.
TEST_F(NextPageTest, ADroneListSkipsTheOtherSidesDroneAsItIsNow) {
    List left, right;
    hw.BuildScene("Test", [&] {
        left = Build(PageCount::kLeftDrones, 8);
        right = Build(PageCount::kRightDrones, 8);
    });
    hw.Step(1);
    // Neither side has a saved drone, and the two defaults, 7 and 0, keep the lists from opening
    // on the same one.
    EXPECT_EQ(ShownPage(left), 7);
    EXPECT_EQ(ShownPage(right), 0);
    EXPECT_EQ(DroneData::SPLeft.Get(), -1);  // nothing unlocked: nothing saved
    right.pager->LoadNextPageRight();
    right.pager->LoadNextPageRight();
    // An assertion that stops the test, because the skip checked below needs the right side to
    // hold drone 2.
    ASSERT_EQ(DroneData::SPRight.Get(), 2);
    left.pager->LoadNextPageLeft();  // 7 -> 0
    left.pager->LoadNextPageLeft();  // 0 -> 1
    left.pager->LoadNextPageLeft();  // 1 -> 3, over the right's drone
    EXPECT_EQ(DroneData::SPLeft.Get(), 3);
    EXPECT_EQ(ShownPage(left), 3);
    EXPECT_EQ(left.count->transform().localPosition.x, pages::PageX(pages::List::Left, 3, 7));
}

TEST_F(NextPageTest, AnUnlockedStartPageIsSavedUnlessTheOtherSideHoldsIt) {
    eng::Prefs::SetInt("Shd_unlocked", 1);
    eng::Prefs::SetInt("Med_unlocked", 1);
    DroneData::SPRight = 7;  // the right flies the drone the left list opens on
    hw.BuildScene("Test", [&] {
        Build(PageCount::kLeftDrones, 8);
        Build(PageCount::kRightDrones, 8);
    });
    hw.Step(1);
    // Being unlocked would be enough to save the left's start page; the right side's hold on drone
    // 7 is what leaves this at -1.
    EXPECT_EQ(DroneData::SPLeft.Get(), -1);
    EXPECT_EQ(DroneData::SPRight.Get(), 7);
}

}  // namespace
