// The stand-in for the menu, so boot, fades and scene changes run end to
// end until the menu gets its own builder.
#include <string>

#include "art/Starfield.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "foundation/loading/Loading.h"
#include "foundation/save/GameData.h"
#include "foundation/sound/Sound.h"
#include "scenes/Scenes.h"

namespace scenes {
namespace {

// Builds a whole scene with a heading and one button that leads to the scene named by next.
void Placeholder(const std::string& title, const std::string& buttonText, const std::string& next,
                 void (*beforeLeaving)() = nullptr) {
    // Makes the fader and the sound manager if this scene was started without the boot scene; the
    // button below needs them.
    BuildPersistentIfMissing();
    eng::GameObject* cam = eng::NewObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<eng::Camera>();
    eng::NewObject("Starfield")->AddComponent<art::Starfield>();

    eng::GameObject* ui = eng::NewUiRoot("UI Root");
    eng::GameObject* heading = eng::NewObject("Title", ui);
    heading->transform().localPosition = {0, 160, 0};
    auto* label = heading->AddComponent<eng::Label>(title, 96);
    label->bold = true;

    eng::GameObject* go = eng::NewObject("NextButton", ui);
    go->transform().localPosition = {0, -160, 0};
    go->AddComponent<eng::UiSprite>("button_green", eng::Vector2{480, 140});
    // The handler runs long after this function has returned, so it captures by value: next is a
    // reference, and the string behind it may be a temporary of the call.
    go->AddComponent<eng::Button>()->onClick.Add([next, beforeLeaving] {
        Sound::PlaySound(Sound::SoundData::Click);
        // Runs before the load is asked for, so what it changes is in place by then. Null, the
        // default, skips it.
        if (beforeLeaving) beforeLeaving();
        // The fader is looked up at the tap, not kept from build time; with none alive, the tap
        // only clicks.
        if (Loading* fader = Loading::Instance()) fader->LoadScene(next);
    });
    eng::GameObject* text = eng::NewObject("Text", go);
    auto* caption = text->AddComponent<eng::Label>(buttonText, 56);
    caption->bold = true;
    caption->depth = 1;
}

}  // namespace

void RegisterPlaceholders(eng::World& world) {
    world.RegisterScene(kGameMenu, [] { Placeholder("Menu", "Play", kGamePlay); });
}

}  // namespace scenes
