#pragma once
// The equipped ship's model on the main menu page, in the look of its rank;
// rebuilt by ChangeShip after a use, a rank-up or a pack that equips a ship.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "meta/hangar/ShipModel.h"

class MainShipUI : public eng::Behaviour<MainShipUI> {
public:
    static inline eng::Handle<MainShipUI> instance;

    hangar::ModelTemplates mainShip1, mainShip2, mainShip3;
    eng::Handle<eng::GameObject> myGO;
    int bigNum = 1;   // the equipped ship
    std::string rnk;  // its rank key
    int tmp = 1;      // its rank
    eng::Handle<eng::SkeletonAnimation> skeletonAnimation;

    void CheckShip();
    void ChangeShip();

    void Awake() override { instance = this; }
    void OnEnable() override { CheckShip(); }
    void OnDisable() override;
    void RemapReferences(const eng::CloneMap& map) override;
};
