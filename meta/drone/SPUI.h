#pragma once
// The main page's model of one side's equipped drone. Rebuilt when enabled and
// when the menu hub opens or closes the drone page; gone when disabled.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class SPUI : public eng::Behaviour<SPUI> {
public:
    bool isLeft = true;
    std::vector<eng::Handle<eng::GameObject>> SP1, SP2, SP3;
    eng::Handle<eng::GameObject> myGO;
    int num = -1;  // the drone id
    std::string rnk;
    int tmp = 0;  // its rank
    int checkUnlocked = -1;

    void OnEnable() override { ChangeShip(); }
    void OnDisable() override;
    void ChangeShip();
};
