/*
 * Moves a value smoothly towards a target, one step per call, carrying the speed between calls in
 * the caller's velocity. The vector form runs the scalar one on x and y separately.
 */
#include "engine/core/Math.h"

namespace eng::Mathf {

float SmoothDamp(float cur, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = cur - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the pull to maxSpeed * smoothTime: with 4 and 0.5, a target 10 away is chased as if
    // it were 2 away.
    change = Clamp(change, -maxChange, maxChange);
    target = cur - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * expo;
    float out = target + (change + temp) * expo;
    // Never overshoot the target.
    if ((originalTo - cur > 0.0f) == (out > originalTo)) {
        out = originalTo;
        velocity = deltaTime > 0 ? (out - originalTo) / deltaTime : 0.0f;
    }
    return out;
}

Vector2 SmoothDamp(Vector2 cur, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    // Per-axis is close enough for the camera follow and keeps one rule.
    float mx = maxSpeed, my = maxSpeed;
    Vector2 out{SmoothDamp(cur.x, target.x, velocity.x, smoothTime, deltaTime, mx),
                SmoothDamp(cur.y, target.y, velocity.y, smoothTime, deltaTime, my)};
    return out;
}

}  // namespace eng::Mathf
