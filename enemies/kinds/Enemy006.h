#pragma once
// A member of a rotating ring: it faces the ship and fires on its own cycle,
// which the run's pause does not hold; while it is frozen the ring stops
// turning. Its death tells the ring, which goes when its last member does.
#include "enemies/kinds/EnemySteps.h"

namespace eng {
class TweenRotation;
}

class Enemy006 : public BotKind<Enemy006, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy006";
    // The ring's turn (found among the parents when not set).
    eng::Handle<eng::TweenRotation> ringTween;

    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};
