#pragma once
// One slot of the in-game pulse table: its state feeds the column patterns,
// and it flashes when its column fires.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

class Dot : public eng::Behaviour<Dot> {
public:
    int dotState = 0;  // 1 lit, 0 unlit
    eng::Handle<eng::GameObject> dotSelect;  // highlight while the column fires
    float timeToHideDotSelect = 0.25f;

    void DotSelect();

private:
    eng::Routine HideSelect();
};
