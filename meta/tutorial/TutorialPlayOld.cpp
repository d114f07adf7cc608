/*
 * Leads the player through steering, the skill button, collecting nodes, a first wave, a guided
 * setup of the pulse table and a second wave. stage_ records where the player is, and the handlers
 * that move it on return unless it holds the stage they expect, so late or repeated events do not
 * restart a step. Button presses and the end of the first wave drive the stages, while coroutines
 * supply the pauses between them. Game time stands still from the table step until continue is
 * pressed.
 */
#include "meta/tutorial/TutorialPlayOld.h"

#include <algorithm>

#include "combat/controls/MoveButton.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/pulse/Pulse.h"
#include "combat/ui/GameUIController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/LoadWave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "foundation/core/RylObjectPool.h"
#include "services/KZBridge.h"

namespace {

constexpr float kNodesAfter = 3.0f;        // after the skill hint is dismissed
constexpr float kFirstWaveAfter = 7.0f;    // after the nodes
constexpr float kTableStepAfter = 6.0f;    // after the first wave is cleared
constexpr float kTableStopAfter = 1.0f;    // after the nodes went back to the pile
constexpr float kOkAfter = 2.0f;           // after continue
constexpr int kFirstFormation = 3;         // four enemies that each drop a node
constexpr int kSecondFormation = 0;
constexpr int kNodes = 4;
constexpr float kNodeSquare = 2.0f;        // nodes appear within [-2, 2] x [-2, 2]

void Show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (eng::GameObject* g = h.Get()) g->SetActive(on);
}

void Enable(const eng::Handle<eng::Button>& h, bool on) {
    if (eng::Button* b = h.Get()) b->SetInteractable(on);
}

// Activates the tween's object before playing in either direction, so a hidden panel is on when
// its tween starts.
template <class T>
void PlayTween(const eng::Handle<T>& h, bool forward) {
    if (T* t = h.Get()) {
        t->gameObject()->SetActive(true);
        t->Play(forward);
    }
}

}  // namespace

void TutorialPlayOld::Awake() {
    // The first instance to wake keeps the slot; a later one leaves it as it is.
    if (!Instance) Instance = this;
}

void TutorialPlayOld::OnDestroy() {
    // Clears the slot only for the instance that holds it, so destroying a spare one does not lose
    // the active tutorial.
    if (Instance == this) Instance = nullptr;
}

// A new handle field that points inside the cloned object needs a line here too, or the copy would
// go on pointing at the source's parts.
void TutorialPlayOld::RemapReferences(const eng::CloneMap& map) {
    for (auto* arr : {&useJoystickToMove, &useSkillButton, &tapToUseSkill})
        for (auto& h : *arr) h.Remap(map);
    for (auto* h : {&pulseTable, &tapToPulseTable, &tapToContinue, &handTapToContinue, &okButton, &releaseJoystick})
        h->Remap(map);
    for (auto& h : handTuts) h.Remap(map);
    for (auto& h : dotButtons) h.Remap(map);
    for (auto& h : dotButtonsForTut) h.Remap(map);
    for (auto& h : pulseList) h.Remap(map);
    for (auto& h : skillButtons) h.Remap(map);
    bgPulseTutorialTweenAlpha.Remap(map);
    bgPulseTutorialTweenScale.Remap(map);
    dotScanRun.Remap(map);
    pulseTableButton.Remap(map);
    continueButton.Remap(map);
    enemyController.Remap(map);
}

void TutorialPlayOld::Start() {
    KZBridge* bridge = KZBridge::instance.Get();
    // side_ indexes the two-entry hint arrays, so any nonzero control setting becomes 1; without a
    // bridge it is 0.
    side_ = bridge && bridge->LogControl() != 0 ? 1 : 0;
    eng::Log::Info("tutorial: start side=" + std::to_string(side_));
    if (bridge) bridge->LogCustomEvent("player_tutorial_start");
    // The scene opens on the steering hint of the side; the scanner waits.
    for (int s = 0; s < 2; ++s) {
        Show(useJoystickToMove[static_cast<size_t>(s)], s == side_);
        Show(useSkillButton[static_cast<size_t>(s)], false);
        Show(tapToUseSkill[static_cast<size_t>(s)], false);
    }
    Step("steer");
}

void TutorialPlayOld::Update() {
    // The portal step is logged once, in the second fight when the wave loader raises its flag;
    // after that each frame ends here.
    if (portalLogged_) return;
    const LoadWave* lw = LoadWave::Instance.Get();
    if (stage_ == Stage::Fight2 && lw && lw->loadWave) {
        portalLogged_ = true;
        Step("portal");
    }
}

