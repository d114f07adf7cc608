/*
 * Fills in effect prefabs, timings and child objects on a handful of enemy templates.
 * DressEnemyBehaviours builds one warning ring and one impact burst, then looks up each kind by
 * its component and writes to the template it finds, so a kind that is absent is passed over.
 * Enemy000 and Enemy007 share the ring, while Enemy004, Enemy011 and Enemy012 share the burst, so
 * a change to either shows on all its users.
 */
#include "scenes/gameplay/EnemyBehaviours.h"

#include "art/Palette.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Tween.h"
#include "scenes/gameplay/EffectTemplates.h"
#include "shots/RylBullet.h"

namespace scenes {
namespace {

// Returns the first template that holds a K, skipping null entries, or null when there is none. If
// two templates carried the same kind, only the earlier one would be dressed.
template <class K>
K* KindIn(const std::vector<eng::GameObject*>& templates) {
    for (eng::GameObject* t : templates)
        if (t)
            if (K* k = t->GetComponent<K>()) return k;
    return nullptr;
}

// The glowing ring that swells on a unit before its aimed volley.
eng::GameObject* WarningTemplate() {
    eng::GameObject* t = EffectTemplate("EnemyPrepareShot", "fx_ring", art::Palette::kEnemyPink.WithAlpha(0.9f), 1.4f);
    auto* grow = t->AddComponent<eng::TweenScale>();
    grow->from = {0.6f, 0.6f, 1};
    grow->to = {1.6f, 1.6f, 1};
    grow->duration = 0.6f;
    // Up and back takes 1.2 s, 0.6 s each way, so the 3 s lifetime below covers two and a half
    // pulses.
    grow->style = eng::TweenStyle::PingPong;
    // Handed back at the volley; the lifetime only catches a unit that dies first.
    if (auto* life = t->GetComponent<EffectLifetime>()) life->secondsLeft = 3.0f;
    return t;
}

// A streak behind a flyer, on its own child so it can be cut at a jump.
eng::GameObject* AddTrail(Enemy* e, eng::Color c) {
    eng::GameObject* g = eng::NewObject("Trail", e->gameObject());
    auto* trail = g->AddComponent<eng::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.45f;
    trail->endWidth = 0.0f;
    trail->startColor = c.WithAlpha(0.7f);
    trail->endColor = c.WithAlpha(0.0f);
    trail->sortingLayerName = "Enemy";
    // Draws the streak beneath sprites of order 0 in the same layer.
    trail->sortingOrder = -1;
    return g;
}

}  // namespace

void DressEnemyBehaviours(const std::vector<eng::GameObject*>& templates) {
    eng::GameObject* warning = WarningTemplate();
    eng::GameObject* impact = BurstTemplate("EnemyRamImpact", art::Palette::kEnemyOrange, 1.2f, {14, 3, 7, 0.5f, 0.3f});

    if (auto* e = KindIn<Enemy000>(templates)) e->prepareShotFxPrefab = warning;
    if (auto* e = KindIn<Enemy004>(templates)) {
        e->impactFxPrefab = impact;
        // The burst spins a halo about the mine.
        eng::GameObject* halo = eng::NewObject("BurstHalo", e->gameObject());
        auto* sr = halo->AddComponent<eng::SpriteRenderer>("fx_ring");
        sr->color = art::Palette::kEnemyOrange.WithAlpha(0.8f);
        sr->blend = eng::BlendMode::Additive;
        sr->sortingLayerName = "Enemy";
        auto* spin = halo->AddComponent<eng::TweenRotation>();
        spin->from = 0;
        spin->to = 360;
        spin->duration = 0.6f;
        // The spin starts out disabled and is listed in tweenRotations, which is the mine's handle
        // on it.
        spin->SetEnabled(false);
        e->tweenRotations.emplace_back(spin);
    }
    if (auto* e = KindIn<Enemy007>(templates)) {
        e->prepareShotFxPrefab = warning;
        e->timeLife = 0.6f;
        e->trailFx = AddTrail(e, art::Palette::kEnemyPink);
    }
    if (auto* e = KindIn<Enemy009>(templates)) e->repulsiveForce = 30.0f;
    if (auto* e = KindIn<Enemy010>(templates)) {
        e->acceleration = 3.0f;
        e->timeLife = 1.2f;
        e->timeCc = 0.6f;
        e->timeToShot = 1.5f;
        // Separate from the gun's own timeToNextTurn, which Arm sets to 0.4 for this kind.
        e->timeToNextTurn = 2.0f;
    }
    if (auto* e = KindIn<Enemy011>(templates)) e->impactFxPrefab = impact;
    if (auto* e = KindIn<Enemy012>(templates)) {
        e->impactFxPrefab = impact;
        e->timeToShot = 1.0f;
        e->trailFx = AddTrail(e, art::Palette::kEnemyOrange);
    }
}

}  // namespace scenes
