#pragma once
// The shared frame of the behaviours built on it: the Bot step, then the
// kind's own step unless it says otherwise, then the cull of a unit lost far
// beyond the screen (so no kind can hold a wave open by flying off for ever).
// The movement primitives every kind uses live here too.
#include "enemies/Enemy.h"

class EnemySteps : public Enemy {
public:
    void Update() override;

protected:
    // The kind's per-frame step, after the Bot step; dt is scaled frame time.
    virtual void Tick(float /*dt*/) {}

    bool RunPaused() const;
    bool HasShip() const { return player.Get() != nullptr; }
    eng::Vector2 ShipPos() const;
    eng::Vector2 Here() const;

    // Turns toward the point by the fraction (rotateSpeed x dt), up axis at the point with offset 90.
    void AimAt(eng::Vector2 point, float fraction);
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

    // A member of a formation group sits below its carrier; one spawned alone
    // (no carrier yet) closes in on the ship instead of idling off screen.
    bool Carried() const;
    void StrayStep();
};
