#pragma once
// The hangar's preview of one ship: built when enabled, in the look of its
// rank (locked ships in tier 1, drawn dark), and destroyed when disabled.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "meta/hangar/ShipModel.h"

class UpgradeShip : public eng::Behaviour<UpgradeShip> {
public:
    // Model templates by ship id for rank looks 1, 2 and 3.
    hangar::ModelTemplates mainShip1, mainShip2, mainShip3;
    int check = 0;  // the ship's state
    int tmp1 = 1;   // level
    int tmp2 = 1;   // rank
    std::string lvl, rnk;  // its level and rank keys
    int ID = 0;            // scene value: the ship
    eng::Handle<eng::GameObject> myGO;
    eng::Handle<eng::SkeletonAnimation> skeletonAnimation;

    // The dark tint of a locked ship's sprites.
    static constexpr eng::Color kLockedTint = eng::Color::Bytes(39, 39, 39, 255);

    void Check();
    void OnMainShipUnlock();
    void Renew();

    void OnEnable() override { Check(); }
    void OnDisable() override;
    void RemapReferences(const eng::CloneMap& map) override;
};
