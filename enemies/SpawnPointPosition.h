#pragma once
// Anchors a spawn point to a screen corner or edge middle (plus an offset), so
// the formations' points follow the screen's size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

enum class PositionInfo { TopLeft = 0, TopRight, BottomLeft, BottomRight, CenterLeft, CenterRight, CenterUp, CenterDown };

class SpawnPointPosition : public eng::Behaviour<SpawnPointPosition> {
public:
    PositionInfo positionInfo = PositionInfo::TopLeft;  // scene
    eng::Vector2 bonusPosition;                        // scene
    float halfWidth = 0.0f, halfHeight = 0.0f;

    // Anchored on waking, so points are in place before any formation reads them.
    void Awake() override { SetPosition(); }
    void Start() override { SetPosition(); }
    void SetPosition();
    eng::Vector2 GetHalfScreenPosition() const;
};
