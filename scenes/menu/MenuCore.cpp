// The menu's hub: the objects the boot scene leaves alive (when the menu is
// started directly), the camera and backdrop, the "Menu" UI root, and the
// object carrying GameMenuController, ButtonManager and TimeManager with the
// menu music.
#include "art/Palette.h"
#include "art/Starfield.h"
#include "art/sfx/Sfx.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/GameData.h"
#include "meta/energy/TimeManager.h"
#include "meta/map/WorldMapRules.h"
#include "meta/menu/ButtonManager.h"
#include "meta/menu/GameMenuController.h"
#include "scenes/Scenes.h"
#include "scenes/menu/GameMenuScene.h"

namespace scenes {

void AddMenuCore(GameMenuBuild& b) {
    BuildPersistentIfMissing();
    // A run left paused (its pause panel, a hidden window) must not freeze the menu.
    if (eng::World* w = eng::World::Current()) w->SetTimeScale(1);

    b.camera = eng::NewObject("Main Camera");
    b.camera->tag = "MainCamera";
    b.camera->transform().localPosition = {0, 0, -10};
    b.camera->AddComponent<eng::Camera>();
    auto* stars = eng::NewObject("Starfield")->AddComponent<art::Starfield>();
    stars->tint = art::Palette::kChapter[worldmap::OpenWorld(GameData::HighestChapter)];

    b.ui = eng::NewUiRoot("Menu", 0);

    b.hub = eng::NewObject("GameMenu");
    auto* music = b.hub->AddComponent<eng::AudioSource>();
    music->clip = art::sfx::kMenuMusic;
    music->loop = true;
    music->playOnAwake = true;
    // The energy clock starts first, so the menu's start line shows the energy after the catch-up.
    b.time = b.hub->AddComponent<TimeManager>();
    b.controller = b.hub->AddComponent<GameMenuController>();
    b.controller->bgAudioSource = music;
    b.buttons = b.hub->AddComponent<ButtonManager>();
}

}  // namespace scenes
