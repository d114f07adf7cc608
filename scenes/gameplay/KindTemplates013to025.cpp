// Tuning of the later enemy kinds' templates beyond the table row: their
// timings, the aim lines, the turret spin, the carrier's child, the warning.
#include <string>

#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tween.h"
#include "scenes/gameplay/EffectTemplates.h"
#include "scenes/gameplay/EnemyData.h"
#include "shots/RylBullet.h"

namespace scenes {
namespace {

template <class K>
K* KindAt(const std::vector<eng::GameObject*>& t, size_t i) {
    return i < t.size() && t[i] ? t[i]->GetComponent<K>() : nullptr;
}

// A thin line from the enemy's centre along the line's own up axis.
eng::GameObject* AimLine(eng::GameObject* parent, int k, float length) {
    eng::GameObject* line = eng::NewObject("AimLine" + std::to_string(k), parent);
    eng::GameObject* beam = eng::NewObject("Beam", line);
    beam->transform().localPosition = {0, length * 0.5f, 0};
    // The plain sprite is 0.08 units square.
    beam->transform().localScale = {0.07f / 0.08f, length / 0.08f, 1};
    auto* sr = beam->AddComponent<eng::SpriteRenderer>("white");
    sr->sortingLayerName = "Enemy";
    sr->color = eng::Color(1.0f, 0.3f, 0.55f, 0.55f);
    line->transform().localRotation = (k % 2 == 0) ? 90.0f : -90.0f;
    line->SetActive(false);
    return line;
}

}  // namespace

void TuneKinds013to025(const std::vector<eng::GameObject*>& t) {
    // The glow that warns of a shot; it hands itself back if the shot never comes.
    eng::GameObject* warning = EffectTemplate("PrepareShotFx", "fx_glow", eng::Color(1.0f, 0.25f, 0.6f, 0.9f), 1.1f);
    if (auto* life = warning->GetComponent<EffectLifetime>()) life->secondsLeft = 3.0f;

    if (auto* e = KindAt<Enemy013>(t, 13)) {
        e->prepareShotFxPrefab = warning;
        e->timeToNextTurn = 2.5f;
    }
    if (auto* e = KindAt<Enemy014>(t, 14)) {
        e->timeToShot = 1.4f;      // turning toward the ship before each lock
        e->timeToNextTurn = 1.6f;  // gliding to the lock
    }
    if (auto* e = KindAt<Enemy017>(t, 17)) {
        e->timeLife = 2.5f;
        e->timeToShot = 1.0f;  // the lines swing onto the lock
        for (int k = 0; k < 2; ++k) e->target.emplace_back(AimLine(e->gameObject(), k, 14.0f));
    }
    if (auto* e = KindAt<Enemy018>(t, 18)) {
        e->timeLife = 3.0f;
        e->timeToShot = 2.5f;
        e->timeToNextTurn = 1.5f;
    }
    if (auto* e = KindAt<Enemy019>(t, 19)) {
        e->timeLife = 1.2f;
        e->acceleration = 6.0f;
        e->timeCc = 0.5f;
        e->timeToShot = 1.5f;
        e->timeToNextTurn = 2.5f;
    }
    if (auto* e = KindAt<Enemy020>(t, 20)) {
        e->timeToNextTurn = 2.0f;
        auto* spin = e->gameObject()->AddComponent<eng::TweenRotation>();
        spin->from = 0;
        spin->to = 360;
        spin->duration = 0.8f;
        spin->method = eng::TweenEase::EaseOut;
        spin->SetEnabled(false);
        e->tweenRotation = spin;
    }
    if (auto* e = KindAt<Enemy021>(t, 21)) {
        e->timeToShot = 2.5f;
        auto* glide = e->gameObject()->AddComponent<eng::TweenPosition>();
        glide->duration = 1.0f;
        glide->method = eng::TweenEase::EaseInOut;
        glide->SetEnabled(false);
        e->tweenPosition = glide;
    }
    if (auto* e = KindAt<Enemy023>(t, 23)) {
        e->repulsiveForce = 20.0f;  // a lean, not a shove: half of it is applied
        e->hitRadius = 5.0f;
    }
    if (auto* e = KindAt<Enemy024>(t, 24)) {
        e->minTime = 3.0f;
        e->maxTime = 5.0f;
        if (t.size() > 9) e->childPrefab = t[9];  // the walker
        // The heavy carrier wears a shield bubble.
        e->gameObject()->AddComponent<EnemyShield>();
        eng::GameObject* bubble = eng::NewObject("Shield", e->gameObject());
        bubble->transform().localScale = {1.35f, 1.35f, 1};
        auto* sr = bubble->AddComponent<eng::SpriteRenderer>("fx_shield");
        sr->sortingLayerName = "Enemy";
        sr->sortingOrder = 1;
        sr->blend = eng::BlendMode::Additive;
    }
}

void TuneVariants(const std::vector<eng::GameObject*>& t) {
    if (auto* e = KindAt<EnemyRandomHide>(t, 5)) {
        eng::GameObject* g = e->gameObject();
        e->appearFx = BurstTemplate("HideAppearFx", eng::Color(0.75f, 0.45f, 1.0f, 1.0f), 1.4f, {14, 1, 4, 0.5f, 0.25f});
        e->disappearFx = BurstTemplate("HideVanishFx", eng::Color(0.45f, 0.2f, 0.7f, 1.0f), 1.2f, {10, 3, 6, 0.35f, 0.2f});
        e->timeToUnHide = 1.5f;
        e->stopDistance = 7.0f;  // never shows up on top of the ship
        e->minTime = 1.0f;
        e->maxTime = 2.0f;
        // It starts hidden: its first appearance comes with the effect.
        if (auto* sr = g->GetComponent<eng::SpriteRenderer>()) sr->SetEnabled(false);
        if (auto* col = g->GetComponent<eng::Collider2D>()) {
            col->SetEnabled(false);
            e->enemyCollider = col;
        }
    }
    if (auto* e = KindAt<EnemyTransfigure>(t, 16)) {
        eng::GameObject* g = e->gameObject();
        auto* glide = g->AddComponent<eng::TweenPosition>();
        glide->duration = 1.0f;
        glide->method = eng::TweenEase::EaseInOut;
        glide->SetEnabled(false);
        e->tweenPosition = glide;
        eng::GameObject* glow = eng::NewObject("MorphGlow", g);
        glow->transform().localScale = {4.2f, 4.2f, 1};
        auto* sr = glow->AddComponent<eng::SpriteRenderer>("fx_glow");
        sr->sortingLayerName = "Enemy";
        sr->sortingOrder = -1;
        sr->blend = eng::BlendMode::Additive;
        sr->color = eng::Color(0.45f, 0.95f, 1.0f, 0.8f);
        glow->SetActive(false);
        e->morphFx = glow;
    }
}

}  // namespace scenes
