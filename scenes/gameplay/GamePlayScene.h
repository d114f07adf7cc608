#pragma once
// The "GamePlay" scene: the combat run, built section by section.
//
// Extension points:
// - A section is a function `void AddSomething(GamePlayBuild&)` in its own file
//   under scenes/gameplay/, declared below and listed once in kSections
//   (GamePlayScene.cpp). Sections run in list order; a later section finds what
//   earlier ones made through GamePlayBuild (the run hub, the camera, the UI
//   roots, the templates parent) or through the components' own Instance.
// - Templates (pickups, bullets, enemies) are made with eng::NewTemplate and
//   kept on GamePlayBuild::templates by name when another section needs them.
// - The layers above (the app, the built-in player) cannot be included from
//   here: they add a hook with AddGamePlayHook, run after every section.
#include <functional>
#include <map>
#include <string>

namespace eng {
class Button;
class GameObject;
class TweenPosition;
class World;
}  // namespace eng
class GameController;

namespace scenes {

struct GamePlayBuild {
    eng::GameObject* camera = nullptr;        // "Main Camera", tag "MainCamera"
    eng::GameObject* hub = nullptr;           // carries GameController
    GameController* game = nullptr;
    eng::GameObject* projectiles = nullptr;   // GameController::projectileParent
    eng::GameObject* ui = nullptr;            // the run's screen-space UI root
    eng::GameObject* overlayUi = nullptr;     // UI root of the pulse-table overlay, above the HUD
    eng::GameObject* ship = nullptr;          // "Player": PlayerController, its body and effects
    eng::GameObject* targetPoint = nullptr;   // the auto-aim marker (world space)
    // Templates by name, for sections that wire one into another's fields
    // (kNodePickupTemplate: the node pickup, for the enemies' pulsePrefab).
    std::map<std::string, eng::GameObject*> templates;

    // The pulse table's pieces that the run screen drives (AddRunWiring hands
    // them to GameUIController): the overlay, its slide-in tween, and the HUD
    // table that opens it.
    eng::GameObject* pulseTableBg = nullptr;
    eng::TweenPosition* pulseTableTween = nullptr;
    eng::Button* pulseTableButton = nullptr;
    eng::GameObject* continueButton = nullptr;  // closes the overlay
    eng::GameObject* inGameTable = nullptr;     // the HUD table, DotScanRun's object
};

constexpr const char* kNodePickupTemplate = "Pulse";

using GamePlaySection = void (*)(GamePlayBuild&);

// ---- sections, in build order (each in its own file)
void AddRunCore(GamePlayBuild& b);     // camera, backdrop, GameController, projectile parent, UI roots
void AddPulseTable(GamePlayBuild& b);  // DotsController, the overlay editor with its pile, the in-game table
void AddScanner(GamePlayBuild& b);     // DotScanRun and the scan bars
void AddNodePickup(GamePlayBuild& b);  // the node pickup template
void AddShip(GamePlayBuild& b);        // the main ship, its element visuals, the aim marker
void AddBackground(GamePlayBuild& b);  // the chapter map, drifting clouds and planets, decoration, camera follow
void AddRunScreen(GamePlayBuild& b);   // GameUIController, the HUD strip, pause, rating and result panels
void AddBullets(GamePlayBuild& b);     // RylBulletManager, the player's bullet templates, the weapon and its 16 shot slots
void AddEnemies(GamePlayBuild& b);     // the enemy registry, the spawner, the wave lists and templates, the portal
void AddBossBar(GamePlayBuild& b);     // the boss health bar (called by AddEnemies)
void AddEnemyFire(GamePlayBuild& b);  // the enemy bullet templates and the emitters on the enemy templates
void AddBossFire(GamePlayBuild& b);   // the bosses' emitters, firing the enemy rounds
void AddElementEffects(GamePlayBuild& b);  // the element component and its effects on the enemy templates
void AddShipLife(GamePlayBuild& b);    // Unit and movement on the ship, the control sets, the health bar
void AddDrones(GamePlayBuild& b);      // the support drones, their anchors beside the ship, their bullets
void AddAbilityEffects(GamePlayBuild& b);  // reflector, vortex and thunder field templates; shockwave and electric balls
void AddRunEffects(GamePlayBuild& b);  // the death flash, the camera nudge on a kill, the supernova
void AddExperienceAndSkills(GamePlayBuild& b);  // experience bar and stars, roulette, skill slots, damage numbers, continue offer
void AddRewardPanels(GamePlayBuild& b);  // the boss gift and support-package panels
void AddSupportShipFlyIn(GamePlayBuild& b);  // the package waves' carrier that opens the package panel
void AddRunWiring(GamePlayBuild& b);   // last: hands each section's pieces to the run screen and the ship

// Builds the scene (registered as "GamePlay" by RegisterAll).
void BuildGamePlay();
// The run's sections alone, without the hooks (the tutorial builds on them).
void BuildRunSections(GamePlayBuild& b);

// Called after every section, in the order added; hooks live as long as the program.
void AddGamePlayHook(std::function<void(GamePlayBuild&)> hook);
void ClearGamePlayHooks();

}  // namespace scenes
