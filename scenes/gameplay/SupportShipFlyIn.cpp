// The support ship of the package waves: it flies in from above the screen
// when the wave starts, and the package panel opens when the main ship
// reaches it (in place of the panel opening with the wave).
#include "art/ArtBook.h"
#include "art/Palette.h"
#include "combat/GameController.h"
#include "combat/effects/AngleShip.h"
#include "combat/reward/RewardPanels.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tween.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddSupportShipFlyIn(GamePlayBuild& b) {
    if (!b.game) return;
    const eng::Color tint = art::Palette::kConfirm;
    eng::GameObject* carrier = eng::NewObject("AngleShip");
    carrier->transform().localPosition = {0, 13, 0};
    carrier->AddComponent<eng::CircleCollider2D>(1.4f)->isTrigger = true;
    auto* angle = carrier->AddComponent<AngleShip>();
    angle->packageSupportController = PackageSupportController::Instance;

    eng::GameObject* glow = eng::NewObject("Glow", carrier);
    auto* halo = glow->AddComponent<eng::SpriteRenderer>("fx_glow");
    halo->color = tint.WithAlpha(0.45f);
    halo->blend = eng::BlendMode::Additive;
    halo->sortingLayerName = "Effect";
    glow->transform().localScale = {4.2f, 4.2f, 1};
    eng::GameObject* hull = eng::NewObject("Hull", carrier);
    auto* sr = hull->AddComponent<eng::SpriteRenderer>(art::DroneSprite(0));
    sr->sortingLayerName = "Player";
    hull->transform().localScale = {2.2f, 2.2f, 1};
    hull->transform().localRotation = 180.0f;  // nose down, towards the ship
    eng::GameObject* thrust = eng::NewObject("Thrust", carrier);
    thrust->transform().localPosition = {0, 1.0f, 0};
    auto* ps = thrust->AddComponent<eng::ParticleSystem>();
    ps->rateOverTime = 40;
    ps->maxParticles = 64;
    ps->shapeAngle = 30;
    ps->startLifetimeMin = 0.2f;
    ps->startLifetimeMax = 0.4f;
    ps->startSpeedMin = 2.0f;
    ps->startSpeedMax = 4.0f;
    ps->startSizeMin = 0.2f;
    ps->startSizeMax = 0.4f;
    ps->startColor = tint;
    ps->sortingLayerName = "Effect";

    auto* flight = carrier->AddComponent<eng::TweenPosition>();
    flight->from = {0, 13, 0};
    flight->to = {0, 3, 0};
    flight->duration = 2.5f;
    flight->worldSpace = true;
    flight->method = eng::TweenEase::EaseOut;
    flight->SetEnabled(false);
    carrier->SetActive(false);
    b.game->angleShipTweenPosition = flight;

    // The panel now waits for the ship to reach the carrier.
    EnemyHooks::Get().packageWaveStarted = [] { eng::Log::Debug("package: the support ship flies in"); };
}

}  // namespace scenes
