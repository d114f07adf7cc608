#pragma once
// Wanderer on legs of timeLife seconds, with its own shot timer; moves in the fixed step.
#include "enemies/kinds/EnemySteps.h"

class Enemy018 : public BotKind<Enemy018, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy018";
    bool allowMove = false;
    float timeShotCount = 0.0f;

    void OnEnable() override;
    void FixedUpdate() override;

private:
    eng::Routine ChangeMovePosition();
    eng::Routine ShotAgain();
};
