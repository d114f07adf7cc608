// The main ship: the object tagged "Player" with its weapon and body, one
// visual template per element (the chosen one is put under the body), the
// thrust and the trails, and the auto-aim marker.
#include <string>

#include "art/ArtBook.h"
#include "art/Palette.h"
#include "combat/ship/PlayerController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "scenes/gameplay/EnemyData.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {
namespace {

constexpr float kShipRadius = 0.6f;

// The visual of one main ship: its sprite bobbing in place.
eng::GameObject* ShipVisual(art::Element e) {
    // Named after the sprite, while AddShip files the same template under "MainShip" plus its
    // number, so a lookup in b.templates needs the number.
    eng::GameObject* t = eng::NewTemplate("MainShip_" + art::ShipSprite(e));
    auto* anim = t->AddComponent<eng::SkeletonAnimation>();
    anim->sprite = art::ShipSprite(e);
    anim->sortingLayerName = "Player";
    anim->startingAnimation = "idle_ingame";
    // The key must match startingAnimation above; rename one alone and the start animation has no
    // entry in this map.
    anim->animations["idle_ingame"] = {2.0f, {}};
    return t;
}

eng::GameObject* Thrust(eng::GameObject* ship, eng::Color c) {
    eng::GameObject* g = eng::NewObject("PowerEffect", ship);
    g->transform().localPosition = {0, -0.75f};
    g->transform().localRotation = 180;
    auto* ps = g->AddComponent<eng::ParticleSystem>();
    // With lifetimes of 0.15 to 0.3 s, this rate keeps about 9 to 18 particles alive, and at 2.5
    // to 4 units a second they reach roughly 0.4 to 1.2 units.
    ps->rateOverTime = 60;
    ps->shapeAngle = 22;
    ps->startSpeedMin = 2.5f;
    ps->startSpeedMax = 4.0f;
    ps->startLifetimeMin = 0.15f;
    ps->startLifetimeMax = 0.3f;
    ps->startSizeMin = 0.25f;
    ps->startSizeMax = 0.4f;
    ps->startColor = c;
    ps->colorOverLifetimeStart = eng::Color::white();
    ps->colorOverLifetimeEnd = c.WithAlpha(0);
    ps->sortingLayerName = "Player";
    ps->sortingOrder = -1;
    g->SetActive(false);
    return g;
}

eng::GameObject* Trail(eng::GameObject* ship, eng::Vector2 at, eng::Color c) {
    eng::GameObject* g = eng::NewObject("SmokeFx", ship);
    g->transform().localPosition = at;
    auto* tr = g->AddComponent<eng::TrailRenderer>();
    // At the 11 units a second that ShipLife.cpp gives for full thrust, 0.35 s leaves a streak of
    // just under 4 units.
    tr->time = 0.35f;
    tr->startWidth = 0.22f;
    tr->endWidth = 0.0f;
    tr->startColor = c.WithAlpha(0.7f);
    tr->endColor = c.WithAlpha(0.0f);
    tr->sortingLayerName = "Player";
    // One below the thrust's -1 on the same layer, so the flame is drawn over the trails.
    tr->sortingOrder = -2;
    return g;
}

}  // namespace

void AddShip(GamePlayBuild& b) {
    eng::GameObject* visuals[MainShipData::kShipCount];
    for (int i = 0; i < MainShipData::kShipCount; ++i) {
        // The cast relies on ship ids and art::Element values running in the same order from 0;
        // reordering either one gives ships the wrong look.
        visuals[i] = ShipVisual(static_cast<art::Element>(i));
        b.templates["MainShip" + std::to_string(i)] = visuals[i];
    }
    int id = MainShipData::MainShip;
    if (!MainShipData::ValidId(id)) id = 1;
    // Read after the id check, because id indexes both this palette and visuals; an invalid saved
    // id has become 1 by now.
    const eng::Color tint = art::Palette::kElement[id];

    eng::GameObject* ship = eng::NewObject("Player");
    ship->tag = "Player";
    // A negative layer is not applied, and the ship then keeps the layer it was created with.
    if (const int layer = PlayerLayer(); layer >= 0) ship->layer = layer;
    ship->transform().localPosition = {0, -4};
    // AddShipLife takes the ship from here and searches by tag only when this is null.
    b.ship = ship;
    auto* collider = ship->AddComponent<eng::CircleCollider2D>(kShipRadius);
    collider->isTrigger = true;

    eng::GameObject* body = eng::NewObject("Body", ship);
    eng::Instantiate(visuals[id], body);

    auto* pc = ship->AddComponent<PlayerController>();
    pc->playerCollider = collider;
    pc->botLayerMask = eng::LayerMask::Of(EnemyLayer());  // every unit it burns is on it
    pc->body = body;
    pc->powerEffect = Thrust(ship, tint);
    pc->smokeFx = {Trail(ship, {-0.55f, -0.45f}, tint), Trail(ship, {0.55f, -0.45f}, tint)};
    // Runs before the damage is read, so SetBaseDamage gets the value as it stands after the
    // selection.
    GameData::SelectEquippedShip();
    pc->SetBaseDamage(GameData::MainShipDmg);

    eng::GameObject* dash = eng::NewObject("DashFx", ship);
    auto* glow = dash->AddComponent<eng::SpriteRenderer>("fx_glow");
    glow->color = tint.WithAlpha(0.6f);
    glow->sortingLayerName = "Effect";
    dash->transform().localScale = {2.2f, 2.2f, 1};
    dash->SetActive(false);
    pc->dashFx = dash;

    eng::GameObject* level = eng::NewTemplate("LevelUpFx");
    auto* ring = level->AddComponent<eng::SpriteRenderer>("fx_ring");
    ring->color = art::Palette::kStar;
    ring->sortingLayerName = "Effect";
    level->transform().localScale = {1.8f, 1.8f, 1};
    pc->levelUpprefab = level;
    b.templates["LevelUpFx"] = level;

    // Made without a parent, unlike the dash glow, so the ship's own movement does not carry it
    // along.
    eng::GameObject* marker = eng::NewObject("TargetPoint");
    auto* mark = marker->AddComponent<eng::SpriteRenderer>("target_marker");
    mark->sortingLayerName = "Effect";
    marker->transform().localScale = {1.4f, 1.4f, 1};
    marker->SetActive(false);
    b.targetPoint = marker;
}

}  // namespace scenes
