#pragma once
// The game's sorting layers, bottom to top: "Background", "Default",
// "Enemy", "Bullet", "Player", "Effect", "Top", "UI", "RewardUI". Register
// once at start-up, before the first frame is drawn.
namespace art {

void RegisterSortingLayers();

}  // namespace art
