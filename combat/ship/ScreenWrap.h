#pragma once
// Where the ship comes back once it has left the screen: through the opposite
// edge, or through the opposite corner when it left past a corner. w and h are
// half the screen in world units; a point still on the screen stays put.
#include "engine/core/Math.h"

namespace shipwrap {

struct Wrap {
    eng::Vector2 position;
    bool moved = false;
    bool throughRight = false;  // left through the right edge (the tutorial watches it)
};

Wrap ThroughScreen(eng::Vector2 p, float w, float h);

}  // namespace shipwrap
