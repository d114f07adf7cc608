/*
 * Brings the two chosen drones into the run and relays fire orders to them. Start reads each saved
 * choice and rank, and Fly turns them into a drone on its anchor, or into nothing when TemplateFor
 * finds no template. Fly also collects the guns of each drone, and Shot later walks that list, so
 * orders given before Start reach nobody.
 */
#include "combat/drones/SupportShipController.h"

#include <string>

#include "combat/drones/SupportShip.h"
#include "combat/drones/SupportShipShot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/save/DroneData.h"

void SupportShipController::Awake() {
    if (!Instance) Instance = this;
}

void SupportShipController::OnDestroy() {
    // Only the controller that holds the slot may empty it; a second one going away leaves the
    // first in place.
    if (Instance == this) Instance = nullptr;
}

void SupportShipController::Start() {
    firstSpShipId = DroneData::SPLeft;
    secondSpShipId = DroneData::SPRight;
    firstShipRank = DroneData::ValidId(firstSpShipId) ? DroneData::Rank(firstSpShipId) : 0;
    secondShipRank = DroneData::ValidId(secondSpShipId) ? DroneData::Rank(secondSpShipId) : 0;
    firstSpShip = Fly(0, firstSpShipId, firstShipRank);
    secondSpShip = Fly(1, secondSpShipId, secondShipRank);
}

const eng::GameObject* SupportShipController::TemplateFor(int id, int rank) const {
    // These checks come before the casts below: an id of -1 or a rank of 0 would otherwise wrap to
    // a huge index.
    if (!DroneData::ValidId(id) || DroneData::Locked(id) || !DroneData::ValidRank(rank)) return nullptr;
    if (static_cast<size_t>(id) >= supportShipPrefabs.size()) return nullptr;
    const auto& byRank = supportShipPrefabs[static_cast<size_t>(id)].spShipPrefabs;
    // Ranks count from 1 and the list from 0, so rank 3 takes entry 2.
    const size_t at = static_cast<size_t>(rank - 1);
    return at < byRank.size() ? byRank[at].Get() : nullptr;
}

eng::GameObject* SupportShipController::Fly(int side, int id, int rank) {
    const char* sideName = side == 0 ? "left" : "right";
    // An empty side is normal and stays out of the log, unlike a chosen drone that cannot fly.
    if (id == -1) return nullptr;
    const eng::GameObject* tmpl = TemplateFor(id, rank);
    if (!tmpl) {
        // An equipped drone whose saved rank is 0 (or any rank without a
        // template) flies as if it were locked, instead of reading before its templates.
        eng::Log::Info(std::string("drones: ") + sideName + " drone " + std::to_string(id) + " rank " +
                       std::to_string(rank) + " does not fly");
        return nullptr;
    }
    eng::GameObject* anchor = spawnPosition[side].Get();
    eng::GameObject* drone = eng::Instantiate(tmpl, anchor);
    if (!drone) return nullptr;
    // Zero offset and turn relative to the anchor, so the drone sits on it whatever pose the
    // template was saved with.
    drone->transform().localPosition = {0, 0, 0};
    drone->transform().localRotation = 0.0f;
    if (SupportShipShotControl* guns = drone->GetComponentInChildren<SupportShipShotControl>())
        supportShipControls.emplace_back(guns);
    if (SupportShip* ship = drone->GetComponent<SupportShip>()) supportShips.emplace_back(ship);
    eng::Log::Info(std::string("drones: ") + sideName + " drone " + std::to_string(id) + " rank " +
                   std::to_string(rank) + " flies");
    return drone;
}

void SupportShipController::Shot(int index) {
    // The handles are looked up on each order, so a drone that is gone is passed over.
    for (auto& h : supportShipControls)
        if (SupportShipShotControl* c = h.Get()) c->Shot(index);
}
