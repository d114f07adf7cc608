#pragma once
// A spinning ring of Enemy006 touring the screen's corners: a first leg to
// the corner its formation picked, then, after each wait, the next corner
// (top left, bottom left, bottom right, top right). It ignores the run's pause
// flag. Each dying member reports through CheckEmpty; the ring goes with its
// last member.
#include <vector>

#include "enemies/groups/BaseEnemy.h"
#include "engine/core/Math.h"

namespace eng {
class TweenPosition;
class TweenRotation;
}  // namespace eng

class Enemy006Parent : public GroupKind<Enemy006Parent> {
public:
    eng::Handle<eng::TweenRotation> tweenRotation;  // the spin, on the carrier
    eng::Handle<eng::TweenPosition> tweenPosition;  // the corner legs, on the carrier
    std::vector<GroupPoint> rotatePointList;        // scene: member places
    float speed = 0.0f, stopDistance = 0.0f, distance = 0.0f;
    float timeToShot = 2.0f, timeToNextTurn = 8.0f;  // set by the formation
    float timeToMove = 6.0f;                         // scene: wait before each leg
    eng::Vector2 endPos;
    bool first = false, second = false, third = false, fourth = false;  // the first corner
    float angle = 120.0f;
    eng::Vector3 currentPosition;
    // Top left, bottom right, top right, bottom left.
    eng::Vector3 movePoint1, movePoint2, movePoint3, movePoint4;

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override {
        tweenRotation.Remap(map);
        tweenPosition.Remap(map);
    }

    // A member's death: one fewer; the ring and what it still carries go at 0.
    void CheckEmpty();

private:
    eng::Routine Legs();
};
