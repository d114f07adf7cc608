#pragma once
// How the screens that plug into the menu hub are reached from it. The hub
// (ButtonManager, GameMenuController) knows none of those screens' types: a
// screen adds a listener bound to its own component to the event named after
// the step of the hub that calls it, so a screen that is gone does nothing.
//
// A screen that has badges or a free offer implements the interface below on
// its slot component and puts the slot into the controller's lists
// (GameMenuController::masteriesSlotss, shipButtonSkillSlots, masteriesSlots).
#include "engine/core/Event.h"
#include "foundation/save/Saved.h"

struct MenuHooks {
    // ButtonManager.CheckQuest: every daily quest row, then every achievement row.
    eng::Event<> checkDailyQuestRows;
    eng::Event<> checkAchievementRows;
    // The quest panel opened: AchievementController then DailyQuestController CheckQuestComplete.
    eng::Event<> questPanelOpened;
    // Carousel page 0 centred (SkinController.SetupFirstContent with "CurrentSkinId",
    // then the hangar hints while "TutorialUpgradeShip" is 1) and left (BackToMain).
    eng::Event<> shipPageOpened;
    eng::Event<> shipPageClosed;
    // SPUI.ChangeShip on every drone card (page 2 centred and left).
    eng::Event<> droneCardsChangeShip;
    // The ship-skill panel opened (SetSkillInfo with the equipped skill, its marks).
    eng::Event<> skillPanelOpened;
    // The daily reward is settled for today (claimed now or before) while
    // "TutorialUpgradeShip" is 1: TutorialUpgradeShip.OnSelectMainShip.
    eng::Event<> selectMainShipHint;
    // The equipped main ship changed outside the hangar (the starter pack):
    // MainShipUI.ChangeShip.
    eng::Event<> mainShipChanged;
};

// A slot whose badge the hub evaluates against the coins and gems held
// (masteries and active ship skills). Returns whether its badge is on after
// the evaluation (a state it leaves alone still reports its current badge).
class UpgradeBadgeSlot {
public:
    virtual ~UpgradeBadgeSlot() = default;
    virtual bool EvaluateWarning(Amount coins, Amount gems) = 0;
};

// A mastery slot that may be offered a free upgrade for a video.
class FreeUpgradeSlot {
public:
    virtual ~FreeUpgradeSlot() = default;
    virtual void CheckFreeUpgrade() = 0;
};
