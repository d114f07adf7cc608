/*
 * Turns a drone's saved rank into one bonus on the run's shared objects. Start looks up the rank,
 * falling back to 0 for an invalid ship id, and passes it to ApplyPassive, which picks the
 * receiver by drone kind. A receiver that doesn't exist at that moment is skipped, and its bonus
 * is not tried again.
 */
#include "combat/drones/SupportShip.h"

#include "combat/GameController.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/life/Unit.h"
#include "combat/ship/PlayerController.h"
#include "foundation/save/DroneData.h"

void SupportShip::Start() {
    gameController = GameController::Instance;
    unit = Unit::Instance;
    shipRank = DroneData::ValidId(shipId) ? DroneData::Rank(shipId) : 0;
    // Several bonuses add to or multiply a running value, so a second grant would stack.
    if (applied_) return;
    applied_ = true;
    ApplyPassive(supportShipInfo, shipRank);
}

// Rank 3 gives 0.006.
float SupportShip::MedicHealShare(int rank) { return DroneData::ValidRank(rank) ? 0.002f * rank : 0.0f; }

void SupportShip::ApplyPassive(SupportShipInfo info, int rank) {
    const float r = static_cast<float>(rank);
    GameController* gc = GameController::Instance.Get();
    PlayerController* pc = PlayerController::Instance.Get();
    Unit* u = Unit::Instance.Get();
    switch (info) {
        case SupportShipInfo::Medic:
            if (u) u->MedicHeal(MedicHealShare(rank));
            break;
        case SupportShipInfo::Warder:
            // Rank 4 multiplies the damage by 1.2.
            if (pc) pc->ScaleDamage(1.0f + 0.05f * r);
            break;
        case SupportShipInfo::Crusher:
            if (gc) {
                gc->explodeMasterRadius += 0.05f * r;
                gc->explodeMasterDmg += 0.05f * r;
            }
            break;
        case SupportShipInfo::Fixer:
            if (u) u->FixerIncreaseHp(0.07f * r);
            break;
        case SupportShipInfo::Defender:
            // Assigned rather than added, so granting it again replaces the share: rank 2 sets
            // 0.1.
            if (u) u->defenderReduceDmgPercent = 0.05f * r;
            break;
        case SupportShipInfo::Phantom:
            if (gc) gc->UpCritical(0.03f * r, 0.07f * r);
            break;
        case SupportShipInfo::FrontLine:
            if (PlayerMovement* m = PlayerMovement::Instance.Get()) m->frontLineUpMoveSpeedPercent = 0.05f * r;
            if (pc) pc->frontLineUpCrashDmgPercent = 0.2f * r;
            break;
        case SupportShipInfo::Shadow:
            if (u) u->shadowUpGoldPercent = 0.03f * r;
            break;
    }
}
