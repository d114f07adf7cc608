#pragma once
// The floating joystick on its touch area: pointer events from the UI go to
// JoystickModel, and the base and knob widgets follow it. The mouse and every
// touch finger reach it alike; the finger that pressed owns it until it lifts.
#include "combat/controls/JoystickModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiCallbacks.h"
#include "engine/ui/Widget.h"

class TestJoy : public eng::Behaviour<TestJoy>, public eng::PointerTarget {
public:
    eng::Handle<eng::GameObject> bgJoy;   // the base
    eng::Handle<eng::GameObject> handle;  // the knob, a child of the base
    eng::Handle<eng::Widget> thisImage;   // the touch area
    float maxLength = 0;
    float deadZone = 50;
    eng::Vector2 inputVector;
    bool isTouching = false;
    bool allowHandle = true;
    bool pointerDown = false;
    bool tutorial = false;
    bool tutorialActiveSkillButton = false;
    float timeCount = 0;
    eng::Vector2 baseBgPos;
    eng::Vector2 choosePos;
    eng::UiCallbacks OnPointerDownEvent;
    eng::UiCallbacks OnTutorialEvent;

    void Awake() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void OnUiPress(const eng::UiPointer& p) override;
    void OnUiDrag(const eng::UiPointer& p) override;
    void OnUiRelease(const eng::UiPointer& p, bool inside) override;
    void OnUiCancel() override;

    // Lets go of the stick: auto-aim back on, no direction, widgets back home.
    void PointerUp();
    eng::Vector2 GetInputDirection() const { return inputVector.Normalized(); }
    const JoystickModel& model() const { return model_; }
    // The run's input gate of the touch controls (allowMoveControl).
    static bool ControlsOpen();

private:
    bool Gate() const;
    static void SetAutoAim(bool on);
    void Sync();
    JoystickModel model_;
};
