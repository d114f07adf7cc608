#pragma once
// The floating joystick without widgets: the base jumps to where the finger
// goes down, the knob follows the finger up to `maxLength` from it, and the
// direction changes only once the knob is `deadZone` or more from the centre.
// One finger owns the stick from its press to its release; other fingers are
// ignored, so a second touch (the skill button's) never moves it.
#include "engine/core/Math.h"

class JoystickModel {
public:
    static constexpr int kNoFinger = -1;

    float maxLength = 100;  // base width / 2.5
    float deadZone = 50;

    // A press; false when the gate is shut or another finger holds the stick.
    bool Down(int finger, eng::Vector2 pos, bool gateOpen);
    // A move of the holding finger; false for any other finger or a shut gate.
    bool Drag(int finger, eng::Vector2 pos, bool gateOpen);
    // The holding finger lifts; false for any other finger.
    bool Up(int finger);
    // Lets go whatever holds it (death, level-up).
    void Release();

    bool isTouching() const { return isTouching_; }
    bool pointerDown() const { return finger_ != kNoFinger; }
    int finger() const { return finger_; }
    eng::Vector2 inputVector() const { return inputVector_; }
    eng::Vector2 Direction() const { return inputVector_.Normalized(); }
    eng::Vector2 base() const { return choosePos_; }
    eng::Vector2 knob() const { return knob_; }  // offset from the base

private:
    int finger_ = kNoFinger;
    bool isTouching_ = false;
    eng::Vector2 choosePos_;
    eng::Vector2 knob_;
    eng::Vector2 inputVector_;
};

// Where the base is drawn for a press at `touch` (canvas space, centre
// origin): moved in from the screen's edges so the whole ring of `radius`
// stays on a screen `visible` wide and tall. The stick itself still reads the
// finger from where it went down.
eng::Vector2 ClampedBase(eng::Vector2 touch, eng::Vector2 visible, float radius);

// Which control set is used: the player's saved side once they chose one,
// otherwise the remote default (0 left-hand, anything else right-hand).
int ChooseControlSet(int playerChangeSetting, int playerControlId, int remoteSide);
