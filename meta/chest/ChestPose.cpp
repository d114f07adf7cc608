/*
 * Poses the chest in each Update from the rest scale and rotation saved in Awake, adding offsets
 * for the current animation, and puts the rest pose back in OnDisable.
 */
#include "meta/chest/ChestPose.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void ChestPose::Awake() {
    restScale_ = transform().localScale;
    restRotation_ = transform().localRotation;
}

void ChestPose::OnDisable() {
    transform().localScale = restScale_;
    transform().localRotation = restRotation_;
}

void ChestPose::Update() {
    float rotation = 0, swell = 0;
    if (const auto* anim = GetComponent<eng::SkeletonAnimation>()) {
        if (const eng::TrackEntry* e = anim->GetCurrent(0)) {
            if (e->animation == "rung") {
                rotation = shakeDegrees * std::sin(kTwoPi * shakeRate * e->time);
                // The absolute value swells the chest on both halves of a swing, by 3% at most.
                swell = 0.03f * std::fabs(std::sin(kTwoPi * shakeRate * e->time));
            } else if (e->animation == "mo" && !e->complete && e->duration > 0) {
                // Half a sine wave rises and falls back to 0: halfway through, the default
                // openSwell gives 1.18 times the rest scale.
                swell = openSwell * std::sin(3.1415927f * std::fmin(1.0f, e->time / e->duration));
            }
        }
    }
    // Built from the rest values, not the current ones, so offsets don't pile up from frame to
    // frame.
    transform().localRotation = restRotation_ + rotation;
    transform().localScale = restScale_ * (1 + swell);
}
