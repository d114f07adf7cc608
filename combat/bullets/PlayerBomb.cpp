/*
 * Drifts a mine until its fuse runs out or an enemy touches it; both paths meet in Explode, which
 * damages the living bots in range and returns the mine to the pool. exploded_ guards every step
 * against a second blast.
 */
#include "combat/bullets/PlayerBomb.h"

#include <vector>

#include "combat/GameController.h"
#include "combat/ship/PlayerController.h"
#include "enemies/Bot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "shots/RylBullet.h"

const std::string PlayerBomb::BotTag = "Enemy";
const std::string PlayerBomb::MineTag = "PlayerMine";

// Damage is fixed here, so later changes to the ship's base damage do not reach this mine.
void PlayerBomb::Start() {
    if (PlayerController* pc = PlayerController::Instance.Get()) damage = pc->baseDamage();
}

void PlayerBomb::Update() {
    if (exploded_) return;
    eng::Transform& t = transform();
    // Taken before the move and kept as the blast centre, since Explode reads origin_ rather than
    // the transform.
    origin_ = t.position();
    GameController* gc = GameController::Instance.Get();
    if (gc && gc->isPausing) return;
    float dt = eng::Time::deltaTime();
    timeCount += dt;
    t.Translate(eng::Vector3(t.up() * (-speed * dt)), true);
    if (timeCount >= timeToExplode) Explode();
}

void PlayerBomb::OnTriggerEnter2D(eng::Collider2D* other) {
    if (exploded_ || !other || !other->gameObject()->CompareTag(BotTag)) return;
    // The enemy that touched the mine can be hit again by the blast if it survives this.
    if (Bot* b = other->gameObject()->GetComponent<Bot>(); b && b->alive()) b->TakeDamage({damage});
    Explode();
}

void PlayerBomb::Explode() {
    if (exploded_) return;  // one blast per mine
    exploded_ = true;
    if (const eng::GameObject* fx = explodeFxPrefab.Get()) {
        if (eng::GameObject* g = eng::Pool::Spawn(fx, origin_, transform().rotation())) {
            if (auto* life = g->GetComponent<EffectLifetime>()) life->secondsLeft = 1.0f;
            else eng::Destroy(g, 1.0f);
        }
    }
    static std::vector<eng::Collider2D*> found;
    static std::vector<eng::Handle<Bot>> hit;
    found.clear();
    hit.clear();
    if (eng::Physics2D* physics = eng::Physics2D::Current())
        physics->OverlapCircleAll({origin_.x, origin_.y}, explodeRadius, botLayerMask, found);
    for (eng::Collider2D* c : found)
        if (c && c->gameObject()->CompareTag(BotTag))
            if (Bot* b = c->gameObject()->GetComponent<Bot>()) hit.emplace_back(b);
    std::vector<eng::Handle<Bot>> mine;
    // The nested Explode clears and refills the static lists, so this loop needs its own. Handles
    // let a bot destroyed by an earlier hit read as null.
    mine.swap(hit);  // a death below may set off another mine
    for (auto& h : mine)
        if (Bot* b = h.Get(); b && b->alive()) b->TakeDamage({damage});
    mine.clear();
    // Hands the emptied buffer back so its capacity serves the next blast.
    hit.swap(mine);
    eng::Pool::Return(gameObject());
}
