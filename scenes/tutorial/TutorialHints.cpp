// The hints of the controls, one set per control side (0: the stick on the
// left, 1: on the right), each on the control it names so it follows the
// layout: steering on the stick's rest place, the skill button's ring and
// hand, the HUD table's hand for the table step; and the line that says the
// ship aims once the stick is let go.
#include "art/Palette.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "meta/tutorial/TutorialPlayOld.h"
#include "scenes/Hints.h"
#include "scenes/tutorial/TutorialOldScene.h"

namespace scenes {
namespace {

// Captions lean towards the middle of the screen, clear of its edges.
constexpr float kLean = 150;

void AddSideHints(TutorialPlayOld& t, const ControlInfo& c, size_t side) {
    const float in = side == 0 ? 1.0f : -1.0f;  // towards the screen's middle
    if (const TestJoy* joy = c.moveJoystick.Get(); joy && joy->bgJoy) {
        eng::GameObject* base = joy->bgJoy.Get();
        eng::GameObject* steer = NewHint("SteerHint", base->transform().parent()->gameObject(),
                                         "Hold and drag to steer", false, 35.0f * in);
        steer->transform().localPosition = base->transform().localPosition;
        NewHighlight(steer, 340);
        PlaceCaption(steer, {kLean * in, 230});
        t.useJoystickToMove[side] = steer;
    }
    if (MoveButton* skill = c.skillButton.Get()) {
        eng::GameObject* button = skill->gameObject();
        eng::GameObject* ring = eng::NewObject("SkillHint", button);
        NewHighlight(ring, 250);
        eng::GameObject* caption = NewHint("Caption", ring, "Tap to use your skill", false);
        caption->transform().Find("Hand")->gameObject()->SetActive(false);  // the tap hint below has the hand
        PlaceCaption(caption, {-kLean * in, 190});  // above the button, towards the middle
        t.useSkillButton[side] = ring;
        t.tapToUseSkill[side] = NewHint("TapHint", button, "", false, -30.0f * in);
    }
}

void AddReleaseHint(TutorialBuild& b) {
    eng::GameObject* hint = eng::NewObject("ReleaseHint", b.ui);
    auto* w = hint->AddComponent<eng::Widget>();
    w->size = {0, 0};
    w->SetAnchor(eng::Pivot::Top, {0, -160});  // under the HUD bars, above the table panel
    // A caption alone, wide and lighter than a hint's.
    HintLook look = TutorialHintLook();
    look.wordsSize = 40;
    look.accent = art::Palette::kStar.WithAlpha(0.7f);
    look.pillFill = art::Palette::kSpaceDeep.WithAlpha(0.8f);
    look.pill = {0, 74};  // fitted to the words
    look.pillRadius = 37;
    look.pillRim = 2;
    look.pillDepth = 2;
    look.wordsDepth = 3;
    HintCaption(hint, {}, "Let go of the stick: your ship aims and fires by itself", look);
    hint->SetActive(false);
    b.script->releaseJoystick = hint;
}

void AddTableHint(TutorialBuild& b) {
    eng::GameObject* table = b.run.inGameTable;
    if (!table) return;
    eng::GameObject* hint = NewHint("TapTableHint", table, "Tap the pulse table", false, 180.0f);
    hint->transform().localPosition = {0, 140, 0};
    PlaceCaption(hint, {0, 180});
    eng::GameObject* ring = NewFrameHighlight(hint, {600, 290});
    ring->transform().localPosition = {0, -140, 0};
    ring->GetComponent<eng::UiFrame>()->radius = 36;  // the table's own corners
    hint->SetActive(false);
    b.script->tapToPulseTable = hint;
}

}  // namespace

void AddTutorialHints(TutorialBuild& b) {
    TutorialPlayOld* t = b.script;
    if (!t) return;
    b.ui = eng::NewUiRoot("TutorialUI", 20);
    if (auto* move = b.run.hub ? b.run.hub->GetComponent<PlayerMovement>() : nullptr)
        for (size_t s = 0; s < move->controlInfos.size() && s < 2; ++s) AddSideHints(*t, move->controlInfos[s], s);
    for (auto* arr : {&t->useJoystickToMove, &t->useSkillButton, &t->tapToUseSkill})
        for (auto& h : *arr)
            if (eng::GameObject* g = h.Get()) g->SetActive(false);
    AddReleaseHint(b);
    AddTableHint(b);
}

}  // namespace scenes
