/*
 * Packs the label's fields into one text draw for the canvas; empty text draws nothing, and
 * wrapping needs a width above 0.
 */
#include "engine/ui/Label.h"

namespace eng {

void Label::DrawTo(UiCanvas& canvas, const UiRect& rect, float /*rotation*/, float alpha,
                   Vector2 scale) {
    if (text.empty()) return;
    UiTextDraw d;
    d.text = text;
    d.rect = rect;
    d.size = fontSize * std::fabs(scale.y);
    d.bold = bold;
    d.color = color.WithAlpha(alpha);
    d.align = alignment;
    d.wrap = wrap && size.x > 0;
    canvas.DrawText(d);
}

}  // namespace eng
