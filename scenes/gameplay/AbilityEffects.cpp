// The ability effects: the reflector, vortex and thunder-field templates of the
// active ship skill, and the shockwave and electric balls that two run skills
// switch on beside the ship.
#include <string>

#include "art/Palette.h"
#include "combat/GameController.h"
#include "combat/controls/PlayerAbilities.h"
#include "combat/effects/AbilityEffects.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {
namespace {

// The charge the barrier starts with before it swallows anything.
constexpr float kReflectorCharge = 300.0f;

// Builds the visuals and triggers of the ship's abilities and hands them to the objects that use
// them. Skeleton and Glow are the shared pieces; the three template functions combine them with
// colliders and ability components. AddAbilityEffects stores those templates on the game
// controller, then builds four more effects directly under the ability list and stores them on
// PlayerAbilities. It therefore has to run after the game, its PlayerAbilities and the ability
// list are in place.
eng::SkeletonAnimation* Skeleton(eng::GameObject* g, const char* sprite, eng::Color c) {
    auto* a = g->AddComponent<eng::SkeletonAnimation>();
    a->sprite = sprite;
    a->color = c;
    a->sortingLayerName = "Effect";
    a->animations["in"].duration = 1.067f;
    a->animations["out"].duration = 0.2f;
    a->animations["idle"].duration = 0.8f;
    return a;
}

// The glow gets a child object of its own, so its scale leaves the parent's collider and the other
// children alone.
void Glow(eng::GameObject* parent, eng::Color c, float scale) {
    eng::GameObject* g = eng::NewObject("Glow", parent);
    auto* sr = g->AddComponent<eng::SpriteRenderer>("fx_glow");
    sr->color = c;
    sr->blend = eng::BlendMode::Additive;
    sr->sortingLayerName = "Effect";
    g->transform().localScale = {scale, scale, 1};
}

// The ring is drawn at scale 3.6, a radius of about 1.62 at 0.45 per unit of scale, so it sits
// just inside the 1.7 trigger. The ring's skeleton is passed to the component, which sits on the
// parent.
eng::GameObject* ReflectorTemplate() {
    const eng::Color shield = art::Palette::kNode;
    eng::GameObject* t = eng::NewTemplate("Reflector");
    t->AddComponent<eng::CircleCollider2D>(1.7f)->isTrigger = true;
    auto* r = t->AddComponent<Reflector>();
    r->damage = kReflectorCharge;
    Glow(t, shield.WithAlpha(0.3f), 3.8f);
    eng::GameObject* ring = eng::NewObject("Shield", t);
    ring->transform().localScale = {3.6f, 3.6f, 1};
    r->skeletonAnimation = Skeleton(ring, "fx_ring", shield.WithAlpha(0.9f));
    return t;
}

// The colour tints only the trails; the blades themselves are drawn white. Each blade carries its
// own trigger, while the root has none.
eng::GameObject* VortexTemplate(eng::Color c) {
    eng::GameObject* t = eng::NewTemplate("Vortex");
    t->AddComponent<Vortex>();
    constexpr int kBlades = 6;
    for (int i = 0; i < kBlades; ++i) {
        eng::GameObject* p = eng::NewObject("VortexPoint" + std::to_string(i), t);
        // Blades stand 60 degrees apart on a circle of radius 1.2: the first at (0, 1.2), the
        // fourth, turned by 180, at (0, -1.2). The same angle goes into the blade's rotation, so
        // each one faces outward alike.
        const eng::Vector2 at = eng::Mathf::Rotate({0, 1.2f}, 360.0f * i / kBlades);
        p->transform().localPosition = {at.x, at.y, 0};
        p->transform().localRotation = 360.0f * i / kBlades;
        p->transform().localScale = {1.3f, 1.3f, 1};
        p->AddComponent<eng::CircleCollider2D>(0.4f)->isTrigger = true;
        auto* point = p->AddComponent<VortexPoint>();
        point->scaleAmount = 0.18f;
        point->skeletonAnimation = Skeleton(p, "fx_spark", eng::Color::white());
        auto* trail = p->AddComponent<eng::TrailRenderer>();
        // The trail narrows to zero width and fades to zero alpha, so its tail has no hard end.
        trail->time = 0.35f;
        trail->startWidth = 0.3f;
        trail->endWidth = 0.0f;
        trail->startColor = c.WithAlpha(0.8f);
        trail->endColor = c.WithAlpha(0.0f);
        trail->sortingLayerName = "Effect";
    }
    return t;
}

// The trigger and the component sit on the root, and the scaled core is a child, so resizing the
// picture does not resize the field.
eng::GameObject* ThunderDischargeTemplate() {
    const eng::Color bolt = art::Palette::Of(art::Element::Thunder);
    eng::GameObject* t = eng::NewTemplate("ThunderDischarge");
    t->AddComponent<eng::CircleCollider2D>(2.2f)->isTrigger = true;
    auto* field = t->AddComponent<ThunderDischarge>();
    eng::GameObject* core = eng::NewObject("Core", t);
    core->transform().localScale = {4.6f, 4.6f, 1};
    field->skeletonAnimation = Skeleton(core, "fx_glow", bolt.WithAlpha(0.75f));
    // Arcs crackling out from the core to the field's edge.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* arc = eng::NewObject("Arc" + std::to_string(i), t);
        auto* l = arc->AddComponent<eng::LightningBolt>();
        // Local coordinates keep the arcs attached to the field wherever it is placed.
        l->useWorldSpace = false;
        // The arcs end at 2.1, just inside the 2.2 trigger. The 20 degree offset puts them at 20,
        // 110, 200 and 290 degrees, off the axes.
        const eng::Vector2 end = eng::Mathf::Rotate({0, 2.1f}, 90.0f * i + 20.0f);
        l->startPosition = {0, 0, 0};
        l->endPosition = {end.x, end.y, 0};
        l->segments = 8;
        l->amplitude = 0.35f;
        l->branches = 0;
        l->glowColor = bolt;
        l->refreshInterval = 0.06f;
        l->sortingLayerName = "Effect";
    }
    return t;
}

}  // namespace

