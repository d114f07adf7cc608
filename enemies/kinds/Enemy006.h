#pragma once
// A member of a rotating ring: it faces the ship and fires on its own cycle,
// which the run's pause does not hold; while it is frozen the ring stops
// turning. Its death tells the ring, which goes when its last member does.
#include "enemies/kinds/EnemySteps.h"

class Enemy006Parent;
namespace eng {
class TweenRotation;
}

class Enemy006 : public BotKind<Enemy006, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy006";
    eng::Handle<Enemy006Parent> ring;  // found among the parents at start
    // The ring's turn: the ring's spin, or any turn above the member.
    eng::Handle<eng::TweenRotation> ringTween;

    void Start() override;
    void DestroyIt() override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};
