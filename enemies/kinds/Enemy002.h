#pragma once
// As Enemy000, but fires at once and rests a drawn minTime..maxTime.
#include "enemies/kinds/EnemySteps.h"

class Enemy002 : public BotKind<Enemy002, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy002";
    void OnEnable() override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};
