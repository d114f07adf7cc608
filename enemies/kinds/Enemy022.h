#pragma once
// Enemy015 moved from the fixed step.
#include "enemies/kinds/EnemyHopper.h"

class Enemy022 : public BotKind<Enemy022, EnemyHopper> {
public:
    static constexpr const char* kKind = "Enemy022";
    void FixedUpdate() override;

protected:
    void Tick(float) override {}
};
