#pragma once
// Floating numbers over the run: damage, heals and special hits, styled by
// kind (DamageNumberStyle), rising and fading over `duration`. Each number is
// a copy of `sampleLabel` as the template describes it (its label's text,
// size, weight and depth, its position and alpha tweens' easing and fade),
// held as a row of this widget and drawn by it: hits come by the thousand in
// a blast chain, and a copy as an object of its own (transform, label and two
// tweens to take from a pool, start, animate and return) cost the frame more
// than everything else it drew.
#include <cstdint>
#include <string>
#include <vector>

#include "combat/hud/DamageNumberStyle.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

class ShowDamage : public eng::UiBehaviour<ShowDamage> {
public:
    static inline eng::Handle<ShowDamage> Instance;

    ShowDamage() { size = {0, 0}; }

    // A template with a Label, a TweenPosition and a TweenAlpha.
    eng::Handle<eng::GameObject> sampleLabel;
    eng::Vector2 moveAmount{60, 90};  // horizontal spread and rise, reference pixels
    float duration = 1.0f;
    eng::Handle<eng::Camera> gameMainCamera;
    int manualWidth = 1920;
    int manualHeight = 1080;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void DrawTo(eng::UiCanvas& canvas, const eng::UiRect& rect, float rotation, float alpha,
                eng::Vector2 scale) override;

    // A loss's number over the world position, styled by its kind.
    void OnTakeDamage(Damage loss, eng::Vector3 worldPosition);
    // A heal's number over the world position.
    void OnHeal(float amount, eng::Vector3 worldPosition);
    void Show(int damage, eng::Vector2 position, const hud::HitKind& kind);

    // Numbers still up.
    size_t liveNumbers() const { return live_.size() - head_; }
    // A number as it shows now, oldest first: its text, size and colour, and
    // where it is under this object.
    struct Shown {
        std::string text;
        float fontSize = 0;
        eng::Color color;
        eng::Vector2 position;
    };
    Shown NumberAt(size_t i) const;

private:
    // How the template's tweens move and fade a copy.
    struct Motion {
        bool moves = false;
        eng::TweenEase moveEase = eng::TweenEase::Linear;
        bool fades = false;
        float fadeFrom = 1, fadeTo = 1;
        eng::TweenEase fadeEase = eng::TweenEase::Linear;
    };
    // The template's look: its label's text is read in place.
    struct Look {
        const std::string* text = nullptr;
        float fontSize = 36;
        bool bold = false;
        eng::TextAlign alignment = eng::TextAlign::Center;
        Motion motion;
    };
    struct Number {
        std::string text;
        eng::Vector2 from, to;
        double shownAt = 0, until = 0;
        float half = 0;  // the tweens' time
        float fontSize = 0;
        bool bold = false;
        eng::TextAlign alignment = eng::TextAlign::Center;
        eng::Color color;
        Motion motion;
        eng::TextMeasure measured;
    };
    bool ReadLook(const eng::GameObject* tmpl, Look& look);
    // The look of the template, read again in each frame and for another
    // template (a blast chain shows hundreds of numbers in one frame); null
    // when it has no label.
    const Look* LookOf(const eng::GameObject* tmpl);
    void ShowAt(float amount, eng::Vector3 worldPosition, const hud::HitKind& kind);
    // Where a number is and its colour at a time, as its tweens would have it.
    static eng::Vector2 PositionAt(const Number& n, double now);
    static eng::Color ColorAt(const Number& n, double now);
    // Oldest first from head_. Numbers shown with one duration end in the
    // order they came, so a frame looks only at the front; a changed duration
    // makes the list unordered until it empties, and then every number is looked at.
    Look look_;
    bool lookRead_ = false;  // a label was found when look_ was read
    const eng::GameObject* lookOf_ = nullptr;  // the template look_ was read from
    uint64_t lookFrame_ = 0;  // and the frame; 0: never read
    std::vector<Number> live_;
    size_t head_ = 0;
    bool ordered_ = true;
};
