/*
 * Advances a play factor each frame, eases it and passes it to the kind's Apply, which writes the
 * interpolated value to the transform or to a target found on the object. Play and Update both arm
 * the delay through Begin, guarded by started_, so it is waited out once per run. Alpha and colour
 * tweens first call Resolve, whose returned kind decides how the cached pointer is cast.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace eng {

float Tweener::Ease(TweenEase method, float t) {
    // Clamping keeps eased results within 0 to 1. At 0.5, EaseIn gives about 0.29 and EaseOut
    // about 0.71.
    t = Mathf::Clamp01(t);
    switch (method) {
        case TweenEase::Linear: return t;
        case TweenEase::EaseIn: return 1.0f - std::cos(t * kPi * 0.5f);
        case TweenEase::EaseOut: return std::sin(t * kPi * 0.5f);
        case TweenEase::EaseInOut: return 0.5f - 0.5f * std::cos(t * kPi);
    }
    return t;
}

void Tweener::Sample(float factor) { Apply(Ease(method, factor)); }

void Tweener::SetTweenFactor(float f) {
    factor_ = Mathf::Clamp01(f);
    Sample(factor_);
}

void Tweener::Begin() {
    started_ = true;
    delayLeft_ = delay;
}

void Tweener::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    if (!enabled()) SetEnabled(true);
    // A tween already under way only changes direction; its delay is not armed again. Without a
    // delay the current factor shows at once rather than on the next Update.
    if (!started_) {
        Begin();
        if (delayLeft_ <= 0) Sample(factor_);
    }
}

// Leaves the enabled flag alone, so a running tween carries on from 0, and waits its delay again
// because started_ is cleared.
void Tweener::ResetToBeginning() {
    started_ = false;
    direction_ = 1;
    factor_ = 0;
    Sample(factor_);
}

void Tweener::Update() {
    World* w = World::Current();
    float dt = ignoreTimeScale ? w->unscaledDeltaTime() : w->deltaTime();
    // Covers a tween that was enabled without going through Play.
    if (!started_) Begin();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // With 0.010 s of delay left and a 0.016 s frame, delayLeft_ becomes -0.006, so 0.006 s
        // goes into the play.
        dt = -delayLeft_;  // the part of the frame after the delay ran out
        delayLeft_ = 0;
    }
    const bool once = style == TweenStyle::Once;
    if (duration <= 0) {
        // A Once tween jumps to its end; a repeating one holds still.
        if (once) factor_ = direction_ > 0 ? 1.0f : 0.0f;
    } else {
        factor_ += direction_ * dt / duration;
        if (style == TweenStyle::Loop) {
            // 1.25 wraps to 0.25, and -0.25 to 0.75 because its floor is -1; exactly 1 stays.
            if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
        } else if (style == TweenStyle::PingPong) {
            // Bounce off the ends, as many times as the step demands.
            for (int i = 0; i < 64 && (factor_ > 1 || factor_ < 0); ++i) {
                // 1.25 becomes 0.75 running backwards; -0.25 becomes 0.25 running forwards.
                factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
                direction_ = -direction_;
            }
            // Catches a step so large that 64 bounces did not bring it into range.
            factor_ = Mathf::Clamp01(factor_);
        }
    }
    // The direction is part of the test, so a reverse play starting at 1 does not count as
    // finished.
    if (once && ((direction_ > 0 && factor_ >= 1) || (direction_ < 0 && factor_ <= 0))) {
        factor_ = direction_ > 0 ? 1.0f : 0.0f;
        Sample(factor_);
        SetEnabled(false);
        // Last: a handler may play this tween again or destroy its object.
        onFinished.Invoke();
        return;
    }
    Sample(factor_);
}

// ---- kinds

Vector3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition;
}

void TweenPosition::Apply(float t) {
    Vector3 v{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
    if (worldSpace) transform().SetPosition(v);
    else transform().localPosition = v;
}

float TweenRotation::value() const { return transform().localRotation; }
// Takes no shortest way round: 350 to 10 turns back through 340 degrees.
void TweenRotation::Apply(float t) { transform().localRotation = from + (to - from) * t; }

Vector3 TweenScale::value() const { return transform().localScale; }
void TweenScale::Apply(float t) {
    transform().localScale = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                              from.z + (to.z - from.z) * t};
}

namespace {
// The cached target while it is alive and on this object; else searched again
// in the order the tweens have always read them (panels only for alpha).
[[gnu::noinline]] int ResolveAgain(const Tweener* self, TweenTargetCache& c, bool panels) {
    const uint32_t epoch = Component::removalEpoch();
    const GameObject* g = self->gameObject();
    Component* have = c.comp.Get();
    // The epoch moves on for any component's removal, so a target that survived is only stamped
    // again, not searched for.
    if (c.kind != 0 && have && have->gameObject() == g) {
        c.epoch = epoch;
        return c.kind;
    }
    // Emptied before the search, so finding nothing leaves kind at 0 and the next call searches
    // again.
    c.Reset();
    if (panels)
        if (auto* p = g->GetComponent<Panel>()) {
            c.comp = p;
            c.raw = p;
            c.epoch = epoch;
            return c.kind = 1;
        }
    if (auto* w = g->GetComponent<Widget>()) {
        c.comp = w;
        c.raw = w;
        c.epoch = epoch;
        return c.kind = 2;
    }
    for (auto& comp : g->components())
        if (!comp->destroyed())
            if (auto* t = dynamic_cast<TweenColorTarget*>(comp.get())) {
                c.comp = comp.get();
                c.raw = comp.get();
                // The interface pointer from the cast is kept separately, since raw only holds the
                // Component pointer.
                c.color = t;
                c.epoch = epoch;
                return c.kind = 3;
            }
    return 0;
}

// A cache confirmed since the last component destruction, held by a tween
// whose object still stands, is taken as it is: every frame of a playing
// tween, so the search stays out of line.
int Resolve(const Tweener* self, TweenTargetCache& c, bool panels) {
    // Kind 0 never passes here, so a tween without a target searches on every call.
    if (c.kind != 0 && c.epoch == Component::removalEpoch() && !self->destroyed()) return c.kind;
    return ResolveAgain(self, c, panels);
}
}  // namespace

float TweenAlpha::value() const {
    switch (Resolve(this, target_, true)) {
        case 1: return static_cast<Panel*>(target_.raw)->alpha;
        case 2: return static_cast<Widget*>(target_.raw)->color.a;
        case 3: return target_.color->GetTweenColor().a;
        default: return 1;
    }
}

void TweenAlpha::Apply(float t) {
    float a = from + (to - from) * t;
    switch (Resolve(this, target_, true)) {
        case 1: static_cast<Panel*>(target_.raw)->alpha = a; break;
        case 2: static_cast<Widget*>(target_.raw)->color.a = a; break;
        // Reads the colour back first, so only its alpha changes.
        case 3: target_.color->SetTweenColor(target_.color->GetTweenColor().WithAlpha(a)); break;
        default: break;
    }
}

// Panels are left out of this search, so kind 1 cannot come up; with no target the value is white.
Color TweenColor::value() const {
    switch (Resolve(this, target_, false)) {
        case 2: return static_cast<Widget*>(target_.raw)->color;
        case 3: return target_.color->GetTweenColor();
        default: return Color::white();
    }
}

void TweenColor::Apply(float t) {
    Color c{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
    switch (Resolve(this, target_, false)) {
        case 2: static_cast<Widget*>(target_.raw)->color = c; break;
        case 3: target_.color->SetTweenColor(c); break;
        default: break;
    }
}

}  // namespace eng
