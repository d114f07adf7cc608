/*
 * Builds a bare enemy template for a kind, places copies of it through the run's registry and
 * reads back when and where they fired. The emitter sits on a child object, so it finds its enemy
 * by looking up the hierarchy and the test finds the emitter by looking down from the bot.
 */
#pragma once
// Kinds placed alone in the run scene of the enemy tests: a template with a
// collider, a body and an emitter that only counts its volleys.
#include <functional>
#include <memory>
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/shots/BotBaseShot.h"
#include "enemies/shots/EnemyBulletController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EnemyFixture.h"

namespace kindtest {

// An emitter that records when it was told to fire and where its enemy stood.
class CountingShot : public BotBaseShot {
public:
    struct Volley {
        float time;
        eng::Vector2 at;
        eng::Vector3 endPos;
    };
    std::vector<Volley> volleys;
    CountingShot() = default;
    CountingShot(const CountingShot&) = default;
    // Clones carry the list along, so a template that has never fired yields copies with empty
    // records.
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<CountingShot>(*this); }
    void Shot() override {
        const Enemy* e = GetComponentInParent<Enemy>();
        // Without an Enemy above it the volley is still recorded, with zero positions, so the
        // count stays right.
        volleys.push_back({eng::Time::time(), e ? eng::Vector2(e->transform().position()) : eng::Vector2{},
                           e ? e->endPos : eng::Vector3{}});
    }
};

template <class K>
eng::GameObject* KindTemplate(const std::function<void(K&)>& tune = {}) {
    eng::GameObject* t = eng::NewTemplate(K::kKind);
    t->tag = "Enemy";
    t->AddComponent<eng::CircleCollider2D>(0.5f)->isTrigger = true;
    auto* rb = t->AddComponent<eng::Rigidbody2D>();
    rb->linearDrag = 4.0f;
    rb->freezeRotation = true;
    K* k = t->AddComponent<K>();
    k->maxHp = 1e6f;
    k->moveSpeed = k->basicMoveSpeed = 3.0f;
    k->minTime = 1.0f;
    k->maxTime = 2.0f;
    k->timeToShot = 1.0f;
    k->timeToNextTurn = 1.0f;
    eng::GameObject* g = eng::NewObject("EnemyBulletController", t);
    auto* guns = g->AddComponent<EnemyBulletController>();
    guns->baseShot.emplace_back(g->AddComponent<CountingShot>());
    // Runs last, so a test's values replace the defaults set above.
    if (tune) tune(*k);
    return t;
}

template <class K>
K* Place(enemytest::RunScene& run, eng::GameObject* tmpl, eng::Vector3 at, float rotation = 0) {
    eng::GameObject* g = run.registry->GetEnemy(tmpl, at, rotation);
    // The result is null when the registry gives no object or the object lacks a K.
    return g ? g->GetComponent<K>() : nullptr;
}

inline const std::vector<CountingShot::Volley>& Volleys(const Bot& b) {
    // Static, so the returned reference stays valid for a bot that has no emitter.
    static const std::vector<CountingShot::Volley> none;
    const CountingShot* s = b.GetComponentInChildren<CountingShot>();
    return s ? s->volleys : none;
}

inline eng::Vector2 Pos(const eng::Component& c) { return c.transform().position(); }

}  // namespace kindtest
