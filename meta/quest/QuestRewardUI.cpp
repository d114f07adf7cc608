/*
 * Shows a reward with an opening animation and hides it after a closing one. Show activates the
 * panel and starts the tweens; OnCloseButton runs the background tweens the other way and sets
 * closing_, and Update deactivates the panel once the alpha tween has stopped.
 */
#include "meta/quest/QuestRewardUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Tween.h"
#include "foundation/sound/Sound.h"

namespace {

// Show and OnCloseButton share the background tweens in opposite directions, so both ends are
// rewritten on each call.
template <class T, class V>
void Play(const eng::Handle<T>& tween, V from, V to) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void QuestRewardUI::Show(int rewardAmount, int id) {
    if (rewardLabel) rewardLabel->SetText(eng::FormatNumber(rewardAmount, "0"));
    reward = rewardAmount;
    rewardId = id;
    if (gem) gem->SetActive(id == 1);
    if (coin) coin->SetActive(id == 0);
    // Cancels a close still under way; otherwise Update would hide the panel that now holds the
    // new reward.
    closing_ = false;
    if (rewardPanel) rewardPanel->SetActive(true);
    Play(bgTweenAlpha, 0.0f, 1.0f);
    Play(bgTweenScale, eng::Vector3{2, 2, 2}, eng::Vector3{1, 1, 1});
    Play(popUpTweenScale, eng::Vector3{0, 0, 0}, eng::Vector3{1, 1, 1});
    Play(rewardLabelTweenScale, eng::Vector3{0, 0, 0}, eng::Vector3{1, 1, 1});
    if (closeButtonTweenPosition) {
        closeButtonTweenPosition->ResetToBeginning();
        closeButtonTweenPosition->PlayForward();
    }
}

void QuestRewardUI::OnCloseButton() {
    // A second press during the close would restart the fade.
    if (!IsShown() || closing_) return;
    closing_ = true;
    Play(bgTweenAlpha, 1.0f, 0.0f);
    Play(bgTweenScale, eng::Vector3{1, 1, 1}, eng::Vector3{2, 2, 2});
    if (closeButtonTweenPosition) closeButtonTweenPosition->ResetToBeginning();
    Sound::PlaySound(Sound::SoundData::Click);
}

bool QuestRewardUI::IsShown() const { return rewardPanel && rewardPanel->activeSelf(); }

bool QuestRewardUI::IsSettled() const {
    return IsShown() && !closing_ && !(bgTweenAlpha && bgTweenAlpha->isPlaying()) &&
           !(closeButtonTweenPosition && closeButtonTweenPosition->isPlaying());
}

void QuestRewardUI::Update() {
    if (!closing_) return;
    // The alpha tween alone times the close; without one, the panel is hidden on the next Update.
    if (bgTweenAlpha && bgTweenAlpha->isPlaying()) return;
    closing_ = false;
    if (rewardPanel) rewardPanel->SetActive(false);
}

void QuestRewardUI::RemapReferences(const eng::CloneMap& map) {
    rewardPanel.Remap(map);
    coin.Remap(map);
    gem.Remap(map);
    rewardLabel.Remap(map);
    bgTweenScale.Remap(map);
    bgTweenAlpha.Remap(map);
    closeButtonTweenPosition.Remap(map);
    popUpTweenScale.Remap(map);
    rewardLabelTweenScale.Remap(map);
    closeButton.Remap(map);
}
