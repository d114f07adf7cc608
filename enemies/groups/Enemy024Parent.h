#pragma once
// A spinning carrier of Enemy024 wandering the screen from point to point,
// paused run or not.
#include <vector>

#include "enemies/groups/BaseEnemy.h"
#include "engine/core/Math.h"

namespace eng {
class TweenRotation;
}

class Enemy024Parent : public GroupKind<Enemy024Parent> {
public:
    eng::Handle<eng::TweenRotation> tweenRotation;  // the spin, on the carrier
    float angle = 90.0f;                             // scene: step between members, degrees
    std::vector<GroupPoint> spawnPoints;             // scene: member places
    float speed = 1.5f;                              // scene
    float distance = 0.0f;
    float timeToShot = 2.0f, timeToNextTurn = 3.0f;  // scene: handed to the members
    eng::Vector2 endPos;

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override { tweenRotation.Remap(map); }
};
