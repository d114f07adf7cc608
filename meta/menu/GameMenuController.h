#pragma once
// The menu's start: frame rate, music, the remote energy cap, the coin and gem
// counters, the affordable-upgrade badges, the free mastery offer, the resume
// prompt for an unfinished run and the control-side option.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

class Energy;

class GameMenuController : public eng::Behaviour<GameMenuController> {
public:
    static inline eng::Handle<GameMenuController> Instance;

    eng::Handle<eng::Component> tutorialUpgradeShip;  // the hangar hints, set by their screen
    eng::Handle<eng::AudioSource> bgAudioSource;
    std::vector<eng::Handle<eng::Component>> upgradeShips;
    // Slots implementing FreeUpgradeSlot / UpgradeBadgeSlot (MenuHooks.h).
    std::vector<eng::Handle<eng::Component>> masteriesSlots;
    std::vector<eng::Handle<eng::Component>> masteriesSlotss;
    std::vector<eng::Handle<eng::Component>> shipButtonSkillSlots;
    eng::Handle<eng::GameObject> warningMasteries, warningSkill;
    eng::Handle<Energy> energy;
    eng::Handle<eng::TweenAlpha> bgAlertTweenAlpha;
    eng::Handle<eng::TweenScale> bgAlertTweenScale;
    eng::Handle<eng::Label> coin, gem;
    eng::Handle<eng::TweenColor> coinTweenColor, gemTweenColor;
    eng::Handle<eng::Button> moveOption1, moveOption2;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void EnergyChange();
    void SetAudioBg();
    void UpdateCoinAndGem();
    void CheckWarningForMasteriesAndSkill();
    void WarningResource(bool coinWarning);
    void OnMoveOption1Button();
    void OnMoveOption2Button();
    void ChangeMoveOption(int id);
    void CheckControlSetting();
    void OnConfirmButton();
    void OnCancelButton();

    // The resume prompt is up (shown at start, not yet answered).
    bool resumePromptShown() const { return promptShown_; }

private:
    eng::Routine Flash(eng::Handle<eng::TweenColor> tween);
    void SetSprites(bool leftOn);
    bool promptShown_ = false;
};
