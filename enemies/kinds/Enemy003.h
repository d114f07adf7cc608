#pragma once
// Always advancing on the ship; fires every 2 to 3 s it spends on screen.
#include "enemies/kinds/EnemySteps.h"

class Enemy003 : public BotKind<Enemy003, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy003";
    void OnEnable() override;

protected:
    void Tick(float dt) override;
};
