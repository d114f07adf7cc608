#pragma once
// The continue offer shown after the ship's death: 10 s to revive for 20
// gems or a rewarded video, or to decline and end the run. It resolves once:
// the first outcome stops the countdown and disables every button.
#include "combat/hud/ContinueOffer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class GameObject;
class Label;
class TweenAlpha;
class TweenScale;
class UiSprite;
}  // namespace eng

class DieCounter : public eng::Behaviour<DieCounter> {
public:
    static constexpr float kCloseDelay = 0.3f;

    eng::Handle<eng::Label> dieCounterText;
    eng::Handle<eng::UiSprite> circleCounter;
    eng::Handle<eng::GameObject> noTksButton;
    float timeCount = hud::ContinueOffer::kSeconds;
    eng::Handle<eng::GameObject> player;  // the ship's visible body
    eng::Handle<eng::GameObject> bg;
    eng::Handle<eng::TweenAlpha> panelTweenAlpha;
    eng::Handle<eng::TweenScale> panelTweenScale;
    bool allowCount = false;
    // The buttons that go dead once the offer is resolved.
    eng::Handle<eng::Button> coinButton, watchButton, noThanksButton;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void OnButtonNoThanks();
    void OnButtonCoin();
    void OnButtonWatch();

    const hud::ContinueOffer& offer() const { return offer_; }

private:
    void Act(hud::ContinueOffer::Outcome o);
    void Revival();
    void EndRun();
    void Close();
    void ShowTime();

    hud::ContinueOffer offer_;
};
