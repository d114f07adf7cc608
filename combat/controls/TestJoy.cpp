/*
 * Feeds UI pointer events to the joystick model and shows the outcome on the base and knob
 * widgets. Press, drag and release change the model first; Sync then copies its direction and
 * flags into the public fields, so those fields are only as fresh as the last Sync. A press moves
 * the base under the finger and turns auto-aim off, and PointerUp undoes both. Update reads the
 * copied pointerDown flag to raise the hold events.
 */
#include "combat/controls/TestJoy.h"

#include "engine/core/World.h"
#include "engine/ui/UiScreen.h"

namespace {
eng::Vector3 Flat(eng::Vector2 v) { return {v.x, v.y, 0}; }
}  // namespace

void TestJoy::Awake() {
    if (bgJoy) {
        baseBgPos = {bgJoy->transform().localPosition.x, bgJoy->transform().localPosition.y};
        // A base 200 wide gives the stick a reach of 80. This has to come before the model takes
        // maxLength below; without a widget the preset length stands.
        if (auto* w = bgJoy->GetComponent<eng::Widget>()) maxLength = w->width() / 2.5f;
    }
    allowHandle = true;
    model_.maxLength = maxLength;
    model_.deadZone = deadZone;
}

void TestJoy::RemapReferences(const eng::CloneMap& map) {
    bgJoy.Remap(map);
    handle.Remap(map);
    thisImage.Remap(map);
    OnPointerDownEvent.Remap(map);
    OnTutorialEvent.Remap(map);
}

bool TestJoy::Gate() const { return allowHandle && ControlsOpen(); }

void TestJoy::OnUiPress(const eng::UiPointer& p) {
    SetAutoAim(false);
    if (!Gate() || !model_.Down(p.finger, p.position, true)) return;
    if (bgJoy && thisImage) {
        // The ring is drawn whole on screen; the stick reads the finger from where it went down.
        float radius = 0;
        if (auto* w = bgJoy->GetComponent<eng::Widget>()) radius = w->width() * 0.5f * eng::PlacementOf(bgJoy.Get()).scale.x;
        const eng::Vector2 at = ClampedBase(p.position, eng::UiScreen::CurrentVisibleSize(), radius);
        bgJoy->transform().SetLocalPosition(Flat(thisImage->CanvasToLocal(at)));
    }
    choosePos = p.position;
    Sync();
}

void TestJoy::OnUiDrag(const eng::UiPointer& p) {
    if (model_.Drag(p.finger, p.position, Gate())) Sync();
}

void TestJoy::OnUiRelease(const eng::UiPointer& p, bool /*inside*/) {
    // Another finger lifting must not drop a stick that is still held.
    if (model_.finger() == p.finger) PointerUp();
}

void TestJoy::OnUiCancel() {
    if (model_.pointerDown()) PointerUp();
}

void TestJoy::PointerUp() {
    SetAutoAim(true);
    model_.Release();
    if (bgJoy) bgJoy->transform().SetLocalPosition(Flat(baseBgPos));
    Sync();
}

void TestJoy::Sync() {
    inputVector = model_.inputVector();
    isTouching = model_.isTouching();
    pointerDown = model_.pointerDown();
    if (handle) handle->transform().SetLocalPosition(Flat(model_.knob()));
}

void TestJoy::Update() {
    if (!pointerDown) return;
    OnPointerDownEvent.Invoke();
    if (!tutorialActiveSkillButton) {
        // Held time adds up over separate presses, as releasing doesn't reset it: two holds of 1.5
        // seconds raise the tutorial event, and the flag keeps it to one.
        timeCount += eng::Time::deltaTime();
        if (timeCount >= 3.0f) {
            tutorialActiveSkillButton = true;
            OnTutorialEvent.Invoke();
        }
    }
}
