// The pulse-table step: a hand and a ring on each of the eight guided slots of
// the editor (shown one at a time), the continue hint on the overlay's
// button, and the panel that explains the table, with its OK button.
#include <string>

#include "art/Palette.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotsController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "meta/tutorial/TutorialPlayOld.h"
#include "scenes/Widgets.h"
#include "scenes/tutorial/TutorialOldScene.h"

namespace scenes {
namespace {

void AddGuidedHands(TutorialBuild& b, DotsController& dots) {
    TutorialPlayOld& t = *b.script;
    for (size_t i = 0; i < kGuidedSlots.size(); ++i) {
        const auto slot = static_cast<size_t>(kGuidedSlots[i]);
        DotButton* d = slot < dots.dotButtons.size() ? dots.dotButtons[slot].Get() : nullptr;
        if (!d) continue;
        eng::GameObject* mark = eng::NewObject("GuideHand" + std::to_string(i + 1), d->gameObject());
        NewHighlight(mark, 140);
        // From below and to the side, so the slot itself stays in view.
        NewHint("Hint", mark, "", false, 30.0f)->transform().localPosition = {18, -34, 0};
        mark->SetActive(false);
        t.handTuts.emplace_back(mark);
    }
    // The overlay's own line says what the hands ask.
    if (eng::GameObject* bg = b.run.pulseTableBg)
        if (eng::Transform* hint = bg->transform().Find("Panel/Hint"))
            if (auto* l = hint->gameObject()->GetComponent<eng::Label>()) {
                l->SetText("Tap the slot under the hand: each tap places one spare node");
                l->color = art::Palette::kStar;
            }
}

void AddContinueHint(TutorialBuild& b) {
    eng::GameObject* cont = b.run.continueButton;
    if (!cont) return;
    TutorialPlayOld& t = *b.script;
    eng::GameObject* hint = eng::NewObject("ContinueHint", cont);
    NewFrameHighlight(hint, {440, 150});
    eng::GameObject* caption = NewHint("Caption", hint, "Done! Tap Continue", false);
    caption->transform().Find("Hand")->gameObject()->SetActive(false);
    PlaceCaption(caption, {-60, 118});  // clear of the button
    hint->SetActive(false);
    t.tapToContinue = hint;
    eng::GameObject* hand = NewHint("ContinueHand", cont, "", false, 20.0f);
    hand->transform().localPosition = {60, -40, 0};
    hand->SetActive(false);
    t.handTapToContinue = hand;
}

void AddExplanation(TutorialBuild& b) {
    TutorialPlayOld& t = *b.script;
    eng::GameObject* panel = eng::NewObject("PulseTutorialPanel", b.ui);
    panel->transform().localPosition = {0, 170, 0};  // below the release line, above the ship
    auto* p = panel->AddComponent<eng::Panel>();
    p->alpha = 0;
    // Real time: the panel opens as the game gets its time back.
    auto* alpha = panel->AddComponent<eng::TweenAlpha>();
    alpha->from = 0;
    alpha->to = 1;
    alpha->duration = 0.4f;
    alpha->ignoreTimeScale = true;
    alpha->SetEnabled(false);
    auto* scale = panel->AddComponent<eng::TweenScale>();
    scale->from = {0.85f, 0.85f, 1};
    scale->to = {1, 1, 1};
    scale->duration = 0.4f;
    scale->method = eng::TweenEase::EaseOut;
    scale->ignoreTimeScale = true;
    scale->SetEnabled(false);
    t.bgPulseTutorialTweenAlpha = alpha;
    t.bgPulseTutorialTweenScale = scale;

    auto* frame = eng::NewObject("Frame", panel)->AddComponent<eng::UiFrame>(
        eng::Vector2{1240, 290}, art::Palette::kPanel.WithAlpha(0.94f), art::Palette::kStar, 30, 3);
    frame->depth = 1;
    Text("Title", panel, {0, 95}, "Your weapon is the pulse table", 52);
    Text("Line1", panel, {0, 32}, "The scanner sweeps the table; each column fires as it passes.", 34,
         art::Palette::kTextDim);
    Text("Line2", panel, {0, -12}, "More nodes in a column make a stronger volley.", 34, art::Palette::kTextDim);

    eng::GameObject* ok = eng::NewObject("OkButton", panel);
    ok->transform().localPosition = {0, -85, 0};
    ok->AddComponent<eng::UiSprite>("button_green", eng::Vector2{300, 100})->depth = 3;
    ok->AddComponent<eng::Button>()->onClick.Add(&t, &TutorialPlayOld::OnOkButton);
    ok->AddComponent<eng::ButtonScale>();
    Text("Text", ok, {}, "OK", 48, art::Palette::kText, true, 5);
    // The OK is what to tap now: ringed, with the hand on it.
    NewFrameHighlight(ok, {340, 130});
    NewHint("Hand", ok, "", false, 20.0f)->transform().localPosition = {50, -30, 0};
    ok->SetActive(false);
    t.okButton = ok;
}

}  // namespace

void AddTutorialTableStep(TutorialBuild& b) {
    if (!b.script || !b.ui) return;
    if (DotsController* dots = eng::FindObjectOfType<DotsController>(true)) AddGuidedHands(b, *dots);
    AddContinueHint(b);
    AddExplanation(b);
}

}  // namespace scenes
