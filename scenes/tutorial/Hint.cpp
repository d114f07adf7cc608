// The tutorial's hint pieces: a pointing hand with a caption, and a ring that
// marks the control a hint names. Both move on real time, so they still move
// while the pulse-table step has stopped the game.
#include <string>

#include "art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "scenes/tutorial/TutorialOldScene.h"

namespace scenes {
namespace {

constexpr float kHand = 120;      // the hand sprite, reference pixels
constexpr float kBob = 26;        // how far it taps towards its target
constexpr int kDepth = 30;        // above the widgets it points at
constexpr int kPanelDepth = 5;    // above the HUD's panels, below the pause panel

}  // namespace

eng::GameObject* NewHint(const char* name, eng::GameObject* parent, const char* caption, bool captionBelow,
                         float handAngle) {
    eng::GameObject* hint = eng::NewObject(name, parent);
    // Its own panel, so it draws over the HUD pieces that fade on panels of theirs.
    hint->AddComponent<eng::Panel>()->depth = kPanelDepth;
    // The hand points along its own up; its fingertip sits at the hint's origin.
    eng::GameObject* turn = eng::NewObject("Hand", hint);
    turn->transform().localRotation = handAngle;
    eng::GameObject* hand = eng::NewObject("Sprite", turn);
    hand->transform().localPosition = {0, -kHand * 0.5f, 0};
    auto* sprite = hand->AddComponent<eng::UiSprite>("hint_hand", eng::Vector2{kHand, kHand});
    sprite->depth = kDepth + 1;
    auto* bob = hand->AddComponent<eng::TweenPosition>();
    bob->from = {0, -kHand * 0.5f - kBob, 0};
    bob->to = {0, -kHand * 0.5f, 0};
    bob->duration = 0.45f;
    bob->style = eng::TweenStyle::PingPong;
    bob->method = eng::TweenEase::EaseInOut;
    bob->ignoreTimeScale = true;
    if (caption && *caption) {
        eng::GameObject* text = eng::NewObject("Caption", hint);
        // Clear of the hand whichever way it points.
        text->transform().localPosition = {0, captionBelow ? -kHand - 70.0f : kHand + 40.0f, 0};
        eng::GameObject* back = eng::NewObject("Back", text);
        auto* label = text->AddComponent<eng::Label>(caption, 44);
        label->bold = true;
        label->color = art::Palette::kText;
        label->depth = kDepth + 3;
        // A dark pill behind the words, so they read on any backdrop.
        const float width = 26.0f * static_cast<float>(std::char_traits<char>::length(caption)) + 70.0f;
        auto* pill = back->AddComponent<eng::UiFrame>(eng::Vector2{width, 78}, art::Palette::kSpaceDeep.WithAlpha(0.88f),
                                                      art::Palette::kStar, 39, 3);
        pill->depth = kDepth + 2;
    }
    return hint;
}

void PlaceCaption(eng::GameObject* hint, eng::Vector2 at) {
    if (eng::Transform* t = hint ? hint->transform().Find("Caption") : nullptr)
        t->localPosition = {at.x, at.y, 0};
}

namespace {
void Pulse(eng::GameObject* g) {
    auto* pulse = g->AddComponent<eng::TweenScale>();
    pulse->from = {0.94f, 0.94f, 1};
    pulse->to = {1.06f, 1.06f, 1};
    pulse->duration = 0.6f;
    pulse->style = eng::TweenStyle::PingPong;
    pulse->method = eng::TweenEase::EaseInOut;
    pulse->ignoreTimeScale = true;
}
}  // namespace

eng::GameObject* NewFrameHighlight(eng::GameObject* parent, eng::Vector2 size) {
    eng::GameObject* frame = eng::NewObject("Highlight", parent);
    auto* f = frame->AddComponent<eng::UiFrame>(size, eng::Color::clear(), art::Palette::kStar, size.y * 0.5f, 6);
    f->depth = kDepth;
    Pulse(frame);
    return frame;
}

eng::GameObject* NewHighlight(eng::GameObject* parent, float diameter) {
    eng::GameObject* ring = eng::NewObject("Highlight", parent);
    auto* sprite = ring->AddComponent<eng::UiSprite>("fx_ring", eng::Vector2{diameter, diameter});
    sprite->depth = kDepth;
    sprite->color = art::Palette::kStar;
    Pulse(ring);
    return ring;
}

}  // namespace scenes
