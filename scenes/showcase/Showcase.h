#pragma once
// "showcase": the toolkit at work on one screen — the five ships with their
// exhaust and bullets with trails, the enemy silhouettes firing back, pickups,
// explosions of particles and rings, a lightning chain, and a UI panel with
// labels, a fill bar, a button and tweens.
#include "engine/core/Math.h"

namespace scenes {

inline constexpr const char* kShowcaseScene = "showcase";
// A node that never moves, so a screenshot can be checked pixel by pixel.
inline constexpr eng::Vector2 kShowcaseNodePosition{-7.2f, -0.9f};
inline constexpr float kShowcaseCameraSize = 5.0f;

void RegisterShowcaseScene();
void BuildShowcase();

}  // namespace scenes
