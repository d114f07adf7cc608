/*
 * Checks that KeepAspect multiplies its object's x scale by the reference aspect over the
 * window's, and leaves y alone.
 */
#include "engine/ui/KeepAspect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"

namespace {

TEST(KeepAspect, NarrowsItsSubtreeByHowMuchWiderThanTheReferenceTheWindowIs) {
    struct Case {
        eng::Vector2 screen;
        // The reference is 16:9, or 1.778. A 2400x1080 window is 2.222, and 1.778 / 2.222 = 0.8.
        float scaleX;
    } cases[] = {{{1920, 1080}, 1.0f}, {{2400, 1080}, 0.8f}, {{1440, 1080}, 4.0f / 3.0f}};
    for (const Case& c : cases) {
        test::HeadlessWorld hw;
        test::UiHarness ui{hw, c.screen};
        eng::GameObject* g = nullptr;
        hw.BuildScene("s", [&] {
            g = eng::NewObject("Content", eng::NewUiRoot());
            // Starts at 2 so that replacing the scale, which gives 0.8, differs from multiplying
            // it, which gives 1.6.
            g->transform().localScale = {2, 2, 1};
            g->AddComponent<eng::KeepAspect>();
        });
        hw.Step();
        EXPECT_NEAR(g->transform().localScale.x, 2 * c.scaleX, 1e-5f) << c.screen.x;
        EXPECT_FLOAT_EQ(g->transform().localScale.y, 2.0f);
    }
}

}  // namespace
