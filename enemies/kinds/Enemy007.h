#pragma once
// The straight flyer: it never turns from its spawn heading, fires once per
// pass after timeLife seconds on screen (flying on while it fires), and once
// a pass has fired it comes round again from the opposite edge it left by.
// One that leaves before firing is culled beyond the margin like any enemy.
#include "enemies/kinds/EnemySteps.h"

class Enemy007 : public BotKind<Enemy007, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy007";
    bool allowCheck = false;  // the pass's shot has started
    bool allowMove = false;
    eng::Handle<eng::GameObject> trailFx;  // template

    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
    void WrapAround();
};
