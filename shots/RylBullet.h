#pragma once
// shots/: what the shots of a run are made of, below both sides: the base of
// every bullet (RylBullet) and its registry (RylBulletManager), the enemies'
// bullet and its split (BotBullet, BotSplitBullet), what a hit carries
// (Damage) and what the enemies' shots hurt (ShipTarget). combat/ and
// enemies/ include it; it includes neither.
//
// May live here: bullet types both sides spawn, hold or hit with, and the
// small value and interface types a hit passes between them, over engine/,
// foundation/ and run/ only. May not: a kind only one side fires (the ship's
// bullets, the enemy kinds the scene sets up), shot patterns and emitters, or
// anything that needs a type of combat/ or enemies/; what a shot needs of
// the other side is an interface declared here and given by that side.
//
// The base of every bullet, the player's and the enemies': a pooled component
// that flies for a set life with a damage value, owns its trails and particle
// effects, can fade out at the end of its life and spawns impact effects.
// Subclasses decide how it moves and what it hits.
//
// A bullet's flight runs from its enable call to its end (DestroyIt, a hit, or
// the registry's clear). Each flight gets a new flight id, so the registry can
// tell a slot whose object went back to the pool and came out again for
// another flight from one still in flight.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

class RylBulletManager;

class RylBullet : public eng::Component {
public:
    RylBullet() = default;
    RylBullet(const RylBullet&) = default;

    // What every flight step reads, first and together: the lines right after
    // the component's own are the ones fetched ahead of its call.
    float speed = 10;
    float timeCount = 0;
    float timeLife = 2;
    float accelerationTurn = 0;
    float baseAngle = 0;
    bool smoothlyDestroy = false;

private:
    bool inFlight_ = false;

protected:
    bool playerSide_ = false;

public:
    eng::Vector3 bulletOrigin{};  // where the flight step left the bullet
    // Never set: it stays zero, so an area effect is a circle around bulletOrigin.
    eng::Vector3 bulletDirection{};

    float basicSpeed = 0;
    float basicDamage = 0;
    float currentDamage = 0;
    std::vector<eng::Handle<eng::TrailRenderer>> trailRenderers;
    std::vector<eng::Handle<eng::ParticleSystem>> particleSystems;
    // Effect templates: 0 and 1 at every impact, 2 on a killing hit.
    std::vector<eng::Handle<eng::GameObject>> impactBulletPrefab;
    float colorDegrease = 2;
    float trailWidthDegrease = 0.5f;
    float trailTimeDegrease = 0.5f;
    eng::Vector3 scaleDegrease{};
    eng::Handle<eng::SpriteRenderer> bulletSr;
    eng::Color color = eng::Color::white();
    eng::Vector3 bulletScale{1, 1, 1};
    static constexpr float DISTANCE = 0.5f;

    static const std::string PLAYER_TAG_NAME;
    static const std::string ENEMY_TAG_NAME;
    static const std::string BOSS_TAG_NAME;
    static const std::string BossBodyTagName;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void ResetFx();
    // One step of the fade-out; ends the bullet once it is invisible.
    void SmoothlyDestroy();
    // The effect at the position, with the bullet's rotation, gone after `seconds`.
    void GetEffect(const eng::GameObject* effect, eng::Vector3 position, float seconds);
    // Ends the flight; subclasses add their end behaviour, then call this.
    virtual void DestroyIt();
    // The registry's clear: ends the flight without any end-of-life effect.
    virtual void Recall();

    // ---- flight bookkeeping
    uint64_t flightId() const { return flightId_; }
    bool inFlight() const { return inFlight_; }
    // Whether this object came from the pool (else it is destroyed at its end).
    bool pooled() const { return pooled_; }
    // Counted as the player's in the registry's figures.
    bool playerSide() const { return playerSide_; }