// Records and logs progress under a readable name; the handlers here decide by stage_, not by this
// text.
void TutorialPlayOld::Step(const std::string& name) {
    step_ = name;
    eng::Log::Info("tutorial: step " + name);
}

void TutorialPlayOld::SetMoveControl(bool on) {
    if (GameUIController* ui = GameUIController::Instance.Get()) ui->allowMoveControl = on;
}

void TutorialPlayOld::AllowScanner() {
    if (DotScanRun* scan = dotScanRun.Get()) {
        scan->allowRun = true;
        scan->tutorial = false;
    }
}

void TutorialPlayOld::SpawnFormation(int id) {
    EnemyController* reg = enemyController.Get();
    // Falls back to a lookup when no registry was assigned, and gives up with a warning when that
    // finds none.
    if (!reg) reg = EnemyController::Find();
    if (!reg) {
        eng::Log::Warning("tutorial: no enemy registry, no enemies");
        return;
    }
    // Counted before the spawn, so code that runs during SpawnNew already sees the new number.
    reg->tutorialSpawnCount += 1;
    if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->SpawnNew(id);
}

// ---- steps 2 and 3: the controls

void TutorialPlayOld::HideMoveDescription() {
    // Later steering calls find another stage and stop here, so the skill hint is not shown again.
    if (stage_ != Stage::Steer) return;
    stage_ = Stage::Skill;
    const auto s = static_cast<size_t>(side_);
    Show(useJoystickToMove[s], false);
    Show(useSkillButton[s], true);
    Show(tapToUseSkill[s], true);
    // The skill button tells its first press once: a press made before its
    // hint showed must not leave the hint up for good.
    if (MoveButton* b = skillButtons[s].Get()) b->eventInvoked = false;
    Step("skill");
}

void TutorialPlayOld::HideSkillDescription() {
    if (stage_ != Stage::Skill) return;
    // Moved on before the coroutine starts, so a second call cannot start another batch of nodes.
    stage_ = Stage::Nodes;
    const auto s = static_cast<size_t>(side_);
    Show(tapToUseSkill[s], false);
    Show(useSkillButton[s], false);
    Show(pulseTable, true);
    Step("pulse-table");
    StartCoroutine(SpawnPulse());
}

// ---- step 4: the nodes, then the first wave

eng::Vector3 TutorialPlayOld::GetSpawnPos() {
    return {eng::Random::Range(-kNodeSquare, kNodeSquare), eng::Random::Range(-kNodeSquare, kNodeSquare), 0};
}

// The nodes appear 3 s after the skill hint goes and the wave 7 s later, about 10 s in all. The
// wave comes even when no node could be made, so the tutorial does not stall.
eng::Routine TutorialPlayOld::SpawnPulse() {
    co_await eng::WaitForSeconds(kNodesAfter);
    if (const eng::GameObject* t = pulsePrefab.Get()) {
        for (int i = 0; i < kNodes; ++i) {
            eng::GameObject* go = RylObjectPool::Instance()->GetObjectPoolGo(t, GetSpawnPos(), 0.0f);
            Pulse* pulse = go ? go->GetComponent<Pulse>() : nullptr;
            // A failed pool request or an object without a Pulse is skipped and leaves no gap in
            // the list.
            if (!pulse) continue;
            pulse->tutorial = true;
            pulseList.emplace_back(pulse);
            // The node's index in pulseList, taken after the append: starting from an empty list,
            // four nodes get 0 to 3.
            pulse->j = static_cast<int>(pulseList.size()) - 1;
        }
    } else {
        eng::Log::Warning("tutorial: no node pickup template");
    }
    Step("nodes");
    co_await eng::WaitForSeconds(kFirstWaveAfter);
    SpawnEnemyFirstTime();
}

void TutorialPlayOld::SpawnEnemyFirstTime() {
    // Set before the enemies spawn, because OnFirstEnemyDone ignores a cleared wave in any other
    // stage.
    stage_ = Stage::Fight1;
    SpawnFormation(kFirstFormation);
    AllowScanner();
    SetMoveControl(true);
    Show(releaseJoystick, true);
    Step("first-wave");
}

// ---- step 5: the pulse-table step

void TutorialPlayOld::OnFirstEnemyDone() {
    if (stage_ != Stage::Fight1) return;
    // Leaving Fight1 at once means a repeated report cannot start the table coroutine twice.
    stage_ = Stage::Table;
    StartCoroutine(ShowPulseTableTut());
}

