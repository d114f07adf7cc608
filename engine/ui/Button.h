#pragma once
// A button on a widget's object: a press that is released over the widget
// runs the click handlers. A button that is not interactable (the game's
// "disabled" menu buttons) ignores presses, so a tap falls to whatever lies
// under it, and tints its target widget with the disabled colour. Disabling
// the component itself also stops presses but leaves the tint alone.
#include "engine/core/Handle.h"
#include "engine/ui/UiCallbacks.h"
#include "engine/ui/Widget.h"

namespace eng {

class Button : public Behaviour<Button>, public PointerTarget {
public:
    static constexpr Color kNormalTint = Color::Bytes(255, 255, 255, 255);
    static constexpr Color kDisabledTint = Color::Bytes(128, 128, 128, 255);

    UiCallbacks onClick;
    Color defaultColor = kNormalTint;
    Color pressedColor = kNormalTint;
    Color disabledColor = kDisabledTint;
    // The widget that is tinted; empty: the widget on the button's object.
    Handle<Widget> tintTarget;

    // Whether it takes presses; changing it applies the tint at once.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool pressed() const { return pressed_; }

    // Runs the click handlers as a tap would.
    void Click() { onClick.Invoke(); }

    Widget* TintWidget() const;
    void UpdateTint();

    void Awake() override { UpdateTint(); }
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override {
        onClick.Remap(map);
        tintTarget.Remap(map);
    }

    bool AcceptsPointer() const override { return interactable_; }
    void OnUiPress(const UiPointer& p) override;
    void OnUiRelease(const UiPointer& p, bool inside) override;
    void OnUiCancel() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

// The press-scale effect: while the button on its object is held down, the
// target grows to `pressedScale` times its size, and shrinks back on release.
// Runs on real time, so it works in a paused game.
class ButtonScale : public Behaviour<ButtonScale> {
public:
    Vector3 pressedScale{1.1f, 1.1f, 1.0f};
    float duration = 0.1f;
    Handle<GameObject> target;  // empty: the button's own object

    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override { target.Remap(map); }

private:
    GameObject* TargetObject() const;
    // The button beside it, found once; a copy looks for its own.
    struct ButtonRef {
        Handle<Button> button;
        ButtonRef() = default;
        ButtonRef(const ButtonRef&) {}
        ButtonRef& operator=(const ButtonRef&) { return *this; }
    } button_;
    bool held_ = false;
    bool animating_ = false;
    Vector3 base_{1, 1, 1};
    float t_ = 0;  // 0 at rest, 1 fully pressed
};

}  // namespace eng
