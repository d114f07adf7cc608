#pragma once
// The built-in player in the first-launch tutorial: it does what each hint
// asks, as a new player would. The battle itself is the run's steering and
// aiming, in the tutorial's scene.
#include <memory>

#include "autoplay/AutoPlayer.h"

namespace autoplay {
// While the steering hint shows: holds the stick and flies a slow circle.
std::shared_ptr<Task> MakeTutorialSteerTask();
// While the skill hint shows: taps the skill button.
std::shared_ptr<Task> MakeTutorialSkillTask();
// The table step: taps the HUD table, then the slot under the hand eight
// times, then continue.
std::shared_ptr<Task> MakeTutorialTableTask();
// Taps OK once the panel shows it.
std::shared_ptr<Task> MakeTutorialOkTask();
}  // namespace autoplay
