/*
 * Drives a chest through its "rung" and "mo" animations frame by frame and reads the pose from its
 * transform. The first must tilt it and the second must swell it, then leave it at rest.
 */
#include "meta/chest/ChestPose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessWorld.h"

namespace {

TEST(ChestPose, RungShakesMoSwellsAndTheChestComesBackToRest) {
    test::HeadlessWorld hw;
    eng::GameObject* g = nullptr;
    eng::SkeletonAnimation* anim = nullptr;
    hw.BuildScene("s", [&] {
        g = eng::NewObject("Chest");
        anim = g->AddComponent<eng::SkeletonAnimation>();
        // The lengths are set by hand. Thirty steps are half a second, which covers one whole
        // "rung" but ends before "mo" does.
        anim->animations["rung"].duration = 0.5f;
        anim->animations["mo"].duration = 0.6f;
        g->AddComponent<ChestPose>();
    });
    hw.Step();
    anim->SetAnimation(0, "rung", true);
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        hw.Step();
        widest = std::max(widest, std::fabs(g->transform().localRotation));
    }
    EXPECT_GT(widest, 3.0f);
    EXPECT_LE(widest, 7.0f + 1e-4f);

    anim->SetAnimation(0, "mo", false);
    float biggest = 0;
    for (int i = 0; i < 30; ++i) {
        hw.Step();
        biggest = std::max(biggest, g->transform().localScale.x);
        // No tilt from "rung" may remain, from the first frame of "mo" on.
        EXPECT_FLOAT_EQ(g->transform().localRotation, 0.0f);
    }
    EXPECT_GT(biggest, 1.1f);
    hw.StepSeconds(1);  // "mo" has ended and holds the chest at rest
    EXPECT_FLOAT_EQ(g->transform().localScale.x, 1.0f);
}

}  // namespace
