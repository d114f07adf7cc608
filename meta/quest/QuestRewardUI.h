#pragma once
// The reward pop-up of both quest tabs: it shows what a collect has just
// paid (coins or gems). The reward is paid by the collect itself, so closing
// the pop-up, once or twice, pays nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Label;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace eng

class QuestRewardUI : public eng::Behaviour<QuestRewardUI> {
public:
    eng::Handle<eng::GameObject> rewardPanel, coin, gem;
    eng::Handle<eng::Label> rewardLabel;
    int reward = 0;
    int rewardId = 0;  // 0 coins, 1 gems
    eng::Handle<eng::TweenScale> bgTweenScale;
    eng::Handle<eng::TweenAlpha> bgTweenAlpha;
    eng::Handle<eng::TweenPosition> closeButtonTweenPosition;
    eng::Handle<eng::TweenScale> popUpTweenScale, rewardLabelTweenScale;
    eng::Handle<eng::GameObject> closeButton;  // for the built-in player

    void Show(int rewardAmount, int id);
    void OnCloseButton();

    // From Show until the close has played out.
    bool IsShown() const;
    // Shown and done animating in: its close can be pressed.
    bool IsSettled() const;

    // Hides the panel once the close has played out.
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

private:
    bool closing_ = false;
};
