// TutorialPlayOld and what binds it to the run: the registry's tutorial event,
// the joystick's tutorial event and the skill button's first press on both
// sides, the HUD table's tap, the guided slots' taps (after the slot's own)
// and the overlay's continue (after the run screen's own, which gives the
// controls back).
#include <set>

#include "combat/GameController.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotsController.h"
#include "enemies/EnemyController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/tutorial/TutorialPlayOld.h"
#include "scenes/tutorial/TutorialOldScene.h"

namespace scenes {

// Creates the tutorial script's object, hands it references to the run's table, buttons and node
// template, then subscribes it to the run's events. It searches for objects and reads fields that
// the run's sections fill, so it has to come after them. The pointer left in b.script is what
// later sections write their hints into; AddTutorialTableStep does nothing without it. A part of
// the run that is absent is skipped, and the remaining bindings are still made.
void AddTutorialScript(TutorialBuild& b) {
    GamePlayBuild& r = b.run;
    auto* t = eng::NewObject("TutorialPlayOld")->AddComponent<TutorialPlayOld>();
    b.script = t;
    if (auto it = r.templates.find(kNodePickupTemplate); it != r.templates.end()) t->pulsePrefab = it->second;
    t->pulseTable = r.inGameTable;
    t->pulseTableButton = r.pulseTableButton;
    if (r.game) t->dotScanRun = r.game->dotScanRun;

    if (auto* reg = eng::FindObjectOfType<EnemyController>(true)) {
        t->enemyController = reg;
        // The listener holds a handle, not the raw pointer, so a raise after the script is gone
        // finds null and does nothing.
        eng::Handle<TutorialPlayOld> h = t;
        reg->OnTutorialPlay.AddListener(t, [h] {
            if (TutorialPlayOld* s = h.Get()) s->OnFirstEnemyDone();
        });
    }
    // Without a hub there is no movement component and both sides are skipped. At most two sides
    // are bound, and skillButtons keeps the index of controlInfos.
    if (auto* move = r.hub ? r.hub->GetComponent<PlayerMovement>() : nullptr)
        for (size_t s = 0; s < move->controlInfos.size() && s < 2; ++s) {
            if (TestJoy* joy = move->controlInfos[s].moveJoystick.Get())
                joy->OnTutorialEvent.Add(t, &TutorialPlayOld::HideMoveDescription);
            if (MoveButton* skill = move->controlInfos[s].skillButton.Get()) {
                skill->OnPointerDownEvent.Add(t, &TutorialPlayOld::HideSkillDescription);
                t->skillButtons[s] = skill;
            }
        }
    if (r.pulseTableButton) r.pulseTableButton->onClick.Add(t, &TutorialPlayOld::OnTapToPulseTableButton);
    if (r.continueButton)
        if (auto* cont = r.continueButton->GetComponent<eng::Button>()) {
            cont->onClick.Add(t, &TutorialPlayOld::OnTapToContinueButton);
            t->continueButton = cont;
        }

    if (DotsController* dots = eng::FindObjectOfType<DotsController>(true)) {
        for (auto& h : dots->dotButtons) t->dotButtons.push_back(h);
        std::set<int> bound;
        for (int slot : kGuidedSlots) {
            DotButton* d = slot < static_cast<int>(dots->dotButtons.size()) ? dots->dotButtons[static_cast<size_t>(slot)].Get()
                                                                             : nullptr;
            eng::Button* button = d ? d->dotButton.Get() : nullptr;
            // Added even when null, so entry i stays matched to kGuidedSlots[i]: with 20 dot
            // buttons, slots 24 and 25 leave entries 3 and 7 null.
            t->dotButtonsForTut.emplace_back(button);
            // A slot listed twice is bound once, so one tap never calls OnDotButton twice.
            if (button && bound.insert(slot).second) button->onClick.Add(t, &TutorialPlayOld::OnDotButton);
        }
    }
}

}  // namespace scenes
