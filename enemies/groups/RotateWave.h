#pragma once
// A spinning ring that wanders the screen, resting 1 s at each point it
// reaches, or closes in on the ship and stops short of it. It stands still
// while the run is paused (its members hold the spin then).
#include <vector>

#include "enemies/groups/BaseEnemy.h"
#include "engine/core/Math.h"

namespace eng {
class TweenRotation;
}

class RotateWave : public GroupKind<RotateWave> {
public:
    float angle = 45.0f;                    // scene: step between members, degrees
    eng::Handle<eng::TweenRotation> tweenRotation;  // the spin, on the carrier
    std::vector<GroupPoint> listRotatePoint;  // scene: member places
    float speed = 2.0f;                      // scene
    float stopDistance = 4.0f;               // scene
    float distance = 0.0f;
    eng::Vector2 endPos;
    bool allowChangeDir = true;
    bool shortMove = false;  // scene: close in on the ship instead of wandering
    float timeToShot = 2.0f, timeToNextTurn = 3.0f;  // scene: handed to the members
    bool check = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override { tweenRotation.Remap(map); }

private:
    eng::Routine Rest();
};
