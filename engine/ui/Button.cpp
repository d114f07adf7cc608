/*
 * Turns pointer events into a pressed flag, a tint and a click, and animates an object's scale
 * from that flag. The handlers change pressed_ first and call UpdateTint() second, so the colour
 * is worked out from the new state. ButtonScale is not notified: it polls pressed() in each
 * Update() of its own.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

Widget* Button::TintWidget() const {
    if (Widget* w = tintTarget.Get()) return w;
    return gameObject() ? gameObject()->GetComponent<Widget>() : nullptr;
}

void Button::UpdateTint() {
    if (Widget* w = TintWidget())
        w->color = !interactable_ ? disabledColor : (pressed_ ? pressedColor : defaultColor);
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Dropping the press here means a release that arrives later runs no click.
    if (!on) pressed_ = false;
    UpdateTint();
}

void Button::OnDisable() {
    if (pressed_) {
        pressed_ = false;
        UpdateTint();
    }
}

void Button::OnUiPress(const UiPointer&) {
    pressed_ = true;
    UpdateTint();
}

void Button::OnUiRelease(const UiPointer&, bool inside) {
    bool was = pressed_;
    pressed_ = false;
    UpdateTint();
    // A handler may destroy this button; nothing of it is touched afterwards.
    if (was && inside && interactable_) onClick.Invoke();
}

void Button::OnUiCancel() {
    pressed_ = false;
    UpdateTint();
}

GameObject* ButtonScale::TargetObject() const {
    if (GameObject* g = target.Get()) return g;
    return gameObject();
}

void ButtonScale::Update() {
    GameObject* obj = TargetObject();
    if (!button_.button) button_.button = GetComponent<Button>();
    Button* button = button_.button.Get();
    if (!obj || !button) return;
    bool held = button->pressed();
    // A new press during the shrink keeps the old base_; taking the half-grown scale as the base
    // would enlarge the object with each quick tap.
    if (held != held_) {
        // A press starts from whatever scale the object has now (a tween may have set it).
        if (held && !animating_) base_ = obj->transform().localScale;
        held_ = held;
        animating_ = true;
    }
    if (!animating_) return;
    // With a duration of 0.1 and a frame of 0.02 s, t_ moves by 0.2, so the full change takes five
    // frames; a duration of 0 jumps there in one.
    float step = duration > 0 ? World::Current()->unscaledDeltaTime() / duration : 1.0f;
    t_ = Mathf::MoveTowards(t_, held_ ? 1.0f : 0.0f, step);
    Vector3 s{base_.x * Mathf::Lerp(1, pressedScale.x, t_), base_.y * Mathf::Lerp(1, pressedScale.y, t_),
              base_.z * Mathf::Lerp(1, pressedScale.z, t_)};
    obj->transform().localScale = s;
    // Stays true for the whole hold, so OnDisable() knows that base_ is current and must be
    // restored.
    if (!held_ && t_ <= 0) animating_ = false;
}

void ButtonScale::OnDisable() {
    if (animating_)
        if (GameObject* obj = TargetObject()) obj->transform().localScale = base_;
    animating_ = held_ = false;
    t_ = 0;
}

}  // namespace eng
