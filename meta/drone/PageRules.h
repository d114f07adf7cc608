#pragma once
// The page rules of the hangars' page lists, without widgets. A list shows
// page p when its own local x is PageX(p); a step moves it one page width.
//
// Both drone lists skip the page of the drone held by the other side, which
// is read with -1 as drone 7 when the left list asks and drone 0 when the right
// one does. The numbered cases of each step are exclusive: the first that
// matches is applied, so a step moves the list once.
namespace pages {

constexpr float kPageWidth = 960.0f;
constexpr float kShipPageWidth = 1920.0f;
constexpr int kDroneLastPage = 7;  // eight drones, pages 0 to 7
constexpr int kShipLastPage = 4;   // five main ships

enum class List { Left, Right, Ships };

// The saved other-side drone as a list reads it: -1 (or anything that is no
// drone id) is drone 0 for the left list's skip and drone 7 for the right's.
int OtherDroneForLeft(int savedRight);
int OtherDroneForRight(int savedLeft);
// A saved side as its list opens on it: -1 or no drone id gives the list's
// default page (7 for the left, 0 for the right).
int StartPageLeft(int savedLeft);
int StartPageRight(int savedRight);

// The list's local x that shows page p (T = the last page).
float PageX(List list, int page, int last);

struct PageStep {
    bool moved = false;  // false: nothing changes and nothing is written
    int page = 0;
    float x = 0;
};

// Drone lists: `other` is the other side's drone as OtherDroneFor* reads it.
PageStep NextDronePage(List side, int current, int other, int last = kDroneLastPage);
PageStep PrevDronePage(List side, int current, int other, int last = kDroneLastPage);
// The main-ship list wraps round without skipping.
PageStep NextShipPage(int current, int last = kShipLastPage);
PageStep PrevShipPage(int current, int last = kShipLastPage);

}  // namespace pages
