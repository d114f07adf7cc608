#pragma once
// The family of the ship's shot objects: each lays out one volley of player
// bullets when told to Shot, in timed routines, and plays the ship's muzzle
// effects alongside.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class PlayerBullet;
class PlayerBulletController;

class PlayerBaseShot : public eng::Component {
public:
    int bulletAmount = 1;
    float accelerationTurn = 0;
    float nextTurnDelay = 0.2f;
    int turnCount = 0;
    eng::Handle<eng::GameObject> player;
    bool laserShot = false;

    void Start() override;

    // Fires one volley; returns at once, the volley unfolds in routines.
    virtual void Shot() = 0;
    // Empty when the tuning is usable, else why not (a slot refuses it).
    virtual std::string CheckTuning() const = 0;

    // A bullet of the template from the pool, parented and registered;
    // nullptr for a template without a PlayerBullet.
    PlayerBullet* GetBullet(const eng::GameObject* tmpl, eng::Vector3 position, float rotation);
    void ShotBullet(PlayerBullet* bullet, float angle, float turn);

protected:
    PlayerBaseShot() = default;
    PlayerBaseShot(const PlayerBaseShot&) = default;
    eng::Routine ImpactGunCoroutine(PlayerBulletController* holder);
};
