#pragma once
// A member of the shape-changing block: its formation moves it through its
// position tween; it never fires. While the tween runs its morph glow shows.
#include "enemies/kinds/EnemySteps.h"

namespace eng {
class TweenPosition;
}  // namespace eng

class EnemyTransfigure : public BotKind<EnemyTransfigure, EnemySteps> {
public:
    static constexpr const char* kKind = "EnemyTransfigure";
    eng::Handle<eng::TweenPosition> tweenPosition;  // scene
    eng::Handle<eng::GameObject> morphFx;           // scene: shown while regrouping

    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;
};
