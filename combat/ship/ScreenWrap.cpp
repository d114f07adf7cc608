/*
 * Maps a position outside the half extents w and h to the opposite edge or corner, and reports
 * whether it moved.
 */
#include "combat/ship/ScreenWrap.h"

namespace shipwrap {

Wrap ThroughScreen(eng::Vector2 p, float w, float h) {
    Wrap r{p, false, false};
    const bool insideY = -h < p.y && p.y < h;
    const bool insideX = -w < p.x && p.x < w;
    // The comparisons are strict, so a ship placed exactly on an edge counts as not past it and is
    // not sent back on the next call. With w = 5 and h = 3, (5.2, 1) becomes (-5, 1), which then
    // stays put.
    if (insideY) {
        if (p.x < -w) r.position.x = w;
        else if (p.x > w) {
            r.position.x = -w;
            r.throughRight = true;
        }
    } else if (insideX) {
        if (p.y < -h) r.position.y = h;
        else if (p.y > h) r.position.y = -h;
    } else if (p.x > w && p.y > h) {
        r.position = {-w, -h};
    } else if (p.x > w && p.y < -h) {
        r.position = {-w, h};
    } else if (p.x < -w && p.y < -h) {
        r.position = {w, h};
    } else if (p.x < -w && p.y > h) {
        r.position = {w, -h};
    }
    r.moved = r.position.x != p.x || r.position.y != p.y;
    return r;
}

}  // namespace shipwrap
