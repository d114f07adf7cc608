// The run hub: the camera, the backdrop, GameController with its scene values,
// the parent of every bullet and the run's UI roots.
#include "art/Palette.h"
#include "art/Starfield.h"
#include "art/sfx/Sfx.h"
#include "combat/GameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/GameData.h"
#include "foundation/save/Masteries.h"
#include "foundation/sound/CameraShake.h"
#include "scenes/Scenes.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddRunCore(GamePlayBuild& b) {
    // A run started directly (--scene GamePlay, tests) has no boot scene before
    // it: bring the objects the boot scene leaves alive (fader, sound, bridge).
    BuildPersistentIfMissing();

    b.camera = eng::NewObject("Main Camera");
    b.camera->tag = "MainCamera";
    b.camera->transform().localPosition = {0, 0, -10};
    b.camera->AddComponent<eng::Camera>()->orthographicSize = 10.0f;
    auto* shake = b.camera->AddComponent<CameraShake>();

    auto* stars = eng::NewObject("Starfield")->AddComponent<art::Starfield>();
    const int chapter = GameData::Chapter;
    stars->tint = art::Palette::kChapter[static_cast<size_t>(chapter >= 0 && chapter < 4 ? chapter : 0)];

    b.projectiles = eng::NewObject("Projectiles");
    // The run applies the mastery bonuses that wait for the scene's component
    // (extra starting nodes, the display scan bar).
    eng::NewObject("Masteries")->AddComponent<Masteries>();

    b.hub = eng::NewObject("GameController");
    auto* music = b.hub->AddComponent<eng::AudioSource>();
    music->clip = art::sfx::kRunMusic;
    music->loop = true;
    music->playOnAwake = true;
    b.game = b.hub->AddComponent<GameController>();
    b.game->projectileParent = b.projectiles;
    b.game->cameraShake = shake;
    b.game->bgMusic = music;
    // A ship with no criticals bought: 5 % chance, double damage.
    b.game->baseCriticalChance = b.game->criticalChance = 0.05f;
    b.game->baseCriticalDamage = b.game->criticalDamage = 2.0f;

    b.ui = eng::NewUiRoot("GamePlayUI", 0);
    b.overlayUi = eng::NewUiRoot("PulseTableUI", 10);
}

}  // namespace scenes
