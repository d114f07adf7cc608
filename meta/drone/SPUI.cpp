/*
 * Rebuilds the model of one side's equipped drone from its saved id, unlock flag and rank. The old
 * model goes first, so an empty side or a locked drone leaves the holder empty.
 */
#include "meta/drone/SPUI.h"

#include "foundation/save/DroneData.h"
#include "meta/drone/DroneHangar.h"
#include "meta/drone/DroneModel.h"
#include "meta/drone/DroneSides.h"

void SPUI::OnDisable() { ClearDroneModel(gameObject()); }

void SPUI::ChangeShip() {
    ClearDroneModel(gameObject());
    myGO = nullptr;
    num = DroneSides::Read(isLeft);
    if (!DroneData::ValidId(num)) return;
    checkUnlocked = DroneHangar::ReadUnlocked(num);
    if (checkUnlocked != 1) return;
    rnk = DroneData::RankKey(num);
    tmp = DroneHangar::ReadRank(num);
    myGO = BuildDroneModel({SP1, SP2, SP3}, num, DroneTier(tmp), gameObject(), false);
}
