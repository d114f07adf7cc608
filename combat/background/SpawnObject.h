#pragma once
// Static decoration scattered once around the ship's start; it stays put for
// the whole run.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class SpawnObject : public eng::Behaviour<SpawnObject> {
public:
    struct BgObj {
        std::vector<eng::Handle<eng::GameObject>> bgObjPrefab;
    };
    static inline eng::Handle<SpawnObject> Instance;

    int mapId = 0;                          // scene
    std::vector<BgObj> listBgObjPrefab;     // scene: per map
    std::vector<eng::Handle<eng::GameObject>> bgGo;  // scene: per map, activated at start
    eng::Handle<eng::GameObject> bgObjParent;
    eng::Handle<eng::GameObject> player;    // scene; the run's ship after start
    int randomValue = 0;
    eng::Vector3 randomPosition;

    static constexpr int kCount = 40;
    static constexpr float kHalfWidth = 30, kHalfHeight = 25;

    void Awake() override;
    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;
};

// On a decoration: keeps the run's ship and its distance to it.
class BgObject : public eng::Behaviour<BgObject> {
public:
    eng::Handle<eng::GameObject> player;
    float distance = 0;
    void Update() override;
};
