#pragma once
// The plain hopper: its targets are drawn round the ship, and it moves in the frame step.
#include "enemies/kinds/EnemyHopper.h"

class Enemy015 : public BotKind<Enemy015, EnemyHopper> {
public:
    static constexpr const char* kKind = "Enemy015";
};
