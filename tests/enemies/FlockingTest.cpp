#include <gtest/gtest.h>

#include "enemies/Flocking.h"

TEST(Flocking, PushesOnlyWithinTheMinimumDistance) {
    using flocking::SeparationForce;
    // Exactly at the distance pushes, with force x d, straight away.
    eng::Vector2 f = SeparationForce({2, 0}, {0, 0}, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(f.x, 6.0f);
    EXPECT_FLOAT_EQ(f.y, 0.0f);
    // A hair beyond does not.
    eng::Vector2 g = SeparationForce({2.001f, 0}, {0, 0}, 2.0f, 3.0f);
    EXPECT_EQ(g.x, 0.0f);
    // Coinciding enemies get nothing.
    eng::Vector2 h = SeparationForce({1, 1}, {1, 1}, 2.0f, 3.0f);
    EXPECT_EQ(h.SqrMagnitude(), 0.0f);
}
