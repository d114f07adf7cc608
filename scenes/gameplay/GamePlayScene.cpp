#include "scenes/gameplay/GamePlayScene.h"

#include <vector>

#include "combat/RunSavedValues.h"
#include "engine/core/Log.h"

namespace scenes {
namespace {

// Each run feature adds its section here, in build order.
constexpr GamePlaySection kSections[] = {
    AddRunCore,
    AddPulseTable,
    AddScanner,
    AddNodePickup,
    AddShip,
    AddBackground,  // after the ship: the decoration is scattered around its start
    AddRunScreen,
    AddBullets,  // after the ship: the bullet registry, the bullet templates, the weapon's shot slots
    AddEnemies,
    AddEnemyFire,  // after the enemies: their bullets and emitters
    AddBossFire,   // after the enemy rounds: the bosses' guns
    AddElementEffects,  // after the enemy templates: the ship's element on each
    AddShipLife,  // the ship's life, movement and the joystick
    AddDrones,    // after the ship and its bullets: the support drones beside it
    AddAbilityEffects,  // after the ship's life: the ability templates and the effects beside the ship
    AddRunEffects,      // after the run screen: the death flash, the camera nudge, the supernova
    // enemies: the enemy registry, the spawner, the wave lists and templates
    AddExperienceAndSkills,  // after the run screen and the ship: bar, stars, roulette, numbers, continue offer
    AddRewardPanels,  // after the enemies: replaces their gift and package stand-ins
    AddSupportShipFlyIn,  // after the panels: the package opens when the ship reaches the carrier
    AddRunWiring,
};

std::vector<std::function<void(GamePlayBuild&)>>& Hooks() {
    static std::vector<std::function<void(GamePlayBuild&)>> hooks;
    return hooks;
}

}  // namespace

void AddGamePlayHook(std::function<void(GamePlayBuild&)> hook) { Hooks().push_back(std::move(hook)); }
void ClearGamePlayHooks() { Hooks().clear(); }

void BuildRunSections(GamePlayBuild& b) {
    for (GamePlaySection add : kSections) add(b);
}

void BuildGamePlay() {
    // Before any section reads them (the ship's damage is read as it is built).
    runvalues::CheckAtRunStart();
    GamePlayBuild b;
    BuildRunSections(b);
    for (auto& hook : Hooks()) hook(b);
}

}  // namespace scenes
