// The run's backdrop: the chapter's map over the starfield, drifting clouds
// and planets, dim rocks around the ship's start, and the camera's follow
// component (left without a target: the battle is laid out around a fixed view).
#include <string>

#include "art/ArtBook.h"
#include "combat/background/Background.h"
#include "combat/background/BackgroundItem.h"
#include "combat/background/BgAutoScaleFit.h"
#include "combat/background/LookCamera.h"
#include "combat/background/SpawnObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tween.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {
namespace {
constexpr int kChapters = 4;
// Items are placed 20 above the backdrop's origin and drift down-left; the
// origin sits low enough that they enter the view well within their 15 s grace.
constexpr eng::Vector3 kBackdropOrigin{-8, -8, 0};

eng::SpriteRenderer* Sprite(eng::GameObject* obj, const std::string& name, int order) {
    auto* sr = obj->AddComponent<eng::SpriteRenderer>(name);
    sr->sortingLayerName = "Background";
    sr->sortingOrder = order;
    return sr;
}

eng::GameObject* DriftTemplate(const std::string& sprite, bool cloud) {
    eng::GameObject* t = eng::NewTemplate(sprite);
    auto* sr = Sprite(t, sprite, cloud ? -950 : -970);
    // The view test reads a collider's box; this one never takes part in physics.
    auto* box = t->AddComponent<eng::BoxCollider2D>(sr->size());
    box->isTrigger = true;
    box->SetEnabled(false);
    // The drift tween lives on the template, so a pooled copy keeps its shape.
    auto* drift = t->AddComponent<eng::TweenPosition>();
    drift->worldSpace = true;
    drift->SetEnabled(false);
    auto* item = t->AddComponent<BackgroundItem>();
    item->cloud = cloud;
    item->tweenPosition = drift;
    return t;
}
}  // namespace

void AddBackground(GamePlayBuild& b) {
    const int chapter = Background::MapIndex(GameData::Chapter, kChapters);
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());

    eng::GameObject* root = eng::NewObject("Background");
    root->transform().localPosition = kBackdropOrigin;
    auto* bg = root->AddComponent<Background>();
    bg->timeLife = 7.0f;
    bg->timePlanetLife = 30.0f;
    for (int c = 0; c < kChapters; ++c) {
        Background::MapInfo info;
        eng::GameObject* map = eng::NewObject("BackgroundMap" + std::to_string(c + 1), root);
        map->transform().localPosition = eng::Vector3{} - kBackdropOrigin;
        auto* sr = Sprite(map, art::MapSprite(c, aspect), -990);
        map->AddComponent<BgAutoScaleFit>()->sr = sr;
        map->SetActive(false);
        info.backgroundMap = map;
        for (int v = 0; v < 2; ++v) {
            info.backgroundObjects.push_back(DriftTemplate(art::BackgroundSprite("cloud", c, v), true));
            info.backgroundPlanets.push_back(DriftTemplate(art::BackgroundSprite("planet", c, v), false));
        }
        bg->mapList.push_back(std::move(info));
    }

    eng::GameObject* decoParent = eng::NewObject("BgObjects");
    auto* spawn = eng::NewObject("SpawnObject")->AddComponent<SpawnObject>();
    spawn->mapId = chapter;
    spawn->bgObjParent = decoParent;
    spawn->player = b.ship;
    for (int c = 0; c < kChapters; ++c) {
        SpawnObject::BgObj list;
        for (int v = 0; v < 3; ++v) {
            const std::string name = art::BackgroundSprite("rock", c, v);
            eng::GameObject* t = eng::NewTemplate(name);
            Sprite(t, name, -940)->color = eng::Color::white().WithAlpha(0.7f);
            t->AddComponent<BgObject>();
            list.bgObjPrefab.push_back(t);
        }
        spawn->listBgObjPrefab.push_back(std::move(list));
    }

    auto* look = b.camera->AddComponent<LookCamera>();
    look->followPlayer = false;
    look->speed = 2.0f;
    look->delay = 0.0f;
}

}  // namespace scenes
