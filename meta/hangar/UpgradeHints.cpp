/*
 * Runs two countdowns, where -1 means idle and zero or more means waiting; Update turns an expired
 * one into a shown flag. The saved TutorialUpgradeShip value gates both.
 */
#include "meta/hangar/UpgradeHints.h"

#include "engine/core/Log.h"
#include "foundation/save/GameData.h"

namespace hangar {

bool UpgradeHints::Due() { return GameData::TutorialUpgradeShip == 1; }

void UpgradeHints::OnSelectMainShip() {
    if (!Due() || select_ || upgrade_) return;
    selectIn_ = kSelectDelay;
}

void UpgradeHints::OnSelectMainShipButton() {
    select_ = false;
    selectIn_ = -1;
}

void UpgradeHints::OnUpgradeShip() {
    if (Due() && !upgrade_) upgradeIn_ = kUpgradeDelay;
}

void UpgradeHints::OnUpgradeButton() {
    const bool due = Due();
    select_ = upgrade_ = false;
    selectIn_ = upgradeIn_ = -1;
    // The flags and timers are cleared in any case, but the save and the log line happen only
    // while the hints are still due, so later level-ups add nothing.
    if (!due) return;
    GameData::TutorialUpgradeShip = 0;
    eng::Log::Info("hint: done");
}

void UpgradeHints::Update(float dt) {
    if (!Due()) {
        select_ = upgrade_ = false;
        selectIn_ = upgradeIn_ = -1;
        return;
    }
    // With steps of 0.2 s the 0.5 s delay falls to 0.3, 0.1 and -0.1, so the hint shows on the
    // third step.
    if (selectIn_ >= 0 && (selectIn_ -= dt) <= 0) {
        selectIn_ = -1;
        select_ = true;
        eng::Log::Info("hint: select-ship");
    }
    if (upgradeIn_ >= 0 && (upgradeIn_ -= dt) <= 0) {
        upgradeIn_ = -1;
        upgrade_ = true;
        eng::Log::Info("hint: upgrade");
    }
}

}  // namespace hangar
