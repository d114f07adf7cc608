/*
 * Sets up a map's fixed scenery in one pass: Start activates the map's background object, then
 * scatters pooled decorations at random over a 60 by 50 unit area. BgObject separately refreshes
 * its own ship handle and distance every frame.
 */
#include "combat/background/SpawnObject.h"

#include "combat/GameController.h"
#include "engine/core/Random.h"
#include "foundation/core/RylObjectPool.h"

void SpawnObject::Awake() {
    if (!Instance) Instance = this;
}

void SpawnObject::Start() {
    // The two lists are range-checked separately, so a map may have a background without
    // decorations, or the reverse.
    if (mapId >= 0 && mapId < static_cast<int>(bgGo.size()) && bgGo[static_cast<size_t>(mapId)])
        bgGo[static_cast<size_t>(mapId)]->SetActive(true);
    if (mapId >= 0 && mapId < static_cast<int>(listBgObjPrefab.size()) && RylObjectPool::Instance()) {
        const auto& prefabs = listBgObjPrefab[static_cast<size_t>(mapId)].bgObjPrefab;
        // This is still the player set in the scene, or the origin if there is none; the run's
        // ship replaces it at the end of Start.
        const eng::Vector3 centre = player ? player->transform().position() : eng::Vector3{};
        for (int i = 0; i < kCount && !prefabs.empty(); ++i) {
            randomValue = eng::Random::Range(0, static_cast<int>(prefabs.size()));
            const eng::GameObject* tmpl = prefabs[static_cast<size_t>(randomValue)].Get();
            // An empty template uses up its turn, so fewer than kCount decorations may appear.
            if (!tmpl) continue;
            randomPosition = centre + eng::Vector3{eng::Random::Range(-kHalfWidth, kHalfWidth),
                                                   eng::Random::Range(-kHalfHeight, kHalfHeight), 0};
            eng::GameObject* go = RylObjectPool::Instance()->GetObjectPoolGo(tmpl, randomPosition, 0);
            if (go && bgObjParent) go->transform().SetParent(bgObjParent.Get());
        }
    }
    if (GameController::Instance && GameController::Instance->player) player = GameController::Instance->player;
}

void SpawnObject::RemapReferences(const eng::CloneMap& map) {
    for (auto& b : listBgObjPrefab)
        for (auto& h : b.bgObjPrefab) h.Remap(map);
    for (auto& h : bgGo) h.Remap(map);
    bgObjParent.Remap(map);
    player.Remap(map);
}

void BgObject::Update() {
    GameController* game = GameController::Instance.Get();
    player = game ? game->player : eng::Handle<eng::GameObject>{};
    // Without a ship, distance keeps its last value.
    if (player) distance = eng::Vector2::Distance(player->transform().position(), transform().position());
}
