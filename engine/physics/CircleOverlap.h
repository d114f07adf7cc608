#pragma once
// Circle against circle, as Box2D's b2TestOverlap decides it (distance of the
// centres less the radii, under its tolerance), without its general GJK walk.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_math.h>
#include <box2d/b2_common.h>

namespace eng {

inline bool CirclesOverlap(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b,
                           const b2Transform& xb) {
    const float d = b2Distance(b2Mul(xa, a.m_p), b2Mul(xb, b.m_p));
    if (d < b2_epsilon) return true;
    return b2Max(0.0f, d - a.m_radius - b.m_radius) < 10.0f * b2_epsilon;
}

}  // namespace eng
