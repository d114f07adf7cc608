#include "scenes/Hints.h"

#include "art/Palette.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

namespace scenes {

HintLook TutorialHintLook() {
    HintLook l;
    l.hand = 120;
    l.bob = 26;
    l.bobSeconds = 0.45f;
    l.wordsSize = 44;
    l.words = art::Palette::kText;
    l.accent = art::Palette::kStar;
    l.pillFill = art::Palette::kSpaceDeep.WithAlpha(0.88f);
    l.pill = {0, 78};
    l.pillRadius = 39;
    l.pillRim = 3;
    l.pulseAlpha = false;
    // Above the widgets it points at.
    l.ringDepth = 30;
    l.handDepth = 31;
    l.pillDepth = 32;
    l.wordsDepth = 33;
    return l;
}

HintLook MenuHintLook() {
    HintLook l;
    l.hand = 110;
    l.bob = 30;
    l.bobSeconds = 0.5f;
    l.wordsSize = 32;
    l.words = eng::Color::Hex(0xFFE9A8);
    l.accent = eng::Color::Hex(0xFFE9A8);
    l.pillFill = eng::Color::Hex(0x0B1030, 0.92f);
    l.pill = {400, 64};
    l.pillRadius = 20;
    l.pillRim = 2;
    // Only the frame pulses: a widget's alpha carries to the widgets below it.
    l.pulseAlpha = true;
    l.ringDepth = 12;
    l.handDepth = 13;
    l.pillDepth = 12;
    l.wordsDepth = 13;
    return l;
}

eng::GameObject* HintHand(eng::GameObject* hint, eng::Vector2 tip, float angle, const HintLook& look) {
    eng::GameObject* turn = eng::NewObject("Hand", hint);
    turn->transform().localPosition = {tip.x, tip.y, 0};
    turn->transform().localRotation = angle;
    eng::GameObject* hand = eng::NewObject("Sprite", turn);
    const float rest = -look.hand * 0.5f;  // the fingertip at the turn's origin
    hand->AddComponent<eng::UiSprite>("hint_hand", eng::Vector2{look.hand, look.hand})->depth = look.handDepth;
    auto* bob = eng::TweenPosition::Begin(hand, look.bobSeconds, eng::Vector3{0, rest - look.bob, 0},
                                          eng::Vector3{0, rest, 0});
    bob->style = eng::TweenStyle::PingPong;
    bob->method = eng::TweenEase::EaseInOut;
    bob->ignoreTimeScale = true;
    return turn;
}

eng::GameObject* HintCaption(eng::GameObject* hint, eng::Vector2 at, const std::string& words, const HintLook& look) {
    eng::GameObject* text = eng::NewObject("Text", hint);
    text->transform().localPosition = {at.x, at.y, 0};
    // A dark pill behind the words, so they read on any backdrop.
    const float width = look.pill.x > 0 ? look.pill.x : 26.0f * static_cast<float>(words.size()) + 70.0f;
    text->AddComponent<eng::UiFrame>(eng::Vector2{width, look.pill.y}, look.pillFill, look.accent, look.pillRadius,
                                     look.pillRim)
        ->depth = look.pillDepth;
    auto* label = eng::NewObject("Label", text)->AddComponent<eng::Label>(words, look.wordsSize);
    label->bold = true;
    label->color = look.words;
    label->depth = look.wordsDepth;
    return text;
}

namespace {
void Pulse(eng::GameObject* g, const HintLook& look) {
    if (look.pulseAlpha) {
        auto* fade = eng::TweenAlpha::Begin(g, 0.6f, 1.0f, 0.35f);
        fade->style = eng::TweenStyle::PingPong;
        fade->ignoreTimeScale = true;
        return;
    }
    auto* pulse = g->AddComponent<eng::TweenScale>();
    pulse->from = {0.94f, 0.94f, 1};
    pulse->to = {1.06f, 1.06f, 1};
    pulse->duration = 0.6f;
    pulse->style = eng::TweenStyle::PingPong;
    pulse->method = eng::TweenEase::EaseInOut;
    pulse->ignoreTimeScale = true;
}
}  // namespace

eng::UiFrame* HintRing(const std::string& name, eng::GameObject* parent, eng::Vector2 size, float radius,
                       const HintLook& look) {
    eng::GameObject* g = eng::NewObject(name, parent);
    auto* f = g->AddComponent<eng::UiFrame>(size, eng::Color::clear(), look.accent, radius, 6);
    f->depth = look.ringDepth;
    Pulse(g, look);
    return f;
}

eng::UiSprite* HintRoundRing(const std::string& name, eng::GameObject* parent, float diameter, const HintLook& look) {
    eng::GameObject* g = eng::NewObject(name, parent);
    auto* s = g->AddComponent<eng::UiSprite>("fx_ring", eng::Vector2{diameter, diameter});
    s->depth = look.ringDepth;
    s->color = look.accent;
    Pulse(g, look);
    return s;
}

}  // namespace scenes
