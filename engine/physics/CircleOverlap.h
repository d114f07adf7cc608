#pragma once
// Circle against circle, as Box2D's b2TestOverlap decides it (distance of the
// centres less the radii, under its tolerance), without its general GJK walk.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_math.h>
#include <box2d/b2_common.h>

namespace eng {

// Circles by their world centres and radii.
inline bool CirclesOverlap(b2Vec2 ca, float ra, b2Vec2 cb, float rb) {
    const float d = b2Distance(ca, cb);
    if (d < b2_epsilon) return true;
    return b2Max(0.0f, d - ra - rb) < 10.0f * b2_epsilon;
}

inline bool CirclesOverlap(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b,
                           const b2Transform& xb) {
    return CirclesOverlap(b2Mul(xa, a.m_p), a.m_radius, b2Mul(xb, b.m_p), b.m_radius);
}

}  // namespace eng
