#pragma once
// The run scene's screen controller: the controls' input gate, the panel
// strip (HUD, skill roulette, result panel), pause and the pulse-table
// overlay, the run's coin tally, the half screen size everything that places
// objects uses, and the end of the run with its rewards.
//
// The run ends once: LevelComplete is reached from the last boss's death, the
// ship's death and the continue offer, and every call after the first is
// logged and ignored. The rewards are credited once when the result panel
// opens, and that also marks the saved run finished, so a kill on the panel
// or a relaunch never credits the same run again.
#include <string>
#include <vector>

#include "combat/ui/RunEnd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "foundation/core/HalfScreenSize.h"

namespace eng {
class Button;
class Camera;
class CenterOnChild;
class Grid;
class Label;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace eng

using runend::RunResult;

class GameUIController : public eng::Behaviour<GameUIController>, public HalfScreenSize {
public:
    // The first GameUIController that wakes while this is empty.
    static inline eng::Handle<GameUIController> Instance;

    // The chapter is complete: the spawner holds the next wave while it is set.
    bool completeGame = false;
    eng::Handle<eng::CenterOnChild> uIVertical;  // the panel strip
    eng::Handle<eng::GameObject> mainVertical;   // the HUD panel on it
    // Input gate of the joystick and the skill button.
    bool allowMoveControl = false;
    eng::Handle<eng::GameObject> pausePanel;
    eng::Handle<eng::TweenScale> pauseTweenScale;
    eng::Handle<eng::TweenAlpha> pauseTweenAlpha;
    eng::Handle<eng::GameObject> pulseTableBg;
    std::vector<eng::Handle<eng::TweenPosition>> pulseTableTweenPosition;
    eng::Handle<eng::Button> pulseTableButton;
    eng::Handle<eng::GameObject> selectSkill;   // the roulette panel on the strip
    eng::Handle<eng::GameObject> rerollButton;
    bool isSelectKillPanel = false;
    bool allowResetGenerateSelectSkill = false;
    bool startNewLevel = false;  // the first pick of a new run is under way
    bool isLevelUp = false, isLevelMax = false, allowCheckWave = false;
    eng::Handle<eng::GameObject> diePanelPrefab;  // template of the continue offer
    eng::Handle<eng::GameObject> diePanelParent;
    eng::Handle<eng::Label> coinText;
    eng::Handle<eng::GameObject> showDamage;
    eng::Handle<eng::GameObject> showSkill;
    eng::Handle<eng::Camera> camera;
    eng::Handle<eng::GameObject> flashScreenPrefab;
    eng::Handle<eng::GameObject> specialGiftController;
    eng::Handle<eng::TweenPosition> cameraShake;
    eng::Handle<eng::GameObject> ratePanel;
    eng::Handle<eng::TweenAlpha> bgRateTweenAlpha;
    eng::Handle<eng::TweenScale> bgRateTweenScale;
    eng::Handle<eng::GameObject> rateNormal, rateReward;
    eng::Handle<eng::GameObject> targetPoint;    // the auto-aim marker (world object)
    eng::Handle<eng::GameObject> levelComplete;  // the result panel on the strip
    eng::Handle<eng::Label> resultTitle, resultWave;  // its heading: how the run ended, and where
    eng::Handle<eng::Grid> rewardGrid;
    eng::Handle<eng::GameObject> rewardLevelCompletePrefab;
    eng::Handle<eng::TweenScale> claimButtonTweenScale, claimX2ButtonTweenScale;
    bool tutorial = false;  // the tutorial scene's instance: pickups write no layout
    eng::Handle<eng::GameObject> flashScreen, diePanel;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // HalfScreenSize: the camera's half height and half width in world units.
    float GetHalfScreenHeight() const override;
    float GetHalfScreenWidth() const override;

    void MainVertical();
    void OnPauseButton();
    void OnResumeButton();
    // Leaves the run for the menu, from the pause panel or the result panel;
    // credits nothing.
    void OnHomeButton();
    // Opens the pick (after the usual delay) when a saved level still owes
    // one: a resumed run, or a second owed pick after one is taken. False
    // when nothing is owed.
    bool OfferOwedPick();
    void SelectSkillTable();
    void ShowRerollButton(bool active);
    void OnRerollButton();
    void GetCoin(float amount);
    void PulseTable();
    void OnTapToContinueButton();
    // The run ends (once); `result` names why, for the run's log line.
    void LevelComplete(RunResult result);
    void RateGame();
    void OnRateNormalButton();
    void OnRateRewardButton();
    void OnLaterButton();
    void HideRate();
    void ShowRewardComplete();
    eng::GameObject* GetRewardLevelCompleteGo();
    void DoubleReward();
    void ActiveDieCounter();
    void FlashScreen();
    void CameraShake(eng::Vector2 direction);
    void SpecialGift();

    const runend::RunEnd& runEnd() const { return runEnd_; }
    bool paused() const;

    void RemapReferences(const eng::CloneMap& map) override;

private:
    void NewGame();
    void LoadData();
    void SetRunPause(bool on);
    void LeaveForMenu();
    void CenterOn(const eng::Handle<eng::GameObject>& panel);

    runend::RunEnd runEnd_;
    bool pauseOpen_ = false;
    bool pausedBefore_ = false;
    bool controlsBefore_ = false;
    int endWave_ = 0;
    eng::Handle<eng::TweenAlpha> flashFade_;  // the live flash's fade
};
