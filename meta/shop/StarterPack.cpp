#include "meta/shop/StarterPack.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DroneData.h"
#include "meta/shop/PackSaved.h"
#include "foundation/save/GameData.h"
#include "meta/hangar/MainShipHangar.h"

namespace shop {
namespace {
// Unlocks the drone when it is not owned yet; its rank at least 1. True when newly owned.
bool OwnDrone(int id) {
    const bool owned = eng::Prefs::GetInt(DroneData::UnlockedKey(id), -1) == 1;
    if (!owned) eng::Prefs::SetInt(DroneData::UnlockedKey(id), 1);
    eng::Prefs::SetInt(DroneData::RankKey(id), std::max(DroneData::Rank(id), 1));
    return !owned;
}
}  // namespace

StarterGrant StarterPack::Grant() {
    StarterGrant g;
    // Owned first, then in use as the hangar's Use makes it.
    g.newShip = GameData::IceState == -1;
    if (g.newShip) GameData::IceState = 0;
    hangar::Use(kStarterShip);
    g.newDrones += OwnDrone(kStarterLeftDrone) ? 1 : 0;
    DroneData::SPLeft = kStarterLeftDrone;
    g.newDrones += OwnDrone(kStarterRightDrone) ? 1 : 0;
    DroneData::SPRight = kStarterRightDrone;
    PackSaved::Starter = 0;
    if (g.newShip) ++AchievementData::MainShipGot;
    if (g.newDrones > 0) AchievementData::DroneGot += g.newDrones;
    return g;
}

}  // namespace shop
