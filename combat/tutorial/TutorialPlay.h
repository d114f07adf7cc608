#pragma once
// The second, step-by-step battle tutorial: steering, the skill button, guided
// node combos on the pulse table (one turn, or up to four with `turn`), a
// lesson on the screen's wrap, a short fight and a reward. No scene of the game
// loads it; the ship's screen wrap, the formation groups in tutorial mode and
// the training dummies call into it when it is present.
//
// Guided turns (dot buttons are slots of the pulse table's editor):
//   turn 0 (always)   eventCount 10..13  slots 2, 11, 20, 29      then 20
//   turn 1 (turn >= 1) eventCount 20..23  slots 10, 19, 28, 5      then 30
//   turn 2 (turn >= 2) eventCount 30..34  slots 5, 29, 18, 27, 4   then 40
//   turn 3 (turn >= 3) eventCount 40..44  slots 11, 19, 27, 26, 12 then 45
// The last tap of the last turn that `turn` allows shows tap-to-continue; the
// last tap of an earlier turn opens the next one at once.
#include <array>
#include <string>
#include <vector>

#include "enemies/TutorialEnemies.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
class GameObject;
class Label;
class Transform;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace eng
class Bot;
class BotTutorial;
class DotScanRun;

struct HandInfo {
    std::vector<eng::Handle<eng::GameObject>> hand;  // the turn's pointers, in tap order
};

class TutorialPlay : public eng::Behaviour<TutorialPlay, TutorialEnemies> {
public:
    static inline eng::Handle<TutorialPlay> Instance;  // the first that wakes

    // Hints per control side (0 and 1).
    std::array<eng::Handle<eng::GameObject>, 2> moveLabel, moveJoystick, useSkillButton, useSkillLabel;
    eng::Handle<eng::GameObject> releaseJoystickLabel;
    eng::Handle<eng::GameObject> pulseTable;
    eng::Handle<eng::GameObject> pulseTableDescription;
    eng::Handle<eng::Label> pulseTableDescriptionLabel;
    eng::Handle<eng::Button> pulseTableButton;
    eng::Handle<eng::GameObject> pulsePrefab;
    eng::Handle<eng::GameObject> selectPulseTable;
    eng::Handle<eng::GameObject> handTapToContinue;
    eng::Handle<eng::Label> chuThichChonPulse;  // the node-choice caption
    eng::Handle<eng::GameObject> tapToContinueButton;
    eng::Handle<eng::GameObject> pulseParent;
    eng::Handle<eng::GameObject> handPulse;
    eng::Handle<eng::GameObject> handPulseText;
    eng::Handle<eng::TweenPosition> botParent;  // the enemy group's move
    eng::Handle<DotScanRun> dotScanRun;
    std::vector<eng::Handle<eng::TweenAlpha>> left, right;  // the wrap lesson's arrows
    eng::Handle<eng::GameObject> throughScreenTut;
    eng::Handle<eng::GameObject> getThereText;
    eng::Handle<eng::GameObject> youHereText;
    bool allowCheckThroughScreen = false;
    eng::Handle<eng::GameObject> botPrefab;
    std::vector<eng::Handle<BotTutorial>> botList;  // the live training dummies
    std::vector<eng::Handle<Bot>> botEndTutList;    // the live tutorial enemies
    bool allowCheckEnd = false;
    int eventCount = 10;
    int turn = 0;  // scene: how many extra combo turns run
    std::vector<HandInfo> handInfos;  // per turn
    eng::Handle<eng::GameObject> battleText, winText;
    bool onMoveButtonDone = false, showPulseTableSelect = false, pulseTablePressed = false, tapPressed = false;
    eng::Vector3 spawnPos;
    eng::Handle<eng::TweenAlpha> bgEndTweenAlpha;
    eng::Handle<eng::TweenScale> bgEndTweenScale;
    eng::Handle<eng::GameObject> coin, gem;
    // Scene: the dot buttons of the pulse table's editor, by slot.
    std::vector<eng::Handle<eng::Button>> dotButtons;
    // Scene: the control side (PlayerMovement's idToUse; 0 or not 0).
    int side = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A tutorial group's enemy joins botEndTutList.
    void AddTutorialEnemy(Bot* bot) override;

    // ---- bound in the scene
    void HideRotateLabel();
    void HideMoveLabel();
    void OnRotateJoystickDone();
    void OnMoveButtonDone();
    void PulseTableSelect();
    void OnPulseTableButton();
    void OnDotSelectButton();
    void OnDotSelectButtonTurn2();
    void OnDotSelectButtonTurn3();
    void OnDotSelectButtonTurn4();
    void OnTapToContinueButton();
    void ThroughScreenTutorial();
    void OnCollectButton();

    // ---- the ship's screen wrap
    void ActiveYouHereText();
    void HideThroughScreenTutorial();

    // ---- others
    eng::Routine ShowPulse();
    eng::Routine ThroughScreenCoroutine();
    void BotMove(eng::Vector3 from, eng::Vector3 to);
    void ActiveDotButton(int oldId, int newId);
    void SpawnEnemy();
    void AllowCheckEnd();
    void ShowPulseTableSelect();
    void HideYouHere();
    void ShowReward();
    eng::Transform* GetClosestEnemy() const;

    // The reward has been paid (the collect button pays once).
    bool collected() const { return collected_; }

private:
    void ShowTurn();
    void GuidedTap(int turnIndex);
    void SetDotButton(int slot, bool on);
    void RunScanner(bool on);
    bool collected_ = false;
};
