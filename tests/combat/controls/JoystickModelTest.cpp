/*
 * Drives the joystick model with made-up presses, drags and releases, without any engine or
 * screen. A press sets the base and binds one finger; drags by that finger move the knob and steer
 * until it lifts or the model is released. The last argument of a press or drag is a gate that,
 * when false, makes the model ignore it. The choice between the two control sets is a separate
 * function, tested as a table.
 */
#include "combat/controls/JoystickModel.h"

#include <gtest/gtest.h>

namespace {

using eng::Vector2;

TEST(JoystickModelTest, DeadZoneAndClamp) {
    struct Case {
        const char* name;
        Vector2 firstDrag, secondDrag;  // relative to the press point
        Vector2 input, knob;
    };
    // A drag shorter than 50 moves the knob but leaves the input as it was, and exactly 50 already
    // steers. Longer drags are scaled down to maxLength: (300, 400) has length 500, and times 120
    // / 500 it becomes (72, 96).
    const Case cases[] = {
        {"inside the dead zone keeps zero", {40, 0}, {40, 0}, {0, 0}, {40, 0}},
        {"exactly the dead zone steers", {50, 0}, {50, 0}, {50, 0}, {50, 0}},
        {"dead zone keeps the last direction", {0, 80}, {30, 0}, {0, 80}, {30, 0}},
        {"clamped to maxLength", {0, 300}, {0, 300}, {0, 120}, {0, 120}},
        {"clamped on a diagonal", {300, 400}, {300, 400}, {72, 96}, {72, 96}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JoystickModel j;
        j.maxLength = 120;
        const Vector2 at{500, 300};
        ASSERT_TRUE(j.Down(0, at, true));
        EXPECT_EQ(j.base(), at);
        j.Drag(0, at + c.firstDrag, true);
        // Both drags are measured from the press point, so the second replaces the first and
        // doesn't add to it.
        j.Drag(0, at + c.secondDrag, true);
        EXPECT_NEAR(j.inputVector().x, c.input.x, 1e-3);
        EXPECT_NEAR(j.inputVector().y, c.input.y, 1e-3);
        EXPECT_NEAR(j.knob().x, c.knob.x, 1e-3);
        EXPECT_NEAR(j.knob().y, c.knob.y, 1e-3);
        EXPECT_TRUE(j.isTouching());
    }
}

TEST(JoystickModelTest, ShutGateIgnoresPressAndDrag) {
    JoystickModel j;
    j.maxLength = 120;
    EXPECT_FALSE(j.Down(0, {0, 0}, false));
    EXPECT_FALSE(j.pointerDown());
    ASSERT_TRUE(j.Down(0, {0, 0}, true));
    EXPECT_FALSE(j.Drag(0, {0, 100}, false));
    EXPECT_EQ(j.inputVector(), Vector2{});
}

TEST(JoystickModelTest, SecondFingerNeitherStealsNorReleases) {
    JoystickModel j;
    j.maxLength = 120;
    ASSERT_TRUE(j.Down(1, {100, 100}, true));
    j.Drag(1, {100, 200}, true);
    EXPECT_FALSE(j.Down(2, {400, 100}, true));
    EXPECT_FALSE(j.Drag(2, {500, 100}, true));
    EXPECT_FALSE(j.Up(2));
    EXPECT_TRUE(j.isTouching());
    EXPECT_NEAR(j.Direction().y, 1, 1e-5);
    EXPECT_TRUE(j.Up(1));
    EXPECT_FALSE(j.isTouching());
    EXPECT_EQ(j.inputVector(), Vector2{});
    EXPECT_TRUE(j.Down(2, {400, 100}, true));  // free again for any finger
}

TEST(JoystickModelTest, ReleaseLetsGoUntilTheFingerPressesAgain) {
    JoystickModel j;
    j.maxLength = 120;
    j.Down(0, {0, 0}, true);
    j.Drag(0, {0, 100}, true);
    j.Release();  // death or level-up
    // After a release no finger is bound, so a drag by the finger still on the screen is refused,
    // and its later lift reports false too.
    EXPECT_FALSE(j.Drag(0, {0, 110}, true));
    EXPECT_FALSE(j.isTouching());
    EXPECT_FALSE(j.Up(0));
}

TEST(JoystickModelTest, ControlSetFromSettingAndRemoteSide) {
    struct Case {
        int changed, saved, remote, expected;
    };
    // Until the player has changed the setting, the saved value is ignored and any remote value
    // other than 0, even 7 or -1, picks set 1. Once changed, the saved value wins.
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 7, 1}, {0, 0, -1, 1},
        {1, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 0, 1}, {1, 1, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseControlSet(c.changed, c.saved, c.remote), c.expected)
            << c.changed << " " << c.saved << " " << c.remote;
}

}  // namespace
