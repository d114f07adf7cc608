#pragma once
// Carried by its block formation; fires every timeToShot seconds, pause or not.
#include "enemies/kinds/EnemySteps.h"

namespace eng {
class TweenPosition;
}  // namespace eng

class Enemy021 : public BotKind<Enemy021, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy021";
    eng::Handle<eng::TweenPosition> tweenPosition;  // scene: driven by the formation

    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;
};
