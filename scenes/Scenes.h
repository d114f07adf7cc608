#pragma once
// The composition root: every scene of the game by name, with the values a
// scene editor would have set. The game starts in the boot scene.
#include "engine/core/World.h"

namespace eng {
class GameObject;
}

namespace scenes {

constexpr const char* kBoot = "boot";
constexpr const char* kTutorialOld = "TutorialOld";
constexpr const char* kGameMenu = "GameMenu";
constexpr const char* kGamePlay = "GamePlay";

// Registers "boot", "TutorialOld", "GameMenu" and "GamePlay".
void RegisterAll(eng::World& world);

// The boot scene: the first-scene loader and the objects that live across
// scenes (the fader, the loading overlay, the sound manager, the service bridge).
void BuildBoot();
// The persistent objects, one builder each.
eng::GameObject* BuildLoading();
eng::GameObject* BuildLoadingScreen();
eng::GameObject* BuildSoundManager();
// A scene started directly (--scene, tests) has no boot scene before it: makes
// each of the boot scene's persistent objects that is not alive.
void BuildPersistentIfMissing();

}  // namespace scenes
