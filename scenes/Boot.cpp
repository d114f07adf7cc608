// The boot scene: the first-scene loader with its bar, and the objects that
// the other scenes expect to find alive.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "foundation/core/RylSetting.h"
#include "foundation/loading/LoadingStartScene.h"
#include "scenes/Scenes.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/tutorial/TutorialOldScene.h"
#include "services/ServiceBridge.h"

namespace scenes {

// Builds the first scene the game runs: a camera, the settings object, a title with a loading bar,
// and the objects later scenes expect to find.
void BuildBoot() {
    eng::GameObject* cam = eng::NewObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<eng::Camera>();
    eng::NewObject("RylSetting")->AddComponent<RylSetting>();

    eng::GameObject* ui = eng::NewUiRoot("BootUI");
    eng::GameObject* title = eng::NewObject("Title", ui);
    title->transform().localPosition = {0, 140, 0};
    auto* label = title->AddComponent<eng::Label>("PULSEWING", 120);
    label->bold = true;
    label->color = eng::Color::Hex(0xFFD23F);

    eng::GameObject* barBack = eng::NewObject("BarBack", ui);
    barBack->transform().localPosition = {0, -220, 0};
    barBack->AddComponent<eng::UiSprite>("bar_back", eng::Vector2{900, 40});
    eng::GameObject* fill = eng::NewObject("Fill", ui);
    fill->transform().localPosition = {0, -220, 0};
    auto* fillSprite = fill->AddComponent<eng::UiSprite>("bar_fill", eng::Vector2{900, 40});
    // The fill lies on the bar's back at the same point and in the same 900 by 40 size, so it
    // needs the higher depth to draw over it.
    fillSprite->depth = 1;

    auto* start = eng::NewObject("LoadingStartScene")->AddComponent<LoadingStartScene>();
    start->fill = fillSprite;

    // Unlike BuildPersistentIfMissing, these calls don't look for a live copy first, since the
    // game starts here. A scene that can be started directly goes through that function instead,
    // or it could make a second set.
    BuildLoading();
    BuildLoadingScreen();
    BuildSoundManager();
    services::BuildServiceBridge();
}

// Builders are passed, not called, so no scene is built here. RegisterPlaceholders registers
// kGameMenu too, so using both on one world gives that name two builders.
void RegisterAll(eng::World& world) {
    world.RegisterScene(kBoot, BuildBoot);
    world.RegisterScene(kTutorialOld, BuildTutorialOld);
    world.RegisterScene(kGameMenu, BuildGameMenu);
    world.RegisterScene(kGamePlay, BuildGamePlay);
}

}  // namespace scenes
