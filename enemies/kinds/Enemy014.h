#pragma once
// Rammer: locks the ship's position every timeToShot + timeToNextTurn seconds
// and glides to the last lock; never fires.
#include "enemies/kinds/EnemySteps.h"

class Enemy014 : public BotKind<Enemy014, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy014";
    bool allowRotate = false;
    bool allowMove = false;
    float distancePos = 0.0f;
    eng::Vector3 velocity;

    void Start() override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine MoveCoroutine();
};
