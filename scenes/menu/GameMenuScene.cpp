#include "scenes/menu/GameMenuScene.h"

#include <vector>

namespace scenes {
namespace {

// Each menu screen adds its section here, in build order.
constexpr GameMenuSection kSections[] = {
    AddMenuCore,
    AddMainPage,
    AddWorldMap,
    AddEnergy,  // above the map: Play opens it when energy is short
    AddChests,
    AddQuestPanel,
    AddShipHangar,
    AddDroneHangar,
    AddMasteries,
    AddShipSkill,
    AddDailyReward,
    AddShop,
    AddMenuWiring,
};

std::vector<std::function<void(GameMenuBuild&)>>& Hooks() {
    static std::vector<std::function<void(GameMenuBuild&)>> hooks;
    return hooks;
}

}  // namespace

void AddGameMenuHook(std::function<void(GameMenuBuild&)> hook) { Hooks().push_back(std::move(hook)); }
void ClearGameMenuHooks() { Hooks().clear(); }

void BuildGameMenu() {
    GameMenuBuild b;
    for (GameMenuSection add : kSections) add(b);
    for (auto& hook : Hooks()) hook(b);
}

}  // namespace scenes
