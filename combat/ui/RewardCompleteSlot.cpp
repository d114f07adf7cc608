/*
 * Fills one reward line and reveals it after a delay. SetUpRewardInfo has to run before Start,
 * which reads timeDelay to schedule Allow; from then on Update raises the panel's alpha until it
 * is full. The scale tween gets the same delay, so both effects begin together.
 */
#include "combat/ui/RewardCompleteSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "foundation/sound/CameraShake.h"
#include "foundation/sound/VibrationController.h"

void RewardCompleteSlot::SetUpRewardInfo(const std::string& title, const std::string& imageName,
                                         const std::string& value, float delay) {
    if (titleLabel) titleLabel->SetText(title);
    if (rewardImage) rewardImage->SetSprite(imageName);
    if (rewardCount) rewardCount->SetText(value);
    timeDelay = delay;
    if (tweenScale) {
        tweenScale->delay = delay;
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
}

void RewardCompleteSlot::Start() {
    done = false;
    if (uiPanel) uiPanel->SetAlpha(0);
    Invoke("Allow", timeDelay, &RewardCompleteSlot::Allow);
}

void RewardCompleteSlot::Update() {
    if (!allow || done || !uiPanel) return;
    // At the default 4 per second the fade takes about a quarter second, and the clamp stops it at
    // exactly 1.
    uiPanel->SetAlpha(eng::Mathf::Clamp01(uiPanel->alpha + alphaIncrease * eng::Time::deltaTime()));
    if (uiPanel->alpha >= 1) {
        // Stops later frames from repeating the shake and buzz.
        done = true;
        if (auto* shake = eng::FindObjectOfType<CameraShake>()) shake->StartShake();
        VibrationController::Vibrate(20);
    }
}

void RewardCompleteSlot::RemapReferences(const eng::CloneMap& map) {
    uiPanel.Remap(map);
    titleLabel.Remap(map);
    rewardCount.Remap(map);
    rewardImage.Remap(map);
    tweenScale.Remap(map);
}
