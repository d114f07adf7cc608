// The main ship's element on the enemies: the element component on every
// enemy and boss template, with its burn, corrosion, infection, frost and
// heal effects, the frostbite blast and the lightning line of the chain.
#include "art/Palette.h"
#include "combat/GameController.h"
#include "combat/effects/BotOnMainShipDamage.h"
#include "combat/effects/ThunderLine.h"
#include "enemies/Bot.h"
#include "enemies/EnemySpawner.h"
#include "engine/core/GameObject.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/gameplay/EffectTemplates.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "shots/RylBullet.h"

namespace scenes {
namespace {

eng::Color Element(art::Element e) { return art::Palette::Of(e); }

// A status effect that rides on its unit: a soft glow and a steady stream.
struct StatusLook {
    const char* sprite;  // of the particles; empty: soft dots
    float rate, lifeMin, lifeMax, speedMin, speedMax, sizeMin, sizeMax;
    float gravity;       // negative rises
    float coneAngle;
    float glowScale, glowAlpha;
};

eng::GameObject* StatusTemplate(const std::string& name, eng::Color c, const StatusLook& look) {
    eng::GameObject* t = eng::NewTemplate(name);
    auto* glow = t->AddComponent<eng::SpriteRenderer>("fx_glow");
    glow->color = c.WithAlpha(look.glowAlpha);
    glow->blend = eng::BlendMode::Additive;
    glow->sortingLayerName = "Effect";
    t->transform().localScale = {1, 1, 1};
    eng::GameObject* stream = eng::NewObject("Stream", t);
    auto* ps = stream->AddComponent<eng::ParticleSystem>();
    ps->loop = true;
    ps->rateOverTime = look.rate;
    ps->maxParticles = 64;
    ps->startLifetimeMin = look.lifeMin;
    ps->startLifetimeMax = look.lifeMax;
    ps->startSpeedMin = look.speedMin;
    ps->startSpeedMax = look.speedMax;
    ps->startSizeMin = look.sizeMin;
    ps->startSizeMax = look.sizeMax;
    ps->shapeAngle = look.coneAngle;
    ps->shapeRadius = 0.35f;
    ps->gravity = look.gravity;
    ps->startColor = c;
    ps->colorOverLifetimeStart = eng::Color::white();
    ps->colorOverLifetimeEnd = eng::Color(1, 1, 1, 0);
    ps->sizeOverLifetimeEnd = 0.2f;
    if (look.sprite[0]) ps->sprite = look.sprite;
    ps->sortingLayerName = "Effect";
    // The glow is a little larger than the units it sits on.
    glow->transform().localScale = {look.glowScale, look.glowScale, 1};
    return t;
}

eng::GameObject* ThunderLineTemplate() {
    eng::GameObject* t = eng::NewTemplate("ThunderLine");
    auto* bolt = t->AddComponent<eng::LightningBolt>();
    bolt->segments = 10;
    bolt->amplitude = 0.35f;
    bolt->width = 0.09f;
    bolt->color = eng::Color::Hex(0xFFF8D8);
    bolt->glowColor = Element(art::Element::Thunder);
    bolt->branches = 0;  // a branch costs a fresh list per redraw
    bolt->lifetime = -1.0f;
    bolt->refreshInterval = 0.05f;
    bolt->sortingLayerName = "Effect";
    auto* line = t->AddComponent<ThunderLine>();
    line->lineRenderer = bolt;
    return t;
}

}  // namespace

void AddElementEffects(GamePlayBuild& b) {
    const eng::Color fire = Element(art::Element::Fire);
    const eng::Color poison = Element(art::Element::Poison);
    const eng::Color ice = Element(art::Element::Ice);
    const eng::Color water = Element(art::Element::Water);
    // Flames rise up the screen whatever the unit's heading; bubbles drift;
    // frost glints.
    eng::GameObject* burn = StatusTemplate(
        "FireFx", fire, {"", 45, 0.3f, 0.6f, 0.4f, 1.2f, 0.3f, 0.55f, -5.0f, 360, 2.0f, 0.8f});
    eng::GameObject* corrode = StatusTemplate(
        "PoisonFx", poison, {"", 18, 0.5f, 0.9f, 0.3f, 0.8f, 0.2f, 0.4f, -1.5f, 360, 1.9f, 0.7f});
    eng::GameObject* frost = StatusTemplate(
        "FrostFx", ice, {"fx_spark", 14, 0.4f, 0.7f, 0.2f, 0.6f, 0.3f, 0.5f, 0, 360, 1.9f, 0.7f});
    eng::GameObject* infection = BurstTemplate("InfectionFx", poison, 1.4f, {24, 2.0f, 5.0f, 0.6f, 0.35f});
    infection->GetComponent<EffectLifetime>()->secondsLeft = 0.7f;
    eng::GameObject* heal = BurstTemplate("RevitalizeFx", water, 1.2f, {18, 1.5f, 3.5f, 0.5f, 0.3f});
    heal->GetComponent<EffectLifetime>()->secondsLeft = 0.6f;
    eng::GameObject* frostBite = BurstTemplate("FrostBiteFx", ice, 2.5f, {30, 3.0f, 7.0f, 0.5f, 0.4f});
    if (b.game) b.game->thunderLinePrefab = ThunderLineTemplate();

    EnemySpawner* spawner = eng::FindObjectOfType<EnemySpawner>();
    if (!spawner) return;
    for (auto& h : spawner->botPrefabs) {
        eng::GameObject* t = h.Get();
        if (!t) continue;
        Bot* bot = t->GetComponent<Bot>();
        if (!bot || t->GetComponent<BotOnMainShipDamage>()) continue;
        auto* element = t->AddComponent<BotOnMainShipDamage>();
        element->fireFxPrefab = burn;
        element->poisonFxPrefab = corrode;
        element->infectionFxPrefab = infection;
        element->frostFxPrefab = frost;
        element->revitalizeFxPrefab = heal;
        bot->frostBiteFxPrefab = frostBite;
    }
}

}  // namespace scenes
