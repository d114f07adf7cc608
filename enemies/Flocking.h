#pragma once
// Separation between two enemies of a kind: the push on `self` away from a
// neighbour closer than (or exactly at) minDistance. Not normalised, so it is
// largest at the edge and zero when the two coincide.
#include "engine/core/Math.h"

namespace flocking {

inline eng::Vector2 SeparationForce(eng::Vector2 self, eng::Vector2 neighbour, float minDistance, float force) {
    eng::Vector2 away = self - neighbour;
    if (away.SqrMagnitude() > minDistance * minDistance) return {};
    return away * force;
}

}  // namespace flocking
