#pragma once
// One support drone beside the ship. When it starts it reads its rank and
// grants its passive bonus, once for the run.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class GameController;
class Unit;

class SupportShip : public eng::Behaviour<SupportShip> {
public:
    enum class SupportShipInfo { Medic = 0, Warder, Crusher, Fixer, Defender, Phantom, FrontLine, Shadow };

    SupportShipInfo supportShipInfo = SupportShipInfo::Medic;  // scene
    int shipId = 0;                                            // scene: whose rank key it reads
    int shipRank = 0;                                          // read at start
    eng::Handle<GameController> gameController;
    eng::Handle<Unit> unit;

    void Start() override;

    // The Medic's heal share by rank; 0 outside 1 to 5.
    static float MedicHealShare(int rank);
    // Grants the passive of `info` at rank r to the run's ship.
    static void ApplyPassive(SupportShipInfo info, int r);

    bool passiveApplied() const { return applied_; }

private:
    bool applied_ = false;
};