eng::Routine TutorialPlayOld::ShowPulseTableTut() {
    co_await eng::WaitForSeconds(kTableStepAfter);
    // Every node goes back to the pile, for the player to place.
    for (auto& h : dotButtons)
        if (DotButton* b = h.Get(); b && b->isActive) b->DotSelect();
    co_await eng::WaitForSeconds(kTableStopAfter);
    // Time stops only after both waits above, which count game time and would not end at scale 0.
    eng::Time::SetTimeScale(0);
    Enable(pulseTableButton, true);
    Show(tapToPulseTable, true);
    SetMoveControl(false);
    Step("table");
}

// ---- steps 6 and 7: the table opened and the guided taps

void TutorialPlayOld::OnTapToPulseTableButton() {
    // Runs on each press, before the stage check, so the release hint goes away even when the rest
    // of the step does not apply.
    Show(releaseJoystick, false);
    if (tapToPulseTableDone || stage_ != Stage::Table) return;
    tapToPulseTableDone = true;
    stage_ = Stage::Guided;
    Show(tapToPulseTable, false);
    if (!handTuts.empty()) Show(handTuts[0], true);
    Step("open-table");
}

// Each tap hides the current hand and moves the hand and the enabled button one place on. With
// eight hands and eight buttons last is 7: the first tap takes tapCount from 0 to 1, the seventh
// takes it to 7, and the eighth fails the comparison and ends the guided part.
void TutorialPlayOld::OnDotButton() {
    if (stage_ != Stage::Guided || guidedDone_) return;
    const auto n = static_cast<int>(handTuts.size());
    // Returns a reference to the list's own handle without checking the index, so the comparisons
    // around each call keep it in range.
    const auto at = [](auto& list, int i) -> decltype(list[0])& { return list[static_cast<size_t>(i)]; };
    if (tapCount < n) Show(at(handTuts, tapCount), false);
    // The shorter list sets the end: eight hands and six buttons give 5. If either list is empty
    // the result is -1, and the first tap finishes the step.
    const int last = std::min(n, static_cast<int>(dotButtonsForTut.size())) - 1;
    if (tapCount < last) {
        Show(at(handTuts, tapCount + 1), true);
        Enable(at(dotButtonsForTut, tapCount), false);
        Enable(at(dotButtonsForTut, tapCount + 1), true);
        tapCount += 1;
        if (tapCount == 1) firstDotDone = true;
        if (tapCount == 2) secondDotDone = true;
        Step("dot-" + std::to_string(tapCount));
        return;
    }
    // The eighth tap: the table is set; continue is the way on.
    if (last >= 0) Enable(at(dotButtonsForTut, last), false);
    guidedDone_ = true;
    stage_ = Stage::Continue;
    // tapCount is not raised on the final tap, so one is added for the name: 7 gives dot-8.
    Step("dot-" + std::to_string(tapCount + 1));
    Show(tapToContinue, true);
    Show(handTapToContinue, true);
    Enable(continueButton, true);
    Step("tap-to-continue");
}

// ---- steps 8 and 9: continue, OK and the second wave

void TutorialPlayOld::OnTapToContinueButton() {
    if (tapToContinueDone || stage_ != Stage::Continue) return;
    tapToContinueDone = true;
    // The stage changes before the wait begins, yet OnOkButton can act only once the button is
    // shown or its handler is called directly.
    stage_ = Stage::Ok;
    Show(handTapToContinue, false);
    Show(tapToContinue, false);
    Show(releaseJoystick, true);
    PlayTween(bgPulseTutorialTweenAlpha, true);
    PlayTween(bgPulseTutorialTweenScale, true);
    // The table step stopped the game; continuing gives the time back.
    eng::Time::SetTimeScale(1);
    Step("continue");
    StartCoroutine(OkAfterRealTime());
}

eng::Routine TutorialPlayOld::OkAfterRealTime() {
    // Counted in real time, so the two seconds pass whatever the time scale is.
    co_await eng::WaitForSecondsRealtime(kOkAfter);
    ShowOkButton();
}

void TutorialPlayOld::ShowOkButton() {
    Show(okButton, true);
    Step("ok");
}

void TutorialPlayOld::OnOkButton() {
    if (stage_ != Stage::Ok) return;
    // Update looks for this stage before it reports the portal.
    stage_ = Stage::Fight2;
    Show(okButton, false);
    PlayTween(bgPulseTutorialTweenAlpha, false);
    PlayTween(bgPulseTutorialTweenScale, false);
    AllowScanner();
    SetMoveControl(true);
    Show(releaseJoystick, true);
    SpawnEnemySecondTime();
}

void TutorialPlayOld::SpawnEnemySecondTime() {
    // The guided taps turn buttons off as they go, so the button of each node still present is
    // turned on before the fight.
    for (auto& h : dotButtons)
        if (DotButton* b = h.Get()) Enable(b->dotButton, true);
    SpawnFormation(kSecondFormation);
    Step("second-wave");
}
