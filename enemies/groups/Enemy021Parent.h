#pragma once
// A block of Enemy021 touring the screen's corners and regrouping into one of
// three layouts, never the same one twice in a row. The first regrouping
// comes 4 s after the members arrive, then one every timeToChange seconds,
// each moving the block on to the next corner when it stands on one. It runs
// on scaled time and ignores the run's pause flag.
#include <vector>

#include "enemies/groups/BaseEnemy.h"
#include "engine/core/Math.h"

namespace eng {
class TweenPosition;
}

class Enemy021Parent : public GroupKind<Enemy021Parent> {
public:
    struct Geometry {
        std::vector<eng::Vector3> points;  // member places, local to the carrier
    };

    float timeToChange = 6.0f;  // scene: layout period
    float timeCount = 0.0f;
    int _temp = 0;  // the last layout
    bool allowChange = false;
    std::vector<Geometry> geoList;  // scene: three layouts
    eng::Handle<eng::TweenPosition> tweenPosition;  // the corner legs, on the carrier
    // Top left, top right, bottom left, bottom right.
    eng::Vector3 movePoint1{-15, 9, 0}, movePoint2{15, 9, 0}, movePoint3{-15, -9, 0}, movePoint4{15, -9, 0};
    eng::Vector3 currentPosition;
    float timeToShot = 2.0f, timeToNextTurn = 3.0f;  // scene: handed to the members
    bool first = false, second = false, third = false, fourth = false;  // the first corner

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override { tweenPosition.Remap(map); }

    // Draws the next layout and regroups into it; moves on from a corner.
    void ChangeLayout();

private:
    eng::Routine AllowChangeLater();
};
