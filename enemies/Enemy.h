#pragma once
// The base of the ordinary enemies: weapon hits lose hit points, the death adds
// the explode-after-die blast, and until a kind has its own behaviour it
// chases the ship and leaves play when lost far beyond the screen.
#include "enemies/Bot.h"

class EnemyBulletController;

class Enemy : public Bot {
public:
    eng::Handle<EnemyBulletController> enemyBulletController;  // the unit's emitters, found at start
    eng::Vector3 startPos, endPos;
    eng::Handle<eng::GameObject> explodeFxPrefab;  // scene

    void Start() override;
    void Update() override;
    void TakeDamage(Damage hit) override;
    void DestroyIt() override;

protected:
    // The base behaviour's fire: the emitters every timeToNextTurn seconds
    // while on screen, not while paused or frozen.
    void ShootWhenDue();

private:
    void ExplodeAfterDie();
    float shotClock_ = 0;
};
