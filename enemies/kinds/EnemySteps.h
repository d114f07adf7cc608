#pragma once
// The shared frame of the behaviours built on it: the Bot step, then the
// kind's own step unless it says otherwise, then the cull of a unit lost far
// beyond the screen (so no kind can hold a wave open by flying off for ever).
// The movement primitives every kind uses live here too.
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

class EnemySteps : public Enemy {
public:
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    // The kind's per-frame step, after the Bot step; dt is scaled frame time.
    virtual void Tick(float /*dt*/) {}

    bool RunPaused() const;
    bool HasShip() const { return player.Get() != nullptr; }
    eng::Vector2 ShipPos() const;
    eng::Vector2 Here() const;

    // Turns toward the point by the fraction (rotateSpeed x dt), up axis at the point with offset 90.
    void AimAt(eng::Vector2 point, float fraction);
    // The same toward a direction rather than a point.
    void AimAlong(eng::Vector2 dir, float fraction);
    // Force along the up axis; scaled by the body's drag and mass so the speed it settles at is moveSpeed.
    void Thrust();
    void Advance(float dt);
    // Straight toward the point by at most moveSpeed x dt, never past it.
    void Approach(eng::Vector2 point, float dt);
    // Critically damped glide with smoothing time moveSpeed x dt; velocity persists.
    void DampToward(eng::Vector2 point, eng::Vector3& velocity, float dt);

    void Fire();
    void ShowWarning();
    void ClearWarning();
    // Far enough inside the screen for the ship to aim at (1 unit in): the
    // kinds that stop short of the ship stop only there, so none parks out of
    // reach and holds its wave open.
    bool InReach() const;
    // The gunners' step: turns toward the ship and closes in until within
    // stopDistance and in reach; true there when a shot is allowed and the
    // unit is on screen, with allowShot then taken.
    bool CloseInForShot(float dt);
    // A copy of the template at the unit, gone after `life` seconds.
    void SpawnEffectHere(const eng::Handle<eng::GameObject>& tmpl, float life);

    // Out of play without a death (no effects, rewards or counters), through
    // the registry's exit, so the wave does not wait for it.
    void LeavePlay();
    // The ram of the kamikazes: the common contact, then the impact effect
    // and the death, whether or not the contact hurt the ship.
    void RamOnContact(eng::Collider2D* other, const eng::Handle<eng::GameObject>& impactFxPrefab);

    // A member of a formation group sits below its carrier; one spawned alone
    // (no carrier yet) closes in on the ship instead of idling off screen.
    bool Carried() const;
    void StrayStep();

    // Before the first start the half screen is not known yet; draws made in an
    // enable step use the screen as it is.
    void EnsureHalfScreen();
};
