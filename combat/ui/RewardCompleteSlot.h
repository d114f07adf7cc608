#pragma once
// One line of the result panel: a title, an icon and an amount that fade in
// after a delay, with a small shake and buzz when the line has fully shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Label;
class Panel;
class TweenScale;
class UiSprite;
}  // namespace eng

class RewardCompleteSlot : public eng::Behaviour<RewardCompleteSlot> {
public:
    eng::Handle<eng::Panel> uiPanel;
    eng::Handle<eng::Label> titleLabel;
    eng::Handle<eng::Label> rewardCount;
    eng::Handle<eng::UiSprite> rewardImage;
    eng::Handle<eng::TweenScale> tweenScale;
    float timeDelay = 0;
    float alphaIncrease = 4;  // per second
    bool allow = false;
    bool done = false;

    void SetUpRewardInfo(const std::string& title, const std::string& imageName, const std::string& value,
                         float delay);
    void Start() override;
    void Update() override;
    void Allow() { allow = true; }

    void RemapReferences(const eng::CloneMap& map) override;
};
