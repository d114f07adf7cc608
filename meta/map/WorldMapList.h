#pragma once
// The world map's list of planets: unlocks the open worlds and centres the
// list on the highest one each time it is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

class WorldMapList : public eng::Behaviour<WorldMapList> {
public:
    int mapId = 0;
    std::vector<eng::Handle<eng::Button>> worldButtons;
    std::vector<eng::Handle<eng::GameObject>> lockWorlds;
    eng::Handle<eng::CenterOnChild> centerOnChild;
    float time = 0.1f;

    void OnEnable() override { Check(); }
    void Check();
    void CenterOnWorld();
};
