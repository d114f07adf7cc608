#pragma once
// The shop's chests, without widgets: the free chest of a rewarded video and
// the two gem chests, each opened in the reward overlay and counted in the
// daily quests and achievements. Each logs "shop: chest kind=K gems=N" (the
// gems left) and its analytics event.
#include "foundation/save/Saved.h"
#include "meta/chest/ChestKind.h"

namespace shop {

class ChestShop {
public:
    ChestShop() = delete;

    // The video was watched: one free chest.
    static void OpenFree();

    enum class Buy { Opened, TooPoor };
    // Silver (80 gems) or golden (150 gems); too few gems spends nothing.
    static Buy BuyWithGems(chest::ChestKind kind);
    static Amount PriceOf(chest::ChestKind kind);
};

}  // namespace shop
