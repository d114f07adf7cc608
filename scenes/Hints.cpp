/*
 * Builds the moving pieces of an on-screen hint from a HintLook, which carries the sizes, colours,
 * depths and timings. A caller takes one of the two looks and passes the same one to each builder,
 * so hand, caption and ring match. The builders keep no state: each adds new objects under the
 * parent it is given and returns the piece for the caller to place or hide. Both ring builders
 * finish in Pulse, which picks the motion from the look.
 */
#include "scenes/Hints.h"

#include "art/Palette.h"
#include "engine/render/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

namespace scenes {

// The pill's width of 0 makes HintCaption fit it to the words. Its radius of 39 is half the height
// of 78, which gives fully round ends. Change the two together.
HintLook TutorialHintLook() {
    return {.hand = 120,
            .bob = 26,
            .bobSeconds = 0.45f,
            .wordsSize = 44,
            .words = art::Palette::kText,
            .accent = art::Palette::kStar,
            .pillFill = art::Palette::kSpaceDeep.WithAlpha(0.88f),
            .pill = {0, 78},
            .pillRadius = 39,
            .pillRim = 3,
            .pulseAlpha = false,
            // Above the widgets it points at.
            .ringDepth = 30,
            .handDepth = 31,
            .pillDepth = 32,
            .wordsDepth = 33};
}

// Ring and pill share depth 12, and hand and words share 13, so depth alone does not order the two
// in a pair. The tutorial look gives each piece its own.
HintLook MenuHintLook() {
    return {.hand = 110,
            .bob = 30,
            .bobSeconds = 0.5f,
            .wordsSize = 32,
            .words = eng::Color::Hex(0xFFE9A8),
            .accent = eng::Color::Hex(0xFFE9A8),
            .pillFill = eng::Color::Hex(0x0B1030, 0.92f),
            .pill = {400, 64},
            .pillRadius = 20,
            .pillRim = 2,
            // Only the frame pulses: a widget's alpha carries to the widgets below it.
            .pulseAlpha = true,
            // Above the hangar page's popup.
            .ringDepth = 12,
            .handDepth = 13,
            .pillDepth = 12,
            .wordsDepth = 13};
}

// Two objects split the work: the outer one holds the place and the turn, the inner one only bobs
// along its own y axis. The tap therefore follows the angle, and the tween never overwrites the
// tip.
eng::GameObject* HintHand(eng::GameObject* hint, eng::Vector2 tip, float angle, const HintLook& look) {
    eng::GameObject* turn = eng::NewObject("Hand", hint);
    turn->transform().localPosition = {tip.x, tip.y, 0};
    turn->transform().localRotation = angle;
    eng::GameObject* hand = eng::NewObject("Sprite", turn);
    const float rest = -look.hand * 0.5f;  // the fingertip at the turn's origin
    hand->AddComponent<eng::UiSprite>("hint_hand", eng::Vector2{look.hand, look.hand})->depth = look.handDepth;
    // With a hand of 120 and a bob of 26, rest is -60, so the sprite's centre runs from -86 up to
    // -60 and its top edge just reaches the tip.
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
    // A pill fitted to the words is measured in the font they are drawn in: a
    // width guessed from the letter count let long captions run over the rim.
    const float width = look.pill.x > 0 ? look.pill.x : eng::Text::Measure(words, static_cast<int>(look.wordsSize), true).x + 70.0f;
    text->AddComponent<eng::UiFrame>(eng::Vector2{width, look.pill.y}, look.pillFill, look.accent, look.pillRadius,
                                     look.pillRim)
        ->depth = look.pillDepth;
    auto* label = eng::NewObject("Label", text)->AddComponent<eng::Label>(words, look.wordsSize);
    // Must stay bold: the fitted width above is measured in bold, with 70 added for 35 of padding
    // on each side.
    label->bold = true;
    label->color = look.words;
    label->depth = look.wordsDepth;
    return text;
}

namespace {
// Gives a ring one of two endless motions, never both. The scale runs from 0.94 to 1.06, so a ring
// 200 wide swings between 188 and 212, and whatever hangs under it swells too.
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
    // The clear fill keeps the control inside the ring visible; only the rim, 6 wide, is drawn.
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
