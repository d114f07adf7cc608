/*
 * Shows the current chapter's map, then feeds the view from two separate timers, one for drifting
 * objects and one for planets. Start picks the map entry, Update reads it each frame, and
 * SpawnFrom takes one random template of that entry from the pool. Both timers stand still while
 * the run is paused or the map list is empty.
 */
#include "combat/background/Background.h"

#include <algorithm>

#include "combat/GameController.h"
#include "combat/background/BackgroundItem.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/core/RylObjectPool.h"
#include "foundation/save/GameData.h"

int Background::MapIndex(int campaign, int mapCount) {
    if (mapCount <= 0) return -1;
    // With 5 maps, chapter 7 gives 4 and chapter -2 gives 0. An empty list gives -1 instead, which
    // Start and Update test before indexing.
    return std::clamp(campaign, 0, mapCount - 1);
}

void Background::Start() {
    mapId = MapIndex(GameData::Chapter, static_cast<int>(mapList.size()));
    if (mapId >= 0 && mapList[static_cast<size_t>(mapId)].backgroundMap)
        mapList[static_cast<size_t>(mapId)].backgroundMap->SetActive(true);
    // The first object comes on the first update.
    timeCount = timeLife;
}

void Background::Update() {
    GameController* game = GameController::Instance.Get();
    if (!game || game->isPausing || mapId < 0) return;
    const MapInfo& info = mapList[static_cast<size_t>(mapId)];
    const float dt = eng::Time::deltaTime();
    timeCount += dt;
    if (timeCount >= timeLife) {
        SpawnFrom(info.backgroundObjects);
        timeCount = 0;
    }
    // Unlike timeCount, this starts at zero, so the first planet waits a full timePlanetLife of
    // unpaused time.
    timePlanetCount += dt;
    if (timePlanetCount >= timePlanetLife) {
        SpawnFrom(info.backgroundPlanets);
        timePlanetCount = 0;
    }
}

void Background::SpawnFrom(const std::vector<eng::Handle<eng::GameObject>>& templates) {
    if (templates.empty() || !RylObjectPool::Instance()) return;
    randomValue = eng::Random::Range(0, static_cast<int>(templates.size()));
    const eng::GameObject* tmpl = templates[static_cast<size_t>(randomValue)].Get();
    if (!tmpl) return;
    spawnPosition = transform().position() + eng::Vector3{eng::Random::Range(0.0f, 40.0f), 20, 0};
    eng::GameObject* go = RylObjectPool::Instance()->GetObjectPoolGo(tmpl, spawnPosition, 0);
    if (!go) return;
    go->transform().SetParent(gameObject());
    bgItem = go->GetComponent<BackgroundItem>();
    // Must follow the placing above, since Spawned takes the current position as the start of the
    // drift.
    if (bgItem) bgItem->Spawned();
}

void Background::RemapReferences(const eng::CloneMap& map) {
    for (auto& m : mapList) {
        m.backgroundMap.Remap(map);
        for (auto& h : m.backgroundObjects) h.Remap(map);
        for (auto& h : m.backgroundPlanets) h.Remap(map);
    }
    bgItem.Remap(map);
}
