/*
 * Checks the number helpers against worked values: the bounds and repeatability of seeded random
 * ranges, angles that turn the short way, rounding and damping.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace eng;

TEST(Random, RangeRules) {
    Random::InitState(7);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = Random::Range(2.0f, -1.0f);  // tolerant of a > b
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        // The upper bound is excluded, so 0 and 2 are the extremes of Range(0, 3), and both must
        // turn up.
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    Random::InitState(42);
    int a = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST(Math, AngleHelpers) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // Half of the short +20 turn is added to 350; the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 90, 2.0f), 90);  // fraction clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_NEAR(Mathf::HeadingOf({0, 1}), 0, 1e-5);
    // Heading 0 points up and grows counter-clockwise, so left is 90.
    EXPECT_NEAR(Mathf::HeadingOf({-1, 0}), 90, 1e-5);
    Vector2 d = Mathf::DirectionOf(90);
    EXPECT_NEAR(d.x, -1, 1e-5);
    EXPECT_NEAR(d.y, 0, 1e-5);
}

TEST(Math, RoundsHalfToEvenAndSmoothDampSettles) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    float v = 0, x = 0;
    // The velocity v is carried between calls, hence its reset before the second run.
    for (int i = 0; i < 600; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.0f, 1.0f / 60);  // no division by zero
    EXPECT_NEAR(x, 10, 1e-3);
    x = 0;
    v = 0;
    for (int i = 0; i < 600; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
    EXPECT_NEAR(x, 10, 1e-2);
}
