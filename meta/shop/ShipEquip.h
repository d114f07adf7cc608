#pragma once
// Makes a main ship owned and the one in use, as the hangar's Use does: the
// ship's state 1, every other owned ship 0, locked ones stay locked; then
// "MainShip", "CurrentSkinId" and the per-ship selector follow.
namespace shop {

// Returns whether the ship was locked before (newly owned).
bool OwnAndEquipMainShip(int id);

}  // namespace shop
