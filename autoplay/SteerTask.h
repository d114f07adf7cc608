#pragma once
// The built-in player's steering: a finger held on the joystick, pointed away
// from enemy bullets and bodies and towards the wave-exit portal, experience
// stars and node pickups.
#include <memory>

#include "autoplay/AutoPlayer.h"
#include "engine/core/Math.h"
#include "scenes/Scenes.h"

namespace autoplay {

// In the run, or in the tutorial's battle (scene).
std::shared_ptr<Task> MakeSteerTask(const char* scene = scenes::kGamePlay);

// The pull on a ship at `ship` from one thing at `at`: away when `repel`,
// towards otherwise, fading with distance and nothing beyond `reach`.
eng::Vector2 SteerPull(eng::Vector2 ship, eng::Vector2 at, float reach, float weight, bool repel);

}  // namespace autoplay
