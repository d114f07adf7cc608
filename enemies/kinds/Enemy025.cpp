/*
 * Swaps the draw for GetNewMovePosition() and keeps the base hopper's distance rule toward the
 * ship and the previous target.
 */
#include "enemies/kinds/Enemy025.h"

#include "enemies/CappedDraw.h"

eng::Vector2 Enemy025::DrawTarget() const {
    auto draw = [this] { return GetNewMovePosition(); };
    return enemies::DrawFarFromAll(draw, {ShipPos(), eng::Vector2(tempPos)}, kKeepAway, KindName()).point;
}
