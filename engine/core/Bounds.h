#pragma once
// An axis-aligned box in world units (collider bounds, sprite bounds, the view).
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
    Vector2 center;
    Vector2 extents;  // half size
    Vector2 min() const { return center - extents; }
    Vector2 max() const { return center + extents; }
    bool Intersects(const Bounds& o) const {
        return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::fabs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
    bool Contains(Vector2 p) const {
        return std::fabs(p.x - center.x) <= extents.x && std::fabs(p.y - center.y) <= extents.y;
    }
};

}  // namespace eng
