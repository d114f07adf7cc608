#pragma once
// The "GameMenu" scene: the hub between runs, built section by section as
// the run is (scenes/gameplay/GamePlayScene.h).
//
// How a screen plugs in:
// - Each screen has one section `void AddSomething(GameMenuBuild&)` in its own
//   file under scenes/menu/, listed once in kSections (GameMenuScene.cpp).
//   The stub sections below make an empty titled panel (MenuWidgets.h
//   MakePanel) and bind its open and close handlers, so every main-page button
//   shows something; a screen's own section replaces its stub: build the
//   content under `panel.content` (or make the panel again in the same
//   place) and fill its row of ButtonManager / GameMenuController fields.
// - The hub calls into a screen only through ButtonManager::hooks and the
//   slot interfaces of meta/menu/MenuHooks.h.
// - Names: objects are named after the Part's fields and buttons, so a tap
//   script reaches them by path below the "Menu" root:
//     Menu/Carousel/Main/<Button>       main page: Play, Settings, Quest, Shop,
//                                       Masteries, Skill, Ship, Drones, Video,
//                                       Starter, Daily
//     Menu/TopBar/Coin|Gem|Energy       counters (Energy is the "+" to the energy panel)
//     Menu/<Panel>/Close                every panel's close (Settings, Quest, ...)
//     Menu/WorldMap/List/World1..4      planets; Menu/WorldMap/Details/Play, Back
//     Menu/Energy/Buy|Watch|Close       the energy panel
//     Menu/ResumePrompt/Confirm|Cancel  the resume prompt
//   Hangar pages are Menu/Carousel/ShipHangar and Menu/Carousel/DroneHangar.
// - The layers above (the app, the built-in player) add a hook with
//   AddGameMenuHook, run after every section.
#include <functional>
#include <map>
#include <string>

namespace eng {
class GameObject;
}
class ButtonManager;
class GameMenuController;
class TimeManager;

namespace scenes {

// A panel as MakePanel builds it (MenuWidgets.h).
struct MenuPanel {
    eng::GameObject* root = nullptr;     // the object named after the panel: alpha and scale tweens
    eng::GameObject* window = nullptr;   // the framed box in the middle
    eng::GameObject* content = nullptr;  // where a screen builds its content (inside the window)
    eng::GameObject* close = nullptr;    // the "Close" button
};

struct GameMenuBuild {
    eng::GameObject* camera = nullptr;
    eng::GameObject* ui = nullptr;          // the "Menu" UI root
    eng::GameObject* hub = nullptr;         // carries the controller, ButtonManager, TimeManager
    GameMenuController* controller = nullptr;
    ButtonManager* buttons = nullptr;
    TimeManager* time = nullptr;
    eng::GameObject* carousel = nullptr;    // "Carousel": the three pages
    eng::GameObject* shipPage = nullptr;    // page 0 "ShipHangar"
    eng::GameObject* mainPage = nullptr;    // page 1 "Main"
    eng::GameObject* dronePage = nullptr;   // page 2 "DroneHangar"
    eng::GameObject* titleMenu = nullptr;   // the main page's buttons (faded by ActiveFxTitleMenu)
    eng::GameObject* topBar = nullptr;      // coin, gem and energy counters
    // Main-page buttons by name ("Play", "Quest", ...), for badges and hints.
    std::map<std::string, eng::GameObject*> mainButtons;
    // Panels by name ("Settings", "Quest", "Shop", "Coin", "Gem", "Video",
    // "Daily", "Starter", "Masteries", "Skill", "Energy", "WorldMap").
    std::map<std::string, MenuPanel> panels;
};

using GameMenuSection = void (*)(GameMenuBuild&);

// ---- sections, in build order (each in its own file)
void AddMenuCore(GameMenuBuild& b);     // the persistent objects when started directly, camera, backdrop, root, hub, music
void AddMainPage(GameMenuBuild& b);     // the carousel, the main page's buttons, the counters, settings, resume prompt
void AddWorldMap(GameMenuBuild& b);     // the planet list and the details panel
void AddEnergy(GameMenuBuild& b);       // the energy panel, the countdown, the floating "-5"
void AddChests(GameMenuBuild& b);       // the timed chests and the reward overlay
void AddQuestPanel(GameMenuBuild& b);   // daily quests and achievements
void AddShipHangar(GameMenuBuild& b);   // carousel page 0
void AddDroneHangar(GameMenuBuild& b);  // carousel page 2
void AddMasteries(GameMenuBuild& b);
void AddShipSkill(GameMenuBuild& b);    // the active ship-skill panel
void AddDailyReward(GameMenuBuild& b);  // the daily reward and the video rewards
void AddShop(GameMenuBuild& b);         // the shop, the coin and gem shops, the starter pack
void AddMenuWiring(GameMenuBuild& b);   // last: the back keys and what ties the sections together

// Builds the scene (registered as "GameMenu" by RegisterAll).
void BuildGameMenu();

// Called after every section, in the order added; hooks live as long as the program.
void AddGameMenuHook(std::function<void(GameMenuBuild&)> hook);
void ClearGameMenuHooks();

}  // namespace scenes
