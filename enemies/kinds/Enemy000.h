#pragma once
// Thrusts toward the ship until within its drawn stop distance (and in reach
// on screen), then warns, fires 1.2 s later and rests timeToNextTurn.
#include "enemies/kinds/EnemySteps.h"

class Enemy000 : public BotKind<Enemy000, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy000";
    void Start() override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};