    // A bullet of the template from its pool, at a world position and heading,
    // under a parent; nullptr when the template carries no T.
    template <class T>
    static T* Spawn(const eng::GameObject* tmpl, eng::Vector3 position, float rotation,
                    eng::GameObject* parent = nullptr) {
        eng::GameObject* g = SpawnObject(tmpl, position, rotation, parent);
        T* b = g ? g->GetComponent<T>() : nullptr;
        if (g && !b) ReturnObject(g, true);
        return b;
    }
    // A bullet from its template's pool whose end is a retire: it ends as a
    // destruction would (handles read empty, and its components rejoin the
    // frame's order at the end when next taken, as a fresh copy's would). For
    // beams with parts, which fresh copies would make anew each shot.
    template <class T>
    static T* SpawnRetiring(const eng::GameObject* tmpl, eng::Vector3 position, float rotation,
                            eng::GameObject* parent = nullptr) {
        eng::GameObject* g = SpawnObject(tmpl, position, rotation, parent, true);
        T* b = g ? g->GetComponent<T>() : nullptr;
        if (g && !b) ReturnObject(g, true, true);
        return b;
    }
    // The object of a template from its pool, its bullets marked as pooled
    // (and as retiring at their end when asked).
    static eng::GameObject* SpawnObject(const eng::GameObject* tmpl, eng::Vector3 position, float rotation,
                                        eng::GameObject* parent, bool retiring = false);
    // A fresh copy of a template, not from the pool (split pieces).
    template <class T>
    static T* Create(const eng::GameObject* tmpl, eng::Vector3 position, float rotation,
                     eng::GameObject* parent = nullptr) {
        if (!tmpl) return nullptr;
        eng::GameObject* g = eng::InstantiateReused(tmpl, position, rotation, parent);
        T* b = g ? g->GetComponent<T>() : nullptr;
        if (g && !b) eng::Destroy(g);
        return b;
    }
    // A copy of a live bullet (its current state), not from the pool.
    template <class T>
    T* CopyAs(eng::Vector3 position, float rotation, eng::GameObject* parent = nullptr) const {
        eng::GameObject* g = eng::InstantiateReused(gameObject(), position, rotation, parent);
        T* b = g ? g->GetComponent<T>() : nullptr;
        if (g && !b) eng::Destroy(g);
        return b;
    }

protected:
    // Ends the flight: back to the pool, or destroyed when not pooled.
    void EndFlight();

private:
    friend class RylBulletManager;
    friend struct RylBulletLayout;
    static void ReturnObject(eng::GameObject* g, bool pooled, bool retire = false);
    void LeaveRegistry();

    uint64_t flightId_ = 0;
    bool pooled_ = false;
    bool retiring_ = false;
    int registrySlot_ = -1;
    eng::Handle<RylBulletManager> registry_;
};

// What a flight step reads, from speed to the side flags, comes first after
// the component's own and stays within one half line, in the lines the phase
// walk fetches ahead (see eng::ComponentLayout).
// measured: no gain: bullets frame 445 → 423 µs with these last (medians of 14 A/B runs)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct RylBulletLayout {
    static_assert(offsetof(RylBullet, speed) == sizeof(eng::Component));
    static_assert(offsetof(RylBullet, inFlight_) == offsetof(RylBullet, smoothlyDestroy) + 1);
    static_assert(offsetof(RylBullet, playerSide_) == offsetof(RylBullet, inFlight_) + 1);
    static_assert(offsetof(RylBullet, playerSide_) - offsetof(RylBullet, speed) < 32);
};
#pragma GCC diagnostic pop

// Puts an effect back in its pool after its seconds (effects are pooled so
// that hits allocate nothing). Effect templates carry one. It counts down off
// the frame's walk (Component::CountDown), so thousands waiting cost a float each.
class EffectLifetime : public eng::Behaviour<EffectLifetime> {
public:
    float secondsLeft = 1;  // read when it starts; what is left while it is disabled
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Arm();
};
