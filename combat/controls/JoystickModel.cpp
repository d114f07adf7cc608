/*
 * Turns one finger's press, moves and lift into a knob offset and a steering vector. A press fixes
 * the base, and later positions are read relative to it until Release clears the state.
 */
#include "combat/controls/JoystickModel.h"

#include <algorithm>

bool JoystickModel::Down(int finger, eng::Vector2 pos, bool gateOpen) {
    if (!gateOpen || (finger_ != kNoFinger && finger_ != finger)) return false;
    finger_ = finger;
    choosePos_ = pos;
    knob_ = {};
    Drag(finger, pos, gateOpen);
    return true;
}

bool JoystickModel::Drag(int finger, eng::Vector2 pos, bool gateOpen) {
    if (!gateOpen || finger != finger_ || finger_ == kNoFinger) return false;
    isTouching_ = true;
    eng::Vector2 offset = pos - choosePos_;
    const float len = offset.Magnitude();
    // Shortens the offset but keeps its direction: (300, 400) has length 500, so a maxLength of
    // 100 makes it (60, 80).
    if (len > maxLength && len > 0) offset = offset * (maxLength / len);
    // The knob follows even inside the dead zone, while inputVector_ keeps its last value there.
    knob_ = offset;
    // A base too small for the dead zone would never steer.
    if (offset.Magnitude() >= std::min(deadZone, maxLength)) inputVector_ = offset;
    return true;
}

bool JoystickModel::Up(int finger) {
    if (finger_ == kNoFinger || finger != finger_) return false;
    Release();
    return true;
}

void JoystickModel::Release() {
    finger_ = kNoFinger;
    isTouching_ = false;
    inputVector_ = {};
    knob_ = {};
}

int ChooseControlSet(int playerChangeSetting, int playerControlId, int remoteSide) {
    const int side = playerChangeSetting != 0 ? playerControlId : remoteSide;
    return side != 0 ? 1 : 0;
}

eng::Vector2 ClampedBase(eng::Vector2 touch, eng::Vector2 visible, float radius) {
    // The floor of zero keeps the clamp's bounds in order when the screen is smaller than the
    // ring, and centres the base. A width of 1000 with radius 100 allows -400 to 400.
    const float hx = std::max(0.0f, visible.x * 0.5f - radius), hy = std::max(0.0f, visible.y * 0.5f - radius);
    return {std::clamp(touch.x, -hx, hx), std::clamp(touch.y, -hy, hy)};
}
