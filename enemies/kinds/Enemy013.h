#pragma once
// Chases to stopDistance, warns, fires 1.2 s later, waits timeToNextTurn.
#include "enemies/kinds/EnemySteps.h"

class Enemy013 : public BotKind<Enemy013, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy013";

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};
