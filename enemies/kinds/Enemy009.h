#pragma once
// The walker: it walks toward the ship (faster while far) and fires on a drawn
// interval; launched as a child of a carrier it first coasts out, slowing, and
// never fires. Whenever the ship is within hitRadius it pushes itself back.
#include <vector>

#include "enemies/kinds/EnemySteps.h"
#include "engine/physics/Physics2D.h"

namespace eng {
class SkeletonAnimation;
}

class Enemy009 : public BotKind<Enemy009, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy009";
    eng::Handle<eng::SkeletonAnimation> skeletonAnimation;  // template
    bool allowMove = false;  // child mode: still in its launch

    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void Move();
    void Shot();

protected:
    void Tick(float dt) override;

private:
    void PushOffShip();
};
