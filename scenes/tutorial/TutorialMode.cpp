// The run's components in tutorial mode: the run screen writes no layout, the
// registry drives the tutorial instead of the wave road, the spawner waits for
// the tutorial's formations, the portal ends the tutorial, the scanner stands
// still until the tutorial starts it, the editor's slots write no layout, the
// enemies drop no stars. The HUD table appears at the skill step, its button
// and the overlay's continue wait for their steps, and only the first guided
// slot of the editor takes a tap.
#include "combat/GameController.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/pulse/DotsController.h"
#include "combat/ui/GameUIController.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/LoadWave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "scenes/tutorial/TutorialOldScene.h"

namespace scenes {

void AddTutorialMode(TutorialBuild& b) {
    GamePlayBuild& r = b.run;
    if (auto* ui = eng::FindObjectOfType<GameUIController>(true)) ui->tutorial = true;
    if (auto* reg = eng::FindObjectOfType<EnemyController>(true)) {
        reg->tutorial = true;
        if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->tutorial = true;
    }
    if (auto* lw = eng::FindObjectOfType<LoadWave>(true))
        if (eng::GameObject* portal = lw->loadWavePrefab.Get())
            if (auto* hole = portal->GetComponent<BlackHole>()) hole->tutorial = true;
    if (r.game)
        if (DotScanRun* scan = r.game->dotScanRun.Get()) scan->tutorial = true;
    if (auto* move = r.hub ? r.hub->GetComponent<PlayerMovement>() : nullptr) {
        move->tutorial = true;
        for (size_t s = 0; s < move->controlInfos.size() && s < b.controlSets.size(); ++s) {
            ControlInfo& c = move->controlInfos[s];
            b.controlSets[s] = c.moveOption.Get();
            if (TestJoy* joy = c.moveJoystick.Get()) joy->tutorial = true;
            if (MoveButton* skill = c.skillButton.Get()) skill->tutorial = true;
        }
    }
    // Every enemy kind, group members included: no stars, nodes only where
    // the formation allows them.
    for (auto& [name, t] : r.templates)
        if (t)
            for (Bot* bot : t->GetComponentsInChildren<Bot>(true)) bot->tutorial = true;

    if (r.inGameTable) r.inGameTable->SetActive(false);
    if (r.pulseTableButton) r.pulseTableButton->SetInteractable(false);
    if (r.continueButton)
        if (auto* cont = r.continueButton->GetComponent<eng::Button>()) cont->SetInteractable(false);
    DotsController* dots = eng::FindObjectOfType<DotsController>(true);
    if (!dots) {
        eng::Log::Warning("TutorialOld: no pulse table; the table step has nothing to guide");
        return;
    }
    for (auto& h : dots->dotButtons)
        if (DotButton* slot = h.Get()) {
            slot->tutorial = true;
            if (eng::Button* button = slot->dotButton.Get())
                button->SetInteractable(slot->id == kGuidedSlots[0]);
        }
}

}  // namespace scenes