void AddAbilityEffects(GamePlayBuild& b) {
    GameController* game = b.game;
    if (!game) return;
    const int enemyLayer = eng::LayerMask::NameToLayer("Enemy");
    // If no layer is called "Enemy", the index is negative and the mask falls back to all layers,
    // so the shockwave is not left with an empty mask.
    const uint32_t enemyMask = enemyLayer >= 0 ? eng::LayerMask::Of(enemyLayer) : eng::LayerMask::kAll;
    const eng::Color spark = art::Palette::Of(art::Element::Thunder);
    // The templates are assigned before the ability list is looked up, so the controller has them
    // even when the early return below is taken.
    game->reflectorPrefab = ReflectorTemplate();
    game->vortexPrefab = VortexTemplate(art::Palette::kNode);
    game->thunderDischargePrefab = ThunderDischargeTemplate();

    PlayerAbilities* abilities = game->playerAbilities.Get();
    // Either handle may be empty; without the list there is nothing to hang the remaining effects
    // on.
    eng::GameObject* list = abilities ? abilities->abilityList.Get() : nullptr;
    if (!list) return;

    eng::GameObject* wave = eng::NewObject("RepulsiveForce", list);
    auto* push = wave->AddComponent<RepulsiveForce>();
    push->botLayerMask = enemyMask;
    eng::GameObject* ring = eng::NewObject("Ring", wave);
    auto* sr = ring->AddComponent<eng::SpriteRenderer>("fx_ring");
    sr->color = eng::Color::Hex(0xA8C8FF).WithAlpha(0.55f);
    sr->blend = eng::BlendMode::Additive;
    sr->sortingLayerName = "Effect";
    // The component gets the ring as a separate object, so the picture can be changed without
    // touching the wave's own transform.
    push->ring = ring;
    // Like the three effects after it, the wave is filled first, then switched off and stored, so
    // it is complete but unseen until something activates it.
    wave->SetActive(false);
    abilities->repulsiveForce = wave;

    // The relativity field slows units and enemy rounds inside it by its tag;
    // the burning circuit's damage is the ship's, this is its look.
    eng::GameObject* field = eng::NewObject("RelativityField", list);
    field->tag = "SkillRelativityField";
    field->AddComponent<eng::CircleCollider2D>(3.5f)->isTrigger = true;
    Glow(field, eng::Color::Hex(0x8FA8FF).WithAlpha(0.22f), 8.0f);
    // The rim shows the trigger's reach: 7.8 x 0.45 = 3.51 against a radius of 3.5. Change the two
    // together, or the picture no longer matches the slowed area.
    eng::GameObject* edge = eng::NewObject("Edge", field);
    auto* rim = edge->AddComponent<eng::SpriteRenderer>("fx_ring");
    rim->color = eng::Color::Hex(0x8FA8FF).WithAlpha(0.35f);
    rim->blend = eng::BlendMode::Additive;
    rim->sortingLayerName = "Effect";
    edge->transform().localScale = {7.8f, 7.8f, 1};  // the ring sprite's radius is 0.45 of its scale
    field->SetActive(false);
    abilities->relativityField = field;

    // It has no collider, so its size here affects only the picture.
    eng::GameObject* circuit = eng::NewObject("BurningCircuit", list);
    Glow(circuit, art::Palette::Of(art::Element::Fire).WithAlpha(0.16f), 11.0f);
    // Drawn at 11.1 x 0.45 = 4.995; a different reach for the circuit needs a new scale here.
    eng::GameObject* circuitEdge = eng::NewObject("Edge", circuit);
    auto* hot = circuitEdge->AddComponent<eng::SpriteRenderer>("fx_ring");
    hot->color = art::Palette::Of(art::Element::Fire).WithAlpha(0.3f);
    hot->blend = eng::BlendMode::Additive;
    hot->sortingLayerName = "Effect";
    circuitEdge->transform().localScale = {11.1f, 11.1f, 1};  // the circuit's 5 units
    circuit->SetActive(false);
    abilities->burningCircuit = circuit;

    eng::GameObject* balls = eng::NewObject("ElectricalAnomoly", list);
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* ball = eng::NewObject("Ball" + std::to_string(i), balls);
        // The first ball sits at x = -2 and the second at x = 2, one on either side of the holder.
        ball->transform().localPosition = {i == 0 ? -2.0f : 2.0f, 0, 0};
        ball->AddComponent<eng::CircleCollider2D>(0.35f)->isTrigger = true;
        auto* orb = ball->AddComponent<ElectricalAnomoly>();
        // This is the object carrying PlayerAbilities, not the holder that the ball hangs under.
        orb->parent = abilities->gameObject();
        Glow(ball, spark.WithAlpha(0.9f), 1.9f);
        eng::GameObject* core = eng::NewObject("Core", ball);
        auto* dot = core->AddComponent<eng::SpriteRenderer>("circle");
        dot->color = eng::Color::Hex(0xFFF8D8);
        dot->sortingLayerName = "Effect";
        core->transform().localScale = {0.45f, 0.45f, 1};
        auto* ps = ball->AddComponent<eng::ParticleSystem>();
        ps->rateOverTime = 24;
        // At 24 particles a second living at most 0.3 s, about 7 exist at once, so the cap of 32
        // is not reached.
        ps->maxParticles = 32;
        ps->startLifetimeMin = 0.15f;
        ps->startLifetimeMax = 0.3f;
        ps->startSpeedMin = 1.0f;
        ps->startSpeedMax = 2.5f;
        ps->startSizeMin = 0.15f;
        ps->startSizeMax = 0.3f;
        ps->startColor = spark;
        ps->sprite = "fx_spark";
        ps->sortingLayerName = "Effect";
    }
    // Both balls hang under this holder, so one switch covers the pair.
    balls->SetActive(false);
    abilities->electricalAnomoly = balls;
}

}  // namespace scenes
