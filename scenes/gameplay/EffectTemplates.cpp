/*
 * Builds the two kinds of one-shot effect template that callers tune further: a tinted additive
 * sprite, and the same sprite with a particle burst on top. BurstTemplate starts from
 * EffectTemplate, so both carry an EffectLifetime, whose secondsLeft a caller may overwrite
 * afterwards.
 */
#include "scenes/gameplay/EffectTemplates.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "shots/RylBullet.h"

namespace scenes {

eng::GameObject* EffectTemplate(const std::string& name, const std::string& sprite, eng::Color c, float scale) {
    eng::GameObject* t = eng::NewTemplate(name);
    auto* sr = t->AddComponent<eng::SpriteRenderer>(sprite);
    sr->color = c;
    sr->blend = eng::BlendMode::Additive;
    sr->sortingLayerName = "Effect";
    t->transform().localScale = {scale, scale, 1};
    t->AddComponent<EffectLifetime>();
    return t;
}

eng::GameObject* BurstTemplate(const std::string& name, eng::Color c, float scale, const BurstLook& look) {
    eng::GameObject* t = EffectTemplate(name, "fx_ring", c, scale);
    auto* ps = t->AddComponent<eng::ParticleSystem>();
    ps->loop = false;
    // With no steady rate and no loop, the single burst at time zero is all the sparks there are.
    ps->rateOverTime = 0;
    ps->bursts = {{0, look.count}};
    ps->startSpeedMin = look.speedMin;
    ps->startSpeedMax = look.speedMax;
    ps->startLifetimeMin = 0.15f;
    ps->startLifetimeMax = look.lifeMax;
    ps->startSizeMin = 0.12f;
    ps->startSizeMax = look.sizeMax;
    ps->startColor = c;
    ps->sprite = "fx_spark";
    ps->sortingLayerName = "Effect";
    return t;
}

}  // namespace scenes
