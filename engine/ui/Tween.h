#pragma once
// Tweens: components that move one property of their own object from `from`
// to `to` over `duration` seconds. The component's enabled flag is its
// running state: an enabled tween plays (a tween left enabled in a scene
// plays from its first frame), a finished Once tween disables itself, and a
// disabled tween stays where it is.
//
// The play position is a factor from 0 (`from`) to 1 (`to`). PlayForward and
// PlayReverse run it towards 1 or 0 from wherever it is; a play that starts
// while the tween is stopped first waits `delay` seconds. ResetToBeginning
// puts it back at 0 (showing `from`) and the direction forward, so "rewind and
// play forward" always runs from `from`. Loop wraps round; PingPong turns at
// both ends; a repeating tween with a duration of 0 holds still.
// With ignoreTimeScale the tween runs on real time and so animates at time
// scale 0 (panels of a paused game).
//
// Position, rotation and scale tweens work on any object; alpha and colour
// tweens act on the object's Panel, else its Widget, else a component that
// implements TweenColorTarget.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TweenTarget.h"
#include "engine/ui/UiCallbacks.h"

namespace eng {

enum class TweenStyle : uint8_t { Once, Loop, PingPong };
enum class TweenEase : uint8_t { Linear, EaseIn, EaseOut, EaseInOut };

class Tweener : public Component {
public:
    // What a frame reads sits together in the line after the component's
    // own, so a kind's fields start in the next one.
    float duration = 1;
    float delay = 0;

private:
    float factor_ = 0;
    float delayLeft_ = 0;
    int direction_ = 1;
    bool started_ = false;

public:
    TweenStyle style = TweenStyle::Once;
    TweenEase method = TweenEase::Linear;
    bool ignoreTimeScale = false;
    // Runs each time a Once play completes (either direction).
    UiCallbacks onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Turns round: forward becomes reverse and back.
    void Toggle() { Play(direction_ < 0); }
    void ResetToBeginning();

    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float f);
    bool playingForward() const { return direction_ > 0; }
    bool isPlaying() const { return enabled(); }
    // Waiting out its delay.
    bool isDelaying() const { return started_ && delayLeft_ > 0; }

    // Shows the property at a factor (eased), without moving the play position.
    void Sample(float factor);
    static float Ease(TweenEase method, float t);

    void Update() override;
    void OnDisable() override { started_ = false; }
    void RemapReferences(const CloneMap& map) override { onFinished.Remap(map); }

protected:
    virtual void Apply(float eased) = 0;

private:
    friend struct TweenerLayout;
    void Begin();
};

// A frame's fields, from duration to ignoreTimeScale, come first after the
// component's own and stay within one half line, in the lines the phase walk
// fetches ahead (see ComponentLayout).
// measured: no gain: 100 tweens' update 1.51 → 1.51 µs with these after the callbacks (medians of 7)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct TweenerLayout {
    static_assert(offsetof(Tweener, duration) == sizeof(Component));
    static_assert(offsetof(Tweener, started_) < offsetof(Tweener, ignoreTimeScale));
    static_assert(offsetof(Tweener, ignoreTimeScale) - offsetof(Tweener, duration) < 32);
};
#pragma GCC diagnostic pop

template <class T>
class TweenBehaviour : public Tweener {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    // Pool takes copy in place: no allocation, and no cached target elsewhere
    // is sent looking again (a target cache copies as empty).
    bool CopyFrom(const Component& src) override { return CopyInPlace(static_cast<T&>(*this), src); }
    // Gives an object a tween of this kind (reusing the one it has) and plays
    // it forward from `from`, which is shown at once even while the delay runs.
    template <class A, class B>
    static T* Begin(GameObject* obj, float duration, A from, B to, float delay = 0) {
        T* t = obj->GetComponent<T>();
        if (!t) t = obj->AddComponent<T>();
        t->from = from;
        t->to = to;
        t->duration = duration;
        t->delay = delay;
        t->ResetToBeginning();
        t->PlayForward();
        return t;
    }
};

class TweenPosition : public TweenBehaviour<TweenPosition> {
public:
    Vector3 from, to;
    bool worldSpace = false;
    Vector3 value() const;
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void Apply(float t) override;
};

// Degrees about the screen axis, interpolated linearly: 0 to 360 is a full turn.
class TweenRotation : public TweenBehaviour<TweenRotation> {
public:
    float from = 0, to = 0;
    float value() const;
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void Apply(float t) override;
};

class TweenScale : public TweenBehaviour<TweenScale> {
public:
    Vector3 from{1, 1, 1}, to{1, 1, 1};
    Vector3 value() const;
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void Apply(float t) override;
};

// What an alpha or colour tween drives on its object (a panel, a widget or a
// colour target), found once instead of by a type search on every frame. A
// copy starts empty and finds its own again (pool restores copy every
// component of an object, so a restored target always comes with an emptied
// cache). While no component was destroyed or replaced since the target was
// last confirmed, it is used without touching its handle or the target itself.
struct TweenTargetCache {
    // What a frame reads first, next to the tween's from and to.
    Component* raw = nullptr;  // comp's target while the cache is good
    int kind = 0;              // 0 not found, 1 panel, 2 widget, 3 colour target
    uint32_t epoch = 0;        // Component::removalEpoch() when last confirmed
    TweenColorTarget* color = nullptr;
    Handle<Component> comp;

    TweenTargetCache() = default;
    TweenTargetCache(const TweenTargetCache&) {}
    TweenTargetCache& operator=(const TweenTargetCache&) {
        Reset();
        return *this;
    }
    void Reset() {
        comp = nullptr;
        raw = nullptr;
        kind = 0;
        color = nullptr;
        epoch = 0;
    }
};

class TweenAlpha : public TweenBehaviour<TweenAlpha> {
public:
    float from = 1, to = 1;
    float value() const;
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void Apply(float t) override;

private:
    mutable TweenTargetCache target_;
};

class TweenColor : public TweenBehaviour<TweenColor> {
public:
    Color from, to;
    Color value() const;
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void Apply(float t) override;

private:
    mutable TweenTargetCache target_;
};

}  // namespace eng
