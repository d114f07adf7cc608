#pragma once
// Sits on a moving page list and, when enabled, puts it on the saved page:
// ID 0 the left drones ("SPLeft"), 1 the right drones ("SPRight"), 10 the
// main ships ("MainShip").
#include "engine/core/Component.h"
#include "meta/drone/PageRules.h"

class PageCount : public eng::Behaviour<PageCount> {
public:
    static constexpr int kLeftDrones = 0, kRightDrones = 1, kMainShips = 10;

    int currentPage = 0;
    int totalPage = pages::kDroneLastPage;  // the last page's index
    int ID = kLeftDrones;

    void OnEnable() override;
    pages::List list() const;
    // Moves the list to show `page` and makes it current.
    void Place(int page);
};
