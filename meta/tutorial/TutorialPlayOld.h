#pragma once
// The first-launch tutorial: a short scripted battle in the run's own
// components, in tutorial mode. It teaches steering, the skill button and the
// pulse table, and ends at the wave-exit portal, which ends the tutorial and
// starts the first run.
//
// Steps, in order (each logs `tutorial: step NAME`):
//   steer -> skill -> pulse-table -> nodes -> first-wave -> table ->
//   open-table -> dot-1 .. dot-8 -> tap-to-continue -> continue -> ok ->
//   second-wave -> portal
// A handler that comes out of turn (a tap on a hint already gone, a second
// tap) does nothing, so repeated taps are harmless.
//
// The pulse-table step stops the game (time scale 0). Continue gives the time
// back, and the waits that must pass while the game may still be stopped run
// on real time, so the tutorial can never hang there.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
class GameObject;
class TweenAlpha;
class TweenScale;
}  // namespace eng
class DotButton;
class DotScanRun;
class EnemyController;
class MoveButton;
class Pulse;

class TutorialPlayOld : public eng::Behaviour<TutorialPlayOld> {
public:
    // The one in the scene (the built-in player and tests read it).
    static inline eng::Handle<TutorialPlayOld> Instance;

    // Hints, one per control side (0 left-handed, 1 right-handed).
    std::array<eng::Handle<eng::GameObject>, 2> useJoystickToMove, useSkillButton, tapToUseSkill;
    eng::Handle<eng::GameObject> pulseTable;   // the HUD table, shown at the skill step
    eng::Handle<eng::GameObject> pulsePrefab;  // the node pickup template
    eng::Handle<eng::GameObject> tapToPulseTable;
    eng::Handle<eng::GameObject> tapToContinue;
    std::vector<eng::Handle<eng::GameObject>> handTuts;  // over the eight guided buttons
    eng::Handle<eng::GameObject> handTapToContinue;
    eng::Handle<eng::TweenAlpha> bgPulseTutorialTweenAlpha;
    eng::Handle<eng::TweenScale> bgPulseTutorialTweenScale;
    eng::Handle<eng::GameObject> okButton;
    std::vector<eng::Handle<DotButton>> dotButtons;  // every slot of the editor
    eng::Handle<DotScanRun> dotScanRun;
    eng::Handle<eng::GameObject> releaseJoystick;
    eng::Handle<eng::Button> pulseTableButton;
    std::vector<eng::Handle<Pulse>> pulseList;
    bool tapToPulseTableDone = false;
    bool firstDotDone = false;
    bool secondDotDone = false;
    int tapCount = 0;
    std::vector<eng::Handle<eng::Button>> dotButtonsForTut;  // the eight guided buttons, in tap order
    bool tapToContinueDone = false;
    // Scene: the overlay's continue button, held off until the eighth guided tap.
    eng::Handle<eng::Button> continueButton;
    eng::Handle<EnemyController> enemyController;
    // Scene: the skill buttons of both sides, re-armed when their hint shows.
    std::array<eng::Handle<MoveButton>, 2> skillButtons;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const eng::CloneMap& map) override;

    // ---- bound in the scene
    void HideMoveDescription();   // the joystick's tutorial event (3 s of steering)
    void HideSkillDescription();  // the skill button's first press
    void OnFirstEnemyDone();      // the registry's tutorial event
    void OnTapToPulseTableButton();
    void OnDotButton();
    void OnTapToContinueButton();
    void OnOkButton();

    // ---- internal, public for the tests and the built-in player
    eng::Routine SpawnPulse();
    eng::Routine ShowPulseTableTut();
    void ShowOkButton();
    void SpawnEnemyFirstTime();
    void SpawnEnemySecondTime();
    static eng::Vector3 GetSpawnPos();

    // The control side the hints follow (the remote value at start).
    int side() const { return side_; }
    // The name of the last step logged ("" before the start).
    const std::string& step() const { return step_; }
    // The eighth guided tap is done.
    bool guidedDone() const { return guidedDone_; }

private:
    enum class Stage { Steer, Skill, Nodes, Fight1, Table, Guided, Continue, Ok, Fight2 };
    void Step(const std::string& name);
    eng::Routine OkAfterRealTime();
    void SetMoveControl(bool on);
    void AllowScanner();
    void SpawnFormation(int id);

    int side_ = 0;
    Stage stage_ = Stage::Steer;
    std::string step_;
    bool guidedDone_ = false;
    bool portalLogged_ = false;
};
