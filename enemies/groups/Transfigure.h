#pragma once
// A block that tours the screen's corners on its own leg timer and regroups
// into one of three layouts every timeToChange seconds, never the same one
// twice in a row. It runs on scaled time and ignores the run's pause flag.
#include <string>
#include <vector>

#include "enemies/groups/BaseEnemy.h"
#include "engine/core/Math.h"

namespace eng {
class TweenPosition;
}

class Transfigure : public GroupKind<Transfigure> {
public:
    struct Geometry {
        std::string name;
        std::vector<eng::Vector3> listPos;  // member places, local to the carrier
    };

    float timeToChange = 5.0f;  // scene: layout period
    float timeCount = 0.0f;
    int _temp = 0;  // the last layout
    bool allowChange = false;
    std::vector<Geometry> listGeometry;  // scene: three layouts
    eng::Handle<eng::TweenPosition> tweenPosition;  // the corner legs, on the carrier
    bool allowChangeDir = true;
    bool first = false, second = false, third = false, fourth = false;  // the first corner
    eng::Vector3 currentPosition;
    // Top left, top right, bottom left, bottom right.
    eng::Vector3 movePoint1{-15, 9, 0}, movePoint2{15, 9, 0}, movePoint3{-15, -9, 0}, movePoint4{15, -9, 0};
    float timeToShot = 2.0f, timeToNextTurn = 3.0f;  // scene: handed to the members
    float timeToMove = 6.0f;                         // scene: wait before each leg

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override { tweenPosition.Remap(map); }

    void ChangeLayout();

private:
    eng::Routine Legs();
};
