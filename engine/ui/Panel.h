#pragma once
// A panel groups the widgets below it: its alpha multiplies theirs, its depth
// orders it against the other panels (higher depth draws on top and is hit
// first), and with clipping on only the part of them inside its clip
// rectangle is drawn and can be touched. Widgets belong to the nearest panel
// above them, or to the root.
//
// A scroll view moves its panel's object and shifts the clip offset the
// opposite way, so the clip stays still on screen while the content moves;
// a child's local position minus the clip offset is thus where it sits
// relative to the middle of the visible area.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Panel : public Behaviour<Panel> {
public:
    float alpha = 1;
    int depth = 0;
    bool clipping = false;
    Vector2 clipSize{1920, 1080};  // reference pixels, in the panel's own space
    Vector2 clipOffset;            // centre of the clip rectangle, in the panel's own space

    void SetAlpha(float a) { alpha = a; }
};

}  // namespace eng
