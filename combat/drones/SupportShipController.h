#pragma once
// The two support drones of the run: read from the saved choices when the
// run scene starts, each flying at its anchor beside the ship, and both firing
// one pattern together at every scanned column.
//
//   SupportShipController::Instance->Shot(eng::Random::Range(0, 4));
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}
class SupportShip;
class SupportShipShotControl;

class SupportShipController : public eng::Behaviour<SupportShipController> {
public:
    // The first controller that wakes while this is empty.
    static inline eng::Handle<SupportShipController> Instance;

    struct SupportShipPrefab {
        std::vector<eng::Handle<eng::GameObject>> spShipPrefabs;  // by rank 1 to 5 (index rank - 1)
    };
    std::vector<SupportShipPrefab> supportShipPrefabs;  // scene: per drone id 0 to 7
    std::vector<eng::Handle<SupportShipShotControl>> supportShipControls;
    std::vector<eng::Handle<SupportShip>> supportShips;
    eng::Handle<eng::GameObject> spawnPosition[2];  // scene: left and right anchors
    int firstSpShipId = -1, secondSpShipId = -1;
    int firstShipRank = 0, secondShipRank = 0;
    eng::Handle<eng::GameObject> firstSpShip, secondSpShip;
    eng::Handle<eng::GameObject> parent;  // scene: the anchors' common parent

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Every drone that flies fires pattern `index` (0 to 3).
    void Shot(int index);

    // The template of drone `id` at `rank`; nullptr when none flies: no such
    // drone, a locked one, or a rank outside 1 to 5 (a saved 0 is no drone).
    const eng::GameObject* TemplateFor(int id, int rank) const;

private:
    eng::GameObject* Fly(int side, int id, int rank);
};
