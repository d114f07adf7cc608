/*
 * Checks the pull that one object exerts on a ship at the origin: its direction for threats and
 * pickups, its absence out of reach, and its growth as a threat comes nearer.
 */
#include "autoplay/SteerTask.h"

#include <gtest/gtest.h>

namespace {

using eng::Vector2;

TEST(SteerPullTest, AwayFromThreatsTowardsPickupsNothingOutOfReach) {
    struct Case {
        const char* name;
        Vector2 at;
        float reach;
        bool repel;
        Vector2 direction;  // zero: no pull
    };
    const Case cases[] = {
        {"bullet to the right pushes left", {2, 0}, 4.5f, true, {-1, 0}},
        {"body above pushes down", {0, 3}, 6, true, {0, -1}},
        {"star to the left pulls left", {-10, 0}, 30, false, {-1, 0}},
        {"beyond reach", {0, 7}, 6, true, {0, 0}},
        {"on top of the ship", {0, 0}, 6, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the ship at the origin, the object's position is also its offset: a bullet at (2,
        // 0) lies within reach 4.5 and must give direction (-1, 0).
        const Vector2 pull = autoplay::SteerPull({0, 0}, c.at, c.reach, 1, c.repel);
        // A zero pull has no direction to normalise, so it is compared as a whole vector.
        if (c.direction == Vector2{}) {
            EXPECT_EQ(pull, Vector2{});
        } else {
            EXPECT_NEAR(pull.Normalized().x, c.direction.x, 1e-5);
            EXPECT_NEAR(pull.Normalized().y, c.direction.y, 1e-5);
        }
    }
    // Nearer threats push harder.
    EXPECT_GT(autoplay::SteerPull({0, 0}, {1, 0}, 4.5f, 1, true).Magnitude(),
              autoplay::SteerPull({0, 0}, {3, 0}, 4.5f, 1, true).Magnitude());
}

}  // namespace
