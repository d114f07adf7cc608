#pragma once
// The root of every hostile unit: statistics scaled with chapter and wave,
// damage intake, freeze and slow, contact with the ship, the relativity field
// and the laser, and the death with its drops and counters. Every enemy is an
// Enemy, every boss a Boss; both are Bots.
//
// Every loss of hit points goes through LoseHp, the one "apply the loss, check
// death" step: a unit dies exactly once, a boss through its boss death.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "shots/Damage.h"

namespace eng {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace eng
class EnemyController;
class ElementHook;

class Bot : public eng::Component {
public:
    bool tutorial = false;  // scene
    eng::Handle<EnemyController> enemyController;
    eng::Handle<ElementHook> botOnMainShipDamage;  // the ship's element on this unit, if any
    eng::Handle<eng::GameObject> player;  // the main ship
    float currentHp = 0.0f;
    float maxHp = 100.0f;  // scene; scaled by LoadStats
    Damage lastHit;  // the last weapon hit taken
    float moveSpeed = 0.0f;
    float basicMoveSpeed = 0.0f;  // scene
    float offset = 90.0f;
    float rotateSpeed = 0.0f, timeCount = 0.0f, timeLife = 0.0f, stopDistance = 0.0f;  // scene
    float exp = 0.0f;      // scene; scaled by LoadStats
    float baseExp = 0.0f;  // scene; the node-drop weight
    uint32_t botLayerMask = 0, playerLayerMask = 0;  // scene
    float explodeRadius = 5.0f;
    float zoneDistance = 2.0f;
    eng::Vector2 zoneOrigin, zoneDirection;
    eng::Handle<eng::GameObject> dieEffectPrefab, starExpPrefab, pulsePrefab;  // scene
    eng::Handle<eng::GameObject> prepareShotFxPrefab, prepareShotFx, effectParent;
    bool allowShot = true;
    float timeToShot = 0.0f, timeToNextTurn = 0.0f, minTime = 0.0f, maxTime = 0.0f;  // scene
    bool boss = false;     // scene
    bool special = false;  // scene: not slowed by the relativity field
    bool isFreezing = false;
    bool isReceivedDamage = false;
    bool isVisible = false;
    eng::Vector2 direction;
    float angle = 0.0f;
    float rotation = 0.0f;
    float halfWidth = 0.0f, halfHeight = 0.0f;
    float distanceBetweenBotAndPlayer = 0.0f;
    float slowSpeed = 0.0f;
    float repulsiveForce = 500.0f;
    float hitRadius = 5.0f;
    bool child = false;  // a summoned child: no star, drop, counters or wave signal
    bool inSlow = false;
    bool isBeingPoison = false;
    int waveCurrent = 0, chapterCurrent = 0;
    float wavePercent = 1.0f, chapterPercent = 1.0f;
    float hitTime = 0.0f;
    bool hitPlayerLaser = false;
    bool destroyed = false;
    bool allowSpawnPulse = false;
    eng::Handle<eng::GameObject> frostBiteFxPrefab;  // scene
    // How far beyond the screen a unit may stray before it is culled.
    float cullMargin = 16.0f;

    Bot() = default;
    Bot(const Bot&) = default;

    // The behaviour's type name ("Enemy007"), for the log.
    virtual const char* KindName() const = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    // The weapon hit: elemental hook and damage number; Enemy also loses hit points.
    virtual void TakeDamage(Damage hit);
    // A loss without the elemental hook, with its damage number and the death check.
    void TakeDamageOnly(Damage hit);
    // The one step every loss goes through: nothing on a dead unit; at 0 or
    // less a boss runs its boss death and any other unit DestroyIt.
    void LoseHp(Damage hit);
    void CheckDie();
    // The death; a second call does nothing.
    virtual void DestroyIt();
    // A boss's own death sequence; Boss replaces it. Ends with DestroyIt.
    virtual void BossDeath() { DestroyIt(); }

    void LoadStats();
    void OnFreezing();
    void IceSlowCoroutine(float time);
    void FrostBite();
    void SpawnPulse();
    eng::Vector2 GetNewMovePosition() const;
    static bool IsObjVisibleByMainCam(const eng::GameObject* obj);
    eng::Rigidbody2D* botRb() const;

    bool alive() const { return !destroyed && currentHp > 0; }

protected:
    // Run pause or freeze: the behaviours stand still.
    bool Halted() const;
    // Moves along the unit's up axis at moveSpeed, turned toward the ship (the
    // base behaviour until a kind has its own).
    void ChaseShip();
    // Leaves play through the registry when far beyond the screen.
    void CullIfLost();
    // Out of play, `destroyed` already set: off the registry and the wave
    // listener, then back to its pool, so a steady fight makes no new units.
    // Bosses, tutorial units and objects no pool made are destroyed instead.
    void LeaveField();

private:
    eng::Routine FreezeRoutine();
    eng::Routine SlowRoutine(float time);
    void Drops();
    void Unlist();
    // Per instance: a copy listens (and finds its collider) on its own start.
    struct Own {
        uint64_t waveListener = 0;
        bool listening = false;
        eng::Handle<eng::Collider2D> collider;
        // The body botRb() found, good while no component anywhere was removed since.
        mutable eng::Handle<eng::Rigidbody2D> body;
        mutable uint32_t bodyEpoch = 0;
        Own() = default;
        Own(const Own&) {}
        Own& operator=(const Own&) { return *this; }
    } own_;
};

// The kinds: gives each leaf class its copy and its name.
template <class T, class Base>
class BotKind : public Base {
public:
    using Base::Base;
    std::unique_ptr<eng::Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    const char* KindName() const override { return T::kKind; }
    // Pool takes copy the template's fields in place.
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(static_cast<T&>(*this), src); }
};
