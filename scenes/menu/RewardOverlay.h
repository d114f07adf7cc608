#pragma once
// The reward overlay of the menu: the full-screen layer every chest opens in,
// with its four chests, their glows and the item templates. Built under the
// menu's UI root; drawn over every menu panel.
namespace eng {
class GameObject;
}
class RewardController;

namespace scenes {

// Sits above the menu's panels.
constexpr int kRewardOverlayDepth = 90;

RewardController* BuildRewardOverlay(eng::GameObject* uiRoot);

}  // namespace scenes
