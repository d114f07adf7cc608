/*
 * Hands the engine its nine sorting layers in one call, bottom layer first.
 */
#include "art/SortingLayers.h"

#include "engine/render/SortingLayer.h"

namespace art {

void RegisterSortingLayers() {
    eng::SortingLayer::Define(
        {"Background", "Default", "Enemy", "Bullet", "Player", "Effect", "Top", "UI", "RewardUI"});
}

}  // namespace art
