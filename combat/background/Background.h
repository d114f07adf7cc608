#pragma once
// The run's backdrop: the chapter's map, and clouds and planets that drift
// slowly across the view. Nothing here touches the battle; spawning stops
// while the run is paused, items already drifting keep moving.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class BackgroundItem;

class Background : public eng::Behaviour<Background> {
public:
    struct MapInfo {
        eng::Handle<eng::GameObject> backgroundMap;  // inactive until chosen
        std::vector<eng::Handle<eng::GameObject>> backgroundObjects;  // drifting templates
        std::vector<eng::Handle<eng::GameObject>> backgroundPlanets;
    };

    std::vector<MapInfo> mapList;  // scene: one per chapter
    float timeLife = 6.0f;         // scene: seconds between two drifting objects
    float timePlanetLife = 25.0f;  // scene: seconds between two planets
    float timeCount = 0, timePlanetCount = 0;
    int mapId = 0;
    int randomValue = 0;
    eng::Handle<BackgroundItem> bgItem;
    eng::Vector3 spawnPosition;

    // The map entry for a saved chapter: a value outside the list (an old or
    // edited save) shows the nearest chapter instead of reading past the end.
    static int MapIndex(int campaign, int mapCount);

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

private:
    void SpawnFrom(const std::vector<eng::Handle<eng::GameObject>>& templates);
};
