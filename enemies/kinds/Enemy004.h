#pragma once
// The kamikaze with one burst: it flies at the ship for two seconds in reach
// on screen, stops, bursts once when the ship comes within stopDistance, and
// dies when it rams the ship. Carried by a formation in `once` mode, it neither moves nor
// fires and only leaves play once it is off screen.
#include <vector>

#include "enemies/kinds/EnemySteps.h"

namespace eng {
class TweenRotation;
}

class Enemy004 : public BotKind<Enemy004, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy004";
    std::vector<eng::Handle<eng::TweenRotation>> tweenRotations;  // template: parts turned by the burst
    eng::Handle<eng::GameObject> impactFxPrefab;                  // template
    bool once = false;                                            // template
    bool allowDestroy = false;                                    // template
    bool allowMove = false;

    void OnEnable() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void RemapReferences(const eng::CloneMap& map) override;

    void Shot();

protected:
    void Tick(float dt) override;
};
