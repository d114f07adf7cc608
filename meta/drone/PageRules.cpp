/*
 * Works out list positions and page steps from plain numbers, reading and writing no saved data.
 * The step functions pick a target page and At pairs it with its x; a default PageStep means no
 * move.
 */
#include "meta/drone/PageRules.h"

#include "foundation/save/DroneData.h"

namespace pages {

int OtherDroneForLeft(int savedRight) { return DroneData::ValidId(savedRight) ? savedRight : 0; }
int OtherDroneForRight(int savedLeft) { return DroneData::ValidId(savedLeft) ? savedLeft : kDroneLastPage; }
int StartPageLeft(int savedLeft) { return DroneData::ValidId(savedLeft) ? savedLeft : kDroneLastPage; }
int StartPageRight(int savedRight) { return DroneData::ValidId(savedRight) ? savedRight : 0; }

float PageX(List list, int page, int last) {
    const float p = static_cast<float>(page);
    switch (list) {
        // The left list runs opposite to the right one: page 7 sits at -480 and page 0 at 6240,
        // while the right list has page 0 at -480 and page 7 at -7200.
        case List::Left: return static_cast<float>(last - page) * kPageWidth - kPageWidth / 2;
        case List::Right: return -kPageWidth * p - kPageWidth / 2;
        case List::Ships: return -kShipPageWidth * p;
    }
    return 0;
}

namespace {

PageStep At(List list, int page, int last) { return {true, page, PageX(list, page, last)}; }

}  // namespace

PageStep NextDronePage(List side, int cur, int other, int last) {
    if (cur == last) return At(side, other != 0 ? 0 : 1, last);
    // From 6 with 7 held opposite, the skip below would land on 8, so the step wraps to 0.
    if (cur == last - 1 && other == last) return At(side, 0, last);
    int page = cur + 1;
    if (page == other) ++page;
    return At(side, page, last);
}

PageStep PrevDronePage(List side, int cur, int other, int last) {
    // Page 1 with drone 0 held opposite is kept out, since skipping 0 would give -1; it wraps to
    // the last page below.
    if (cur >= 1 && !(cur == 1 && other == 0)) {
        int page = cur - 1;
        if (page == other) --page;
        return At(side, page, last);
    }
    if (cur == 1 && other == 0) return At(side, last, last);
    if (cur == 0) return At(side, other == last ? last - 1 : last, last);
    // Reached only by a negative current page.
    return {};
}

PageStep NextShipPage(int cur, int last) {
    // A page outside the list (a damaged "MainShip") wraps to the first.
    return At(List::Ships, cur >= 0 && cur < last ? cur + 1 : 0, last);
}

PageStep PrevShipPage(int cur, int last) {
    if (cur > 0) return At(List::Ships, cur - 1, last);
    if (cur == 0) return At(List::Ships, last, last);
    return {};
}

}  // namespace pages
