/*
 * Carries a bullet through one flight: OnEnable opens it with a new id, and EndFlight closes it,
 * takes the bullet out of the registry and gives the object back. SpawnObject marks what came from
 * the pool, and ReturnObject goes by those marks to return, retire or destroy it. inFlight_ makes
 * the end happen once per flight. EffectLifetime returns effects to their pool on a countdown that
 * pauses while its object is disabled.
 */
#include "shots/RylBullet.h"

#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "shots/RylBulletManager.h"

const std::string RylBullet::PLAYER_TAG_NAME = "Player";
const std::string RylBullet::ENEMY_TAG_NAME = "Enemy";
const std::string RylBullet::BOSS_TAG_NAME = "Boss";
const std::string RylBullet::BossBodyTagName = "BossBody";

namespace {
// One counter for every bullet, raised before use, so ids start at 1 and 0 means no flight yet.
uint64_t g_nextFlight = 0;
}

void RylBullet::OnEnable() {
    // A copy of a live bullet carries its parent's bookkeeping: start afresh.
    flightId_ = ++g_nextFlight;
    inFlight_ = true;
    pooled_ = false;
    retiring_ = false;
    registrySlot_ = -1;
    registry_ = nullptr;
    ResetFx();
    bulletScale = transform().localScale;
    basicSpeed = speed;
}

void RylBullet::Start() {
    ResetFx();
    bulletOrigin = transform().position();
}

void RylBullet::OnDisable() {
    inFlight_ = false;
    LeaveRegistry();
}

void RylBullet::OnDestroy() {
    inFlight_ = false;
    LeaveRegistry();
}

// Points the copy's handles at its own trails, particles and sprite instead of the original's; the
// impact effects are templates and stay shared.
void RylBullet::RemapReferences(const eng::CloneMap& map) {
    for (auto& t : trailRenderers) t.Remap(map);
    for (auto& p : particleSystems) p.Remap(map);
    bulletSr.Remap(map);
}

void RylBullet::ResetFx() {
    for (auto& t : trailRenderers)
        if (t) t->Clear();
    for (auto& p : particleSystems)
        if (p) p->Clear();
}

void RylBullet::SmoothlyDestroy() {
    float dt = eng::Time::deltaTime();
    // At the default rate of 2, an alpha of 1 lasts half a second.
    color.a -= colorDegrease * dt;
    bulletScale = bulletScale - scaleDegrease * dt;
    transform().localScale = bulletScale;
    for (auto& h : trailRenderers) {
        eng::TrailRenderer* t = h.Get();
        if (!t) continue;
        t->startWidth -= trailWidthDegrease * dt;
        t->endWidth -= trailWidthDegrease * dt;
        t->time -= trailTimeDegrease * dt;
    }
    // The sprite's alpha decides the end; with no sprite the x scale does, which needs
    // scaleDegrease.x above zero to get there.
    if (eng::SpriteRenderer* sr = bulletSr.Get()) {
        sr->color = color;
        if (color.a <= 0) DestroyIt();
    } else if (bulletScale.x <= 0) {
        DestroyIt();
    }
}

void RylBullet::GetEffect(const eng::GameObject* effect, eng::Vector3 position, float seconds) {
    if (!effect) return;
    eng::GameObject* g = eng::Pool::Spawn(effect, position, transform().rotation());
    if (!g) return;
    if (auto* life = g->GetComponent<EffectLifetime>()) life->secondsLeft = seconds;
    else eng::Destroy(g, seconds);
}

void RylBullet::DestroyIt() { EndFlight(); }

void RylBullet::Recall() { EndFlight(); }

void RylBullet::EndFlight() {
    timeCount = 0;
    if (!inFlight_) return;  // a second end in one flight does nothing
    // Cleared before the object is given back, so a disable or a further end during that finds
    // nothing left to do.
    inFlight_ = false;
    LeaveRegistry();
    ReturnObject(gameObject(), pooled_, retiring_);
}

void RylBullet::LeaveRegistry() {
    if (registrySlot_ < 0) return;
    if (RylBulletManager* m = registry_.Get()) m->Release(this);
    registrySlot_ = -1;
    registry_ = nullptr;
}

eng::GameObject* RylBullet::SpawnObject(const eng::GameObject* tmpl, eng::Vector3 position, float rotation,
                                        eng::GameObject* parent, bool retiring) {
    eng::GameObject* g = eng::Pool::Spawn(tmpl, position, rotation, parent);
    if (!g) return nullptr;
    for (auto& c : g->components())
        if (auto* b = eng::ComponentCast<RylBullet>(c.get())) {
            // Set after Spawn, because OnEnable clears both marks.
            b->pooled_ = true;
            b->retiring_ = retiring;
        }
    return g;
}

void RylBullet::ReturnObject(eng::GameObject* g, bool pooled, bool retire) {
    if (!g || g->destroyed()) return;
    if (pooled && retire) {
        if (!eng::Pool::Retire(g)) eng::Destroy(g);
    } else if (pooled) eng::Pool::Return(g);
    else eng::Destroy(g);
}

void EffectLifetime::Start() { Arm(); }

// Back on after its object was off (under a parent that was): the rest of its time.
void EffectLifetime::OnEnable() {
    // The first enable comes before Start, which arms the countdown itself.
    if (started()) Arm();
}

void EffectLifetime::OnDisable() {
    const float left = StopCountDown();
    // A 0.5 s effect disabled after 0.2 s keeps 0.3 s; a negative result means no countdown was
    // running, and secondsLeft stays as it was.
    if (left >= 0) secondsLeft = left;
}

void EffectLifetime::Arm() {
    // The object, not this: the return need not touch the component again.
    CountDown(secondsLeft, [g = gameObject()] { eng::Pool::Return(g); });
}
