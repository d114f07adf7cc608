#pragma once
// Enemy015 whose targets are anywhere on the screen.
#include "enemies/kinds/EnemyHopper.h"

class Enemy025 : public BotKind<Enemy025, EnemyHopper> {
public:
    static constexpr const char* kKind = "Enemy025";
    eng::Vector2 DrawTarget() const override;
};
