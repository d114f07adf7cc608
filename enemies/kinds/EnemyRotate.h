#pragma once
// A ring member: faces the ship, fires on its timer (held while the run is
// paused or it is frozen) and stops the ring's spin while either holds.
#include "enemies/kinds/EnemySteps.h"

class RotateWave;

class EnemyRotate : public BotKind<EnemyRotate, EnemySteps> {
public:
    static constexpr const char* kKind = "EnemyRotate";
    static constexpr float kSpinSeconds = 5.0f;

    void OnEnable() override;
    void DestroyIt() override;

protected:
    void Tick(float dt) override;

private:
    RotateWave* Ring();
    eng::Routine ShotCoroutine();
    eng::Handle<RotateWave> ring_;
};
