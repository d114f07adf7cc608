/*
 * Forwards to whichever menu controller exists at the moment of the call; the two are looked up
 * separately, so a missing one does not stop the other's step.
 */
#include "meta/MenuCalls.h"

#include "meta/menu/ButtonManager.h"
#include "meta/menu/GameMenuController.h"

namespace menucalls {

void OpenShop(bool coins) {
    if (ButtonManager* bm = ButtonManager::Instance.Get()) coins ? bm->TurnOnCoin() : bm->TurnOnGem();
}

void NotEnough(bool coins) {
    if (GameMenuController* c = GameMenuController::Instance.Get()) c->WarningResource(coins);
    OpenShop(coins);
}

void CheckBadges() {
    if (GameMenuController* c = GameMenuController::Instance.Get()) c->CheckWarningForMasteriesAndSkill();
}

}  // namespace menucalls
