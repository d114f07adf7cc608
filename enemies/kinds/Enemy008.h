#pragma once
// Always thrusting at the ship; fires every 5 s, on screen or not.
#include "enemies/kinds/EnemySteps.h"

class Enemy008 : public BotKind<Enemy008, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy008";

protected:
    void Tick(float dt) override;
};
