/*
 * Places a spawn point from the current half screen size, its chosen anchor and its offset.
 * SetPosition refreshes the stored half sizes first, since GetHalfScreenPosition reads them.
 */
#include "enemies/SpawnPointPosition.h"

#include "enemies/HalfScreen.h"
#include "engine/core/GameObject.h"

void SpawnPointPosition::SetPosition() {
    const eng::Vector2 half = enemies::HalfScreen();
    halfWidth = half.x;
    halfHeight = half.y;
    // With a half screen of 16 by 10, TopRight and an offset of (2, -1) give (18, 9).
    const eng::Vector2 p = GetHalfScreenPosition() + bonusPosition;
    transform().SetPosition({p.x, p.y, 0});
}

eng::Vector2 SpawnPointPosition::GetHalfScreenPosition() const {
    switch (positionInfo) {
        case PositionInfo::TopLeft: return {-halfWidth, halfHeight};
        case PositionInfo::TopRight: return {halfWidth, halfHeight};
        case PositionInfo::BottomLeft: return {-halfWidth, -halfHeight};
        case PositionInfo::BottomRight: return {halfWidth, -halfHeight};
        case PositionInfo::CenterLeft: return {-halfWidth, 0};
        case PositionInfo::CenterRight: return {halfWidth, 0};
        case PositionInfo::CenterUp: return {0, halfHeight};
        case PositionInfo::CenterDown: return {0, -halfHeight};
    }
    // A value outside the enum anchors at the origin.
    return {};
}
