/*
 * Sets the static handles of the run's components to null, so that a later test does not see
 * objects from a world that is gone. It touches only the handles and builds or steps nothing.
 */
#include "tests/support/RunInstances.h"

#include "combat/GameController.h"
#include "combat/background/SpawnObject.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/hud/ShowDamage.h"
#include "combat/level/LevelUI.h"
#include "combat/life/Unit.h"
#include "combat/pulse/DotsController.h"
#include "combat/reward/RewardPanels.h"
#include "combat/ship/PlayerController.h"
#include "combat/skills/Inventory.h"
#include "combat/skills/ShowSkill.h"
#include "combat/tutorial/TutorialPlay.h"
#include "combat/ui/GameUIController.h"
#include "enemies/LoadWave.h"
#include "foundation/save/Masteries.h"
#include "meta/tutorial/TutorialPlayOld.h"

namespace test {

// A component that gains a static handle of this sort needs a line here too, or its old value
// carries over into the next test. Some handles are spelled Instance and one instance, so a search
// must cover both.
void ResetRunInstances() {
    GameController::Instance = nullptr;
    GameUIController::Instance = nullptr;
    PlayerController::Instance = nullptr;
    PlayerMovement::Instance = nullptr;
    ::Unit::Instance = nullptr;
    ShipTarget::Instance = nullptr;
    LevelUI::Instance = nullptr;
    DotsController::Instance = nullptr;
    Inventory::instance = nullptr;
    ShowDamage::Instance = nullptr;
    ShowSkill::Instance = nullptr;
    SpawnObject::Instance = nullptr;
    SpecialGiftController::Instance = nullptr;
    PackageSupportController::Instance = nullptr;
    LoadWave::Instance = nullptr;
    Masteries::Instance = nullptr;
    TutorialPlay::Instance = nullptr;
    TutorialPlayOld::Instance = nullptr;
}

}  // namespace test
