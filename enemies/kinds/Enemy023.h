#pragma once
// Closes in, fires on a random timer, and leans into the ship when it is near.
#include "enemies/kinds/EnemySteps.h"

class Enemy023 : public BotKind<Enemy023, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy023";
    void Start() override;

protected:
    void Tick(float dt) override;
};
