/*
 * Runs the overlay around a chest opening. OpenReward brings the overlay up and hands the roll to
 * openChest, or rolls directly when either is absent. Show and Hide both end in Active, which
 * keeps the direction in shown_ and plays the fade and scale tweens with their ends swapped. When
 * the fade-out ends, OutFinished switches the panel off.
 */
#include "meta/chest/RewardController.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Tween.h"
#include "engine/audio/AudioSource.h"
#include "foundation/sound/Sound.h"
#include "meta/chest/ChestGrant.h"
#include "meta/menu/GameMenuController.h"

chest::ChestItems RewardController::OpenReward(chest::ChestKind kind) {
    RewardController* overlay = Instance.Get();
    if (!overlay || !overlay->openChest) return chest::ChestGrant::Open(kind);
    overlay->Show();
    return overlay->openChest->TurnOn(kind);
}

void RewardController::SetMenuMusicVolume(float volume) {
    if (GameMenuController* menu = GameMenuController::Instance.Get())
        if (eng::AudioSource* music = menu->bgAudioSource.Get()) music->volume = volume;
}

void RewardController::Awake() {
    if (!Instance) Instance = this;
}

void RewardController::Show() {
    Active(true);
    if (tweenPosition) {
        tweenPosition->ResetToBeginning();
        tweenPosition->PlayForward();
    }
}

void RewardController::Active(bool active) {
    shown_ = active;
    // Switched on here but not off: the panel has to stay active while the fade-out plays, so
    // OutFinished does that later.
    if (active && panel) panel->SetActive(true);
    if (eng::GameObject* fx = rewardFx.Get()) {
        fx->SetActive(active);
        if (auto* ps = fx->GetComponent<eng::ParticleSystem>()) {
            if (active) ps->Play();
            else ps->Stop(true);
        }
    }
    if (tweenAlpha) {
        tweenAlpha->from = active ? 0.0f : 1.0f;
        tweenAlpha->to = active ? 1.0f : 0.0f;
        // A reopening during the fade-out drops the waiting OutFinished here, and a second close
        // does not add it twice.
        tweenAlpha->onFinished.Clear();
        if (!active) tweenAlpha->onFinished.Add(this, &RewardController::OutFinished);
        tweenAlpha->ResetToBeginning();
        tweenAlpha->PlayForward();
    } else if (!active) {
        // With no fade there is no end to wait for, so the panel goes off at once.
        OutFinished();
    }
    if (tweenScale) {
        tweenScale->from = active ? eng::Vector3{2, 2, 2} : eng::Vector3{1, 1, 1};
        tweenScale->to = active ? eng::Vector3{1, 1, 1} : eng::Vector3{2, 2, 2};
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
}

void RewardController::OutFinished() {
    if (!shown_ && panel) panel->SetActive(false);
}

void RewardController::Hide() {
    if (openChest) openChest->ResetReward();
    Active(false);
    SetMenuMusicVolume(kMenuMusicVolume);
    Sound::PlaySound(Sound::SoundData::Click);
    eng::Log::Info("chest: closed");
}
