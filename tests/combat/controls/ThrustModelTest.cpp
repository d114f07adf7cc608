/*
 * Checks the ship's thrust model, which gains speed while thrust is held and loses it while
 * coasting, and the damage that grows with speed. Step takes the frame time, whether thrust is
 * held, whether the run is paused and whether the joystick is on.
 */
#include "combat/controls/ThrustModel.h"

#include <gtest/gtest.h>

namespace {

// From rest the thrust speed reaches 17 after 1 s, and after release it falls
// to 0 in 3.4 s, at any frame rate.
TEST(ThrustModelTest, ThrustAndCoastAtAnyFrameRate) {
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        ThrustModel m;
        const float dt = 1.0f / fps;
        float t = 0;
        while (m.moveSpeed < m.basicMoveSpeed) {
            ThrustStep s = m.Step(dt, true, false, true);
            EXPECT_TRUE(s.thrusting);
            EXPECT_FLOAT_EQ(s.force, m.moveSpeed);
            t += dt;
        }
        // Time advances in whole frames, so the result may be off by one frame, such as 1/30 s at
        // 30 fps.
        EXPECT_NEAR(t, 1.0f, dt + 1e-4f);
        t = 0;
        bool stopped = false;
        while (!stopped) {
            stopped = m.Step(dt, false, false, true).stop;
            t += dt;
        }
        // 17 / 3.4 is a loss of 5 per second.
        EXPECT_NEAR(t, 3.4f, dt + 1e-3f);
        EXPECT_TRUE(m.Step(dt, false, false, true).stop);  // stays stopped
        EXPECT_FLOAT_EQ(m.moveSpeed, 0);
    }
}

TEST(ThrustModelTest, PauseStopsThrustNotCoasting) {
    ThrustModel m;
    m.moveSpeed = 10;
    EXPECT_FALSE(m.Step(0.1f, true, true, true).thrusting);
    EXPECT_FLOAT_EQ(m.moveSpeed, 10);
    m.Step(0.1f, false, true, true);
    // Coasting goes on under pause: 10 - 5 * 0.1 = 9.5.
    EXPECT_FLOAT_EQ(m.moveSpeed, 9.5f);
    ThrustStep dash = m.Step(0.1f, true, false, false);  // joystick off during a dash
    EXPECT_FALSE(dash.thrusting || dash.coasting || dash.stop);
    EXPECT_FLOAT_EQ(m.moveSpeed, 9.5f);
}

TEST(ThrustModelTest, SpeedDamageDoublesInASecondAtFullThrust) {
    float dmg = 100;
    // 600 frames are ten seconds, long enough to show that the damage stops at the upper limit of
    // 200 and, on the way back, at 100.
    for (int i = 0; i < 600; ++i) dmg = SpeedDamage(dmg, 100, 200, 17, 17, 1.0f / 60, true);
    EXPECT_FLOAT_EQ(dmg, 200);
    for (int i = 0; i < 600; ++i) dmg = SpeedDamage(dmg, 100, 200, 17, 17, 1.0f / 60, false);
    EXPECT_FLOAT_EQ(dmg, 100);
}

}  // namespace
