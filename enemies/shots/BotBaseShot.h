#pragma once
// The family of enemy emitters: each lays out one volley shape of enemy
// bullets when told to Shot, in timed routines; several volleys of one
// emitter may overlap. The base fetches, registers and heads the bullets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class BotBullet;

class BotBaseShot : public eng::Component {
public:
    eng::Handle<eng::GameObject> bulletPrefab;
    int bulletAmount = 0;
    float accelerationTurn = 0;
    float nextTurnDelay = 0.2f;
    int turnCount = 1;
    std::vector<eng::Handle<eng::GameObject>> shootPoint;
    int shootPointId = 0;
    eng::Handle<eng::GameObject> bot;
    eng::Handle<eng::GameObject> player;
    eng::Vector2 direction;
    static constexpr float Offset = 90;
    float rotateSpeed = 5;

    virtual void Shot() = 0;

    // A bullet of the template from the pool, under the run's projectile
    // parent and registered; nullptr when none comes back.
    BotBullet* GetBullet(const eng::GameObject* tmpl, eng::Vector3 position, float rotation);
    void ShotBullet(BotBullet* bullet, float angle, float turn);

    void RemapReferences(const eng::CloneMap& map) override;

protected:
    BotBaseShot() = default;
    BotBaseShot(const BotBaseShot&) = default;
    // The ship's position when the run controller has a ship.
    bool ShipPosition(eng::Vector2& out);
    // Aims at the ship: `direction` from here to it now, the angle only when
    // a volley reads it through Aimed (most frames fire nothing). False, and
    // nothing aimed, when there is no ship.
    bool AimAtShip();
    // `angle`, worked out from `direction` first when an aim is pending.
    float Aimed(float& angle);
    // The angle was set from elsewhere (a turret's turn, a shoot point).
    void ClearAim() { aimPending_ = false; }

private:
    bool aimPending_ = false;
};
