// The run's screen effects: the flash at an enemy's death, the camera's nudge
// on a killing hit, and the supernova of the active ship skill.
#include <functional>

#include "art/Palette.h"
#include "combat/GameController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/MainShipData.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {
namespace {

// Above the HUD, below the pulse-table overlay; it never takes a touch.
constexpr int kFlashSortingOrder = 5;

// A faint white veil that fades at once: a hint of a flash, since deaths come
// by the dozen. Larger than any landscape window, so it covers every shape.
eng::GameObject* FlashTemplate() {
    eng::GameObject* t = eng::NewTemplate("FlashScreen");
    t->AddComponent<eng::UiRoot>()->sortingOrder = kFlashSortingOrder;
    eng::GameObject* veil = eng::NewObject("Flash", t);
    auto* f = veil->AddComponent<eng::UiFrame>(eng::Vector2{6000, 3000}, eng::Color::white().WithAlpha(0.22f));
    f->radius = 0;
    auto* fade = veil->AddComponent<eng::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 0.22f;
    fade->method = eng::TweenEase::EaseOut;
    return t;
}

// The camera sits in a rig whose position the nudge moves, so the camera's own
// position (its depth, the follow, the shake) is left alone; the nudge goes out
// and comes back.
eng::TweenPosition* CameraNudge(eng::GameObject* camera) {
    eng::GameObject* rig = eng::NewObject("CameraRig");
    camera->transform().SetParent(rig, true);
    auto* nudge = rig->AddComponent<eng::TweenPosition>();
    nudge->duration = 0.1f;
    nudge->method = eng::TweenEase::EaseOut;
    nudge->onFinished.Add(nudge, std::function<void(eng::TweenPosition&)>([](eng::TweenPosition& t) {
        if (t.playingForward()) t.PlayReverse();
    }));
    nudge->SetEnabled(false);
    return nudge;
}

void Tweened(eng::GameObject* g, float scaleFrom, float scaleTo, float duration) {
    auto* grow = g->AddComponent<eng::TweenScale>();
    grow->from = {scaleFrom, scaleFrom, 1};
    grow->to = {scaleTo, scaleTo, 1};
    grow->duration = duration;
    grow->method = eng::TweenEase::EaseOut;
    auto* fade = g->AddComponent<eng::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = duration;
    fade->method = eng::TweenEase::EaseIn;
}

eng::GameObject* Additive(const char* name, eng::GameObject* parent, const char* sprite, eng::Color c) {
    eng::GameObject* g = eng::NewObject(name, parent);
    auto* sr = g->AddComponent<eng::SpriteRenderer>(sprite);
    sr->color = c;
    sr->blend = eng::BlendMode::Additive;
    sr->sortingLayerName = "Effect";
    return g;
}

// The supernova: a white-hot core, two shock rings racing out to the reach
// of the blast and a spray of sparks, in the ship's element colour.
eng::GameObject* SuperNovaTemplate(eng::Color c) {
    eng::GameObject* t = eng::NewTemplate("SuperNova");
    Tweened(Additive("Core", t, "fx_glow", eng::Color::white()), 1.0f, 9.0f, 0.9f);
    Tweened(Additive("Ring", t, "fx_ring", c), 0.5f, 22.0f, 1.1f);
    eng::GameObject* late = Additive("RingLate", t, "fx_ring", c.WithAlpha(0.7f));
    Tweened(late, 0.5f, 16.0f, 1.4f);
    for (auto* tw : late->GetComponents<eng::Tweener>()) tw->delay = 0.2f;
    auto* ps = t->AddComponent<eng::ParticleSystem>();
    ps->loop = false;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 48}};
    ps->startSpeedMin = 6;
    ps->startSpeedMax = 14;
    ps->startLifetimeMin = 0.4f;
    ps->startLifetimeMax = 0.9f;
    ps->startSizeMin = 0.2f;
    ps->startSizeMax = 0.5f;
    ps->startColor = c;
    ps->colorOverLifetimeStart = eng::Color::white();
    ps->colorOverLifetimeEnd = c.WithAlpha(0);
    ps->drag = 1.5f;
    ps->sprite = "fx_spark";
    ps->sortingLayerName = "Effect";
    return t;
}

}  // namespace

void AddRunEffects(GamePlayBuild& b) {
    if (auto* ui = eng::FindObjectOfType<GameUIController>(true)) {
        ui->flashScreenPrefab = FlashTemplate();
        if (b.camera) ui->cameraShake = CameraNudge(b.camera);
    }
    if (GameController* game = b.game) {
        int ship = MainShipData::MainShip;
        if (!MainShipData::ValidId(ship)) ship = MainShipData::MainShip.Default();
        game->superNovaPrefab = SuperNovaTemplate(art::Palette::kElement[static_cast<size_t>(ship)]);
    }
}

}  // namespace scenes
