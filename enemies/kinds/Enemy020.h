#pragma once
// Glides to a point, spins its turret and bursts, draws the next point.
#include "enemies/kinds/EnemySteps.h"

namespace eng {
class TweenRotation;
}  // namespace eng

class Enemy020 : public BotKind<Enemy020, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy020";
    eng::Handle<eng::TweenRotation> tweenRotation;  // scene
    bool allowMove = true;
    float distancePosition = 0.0f;

    void OnEnable() override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};
