#include "engine/ui/Label.h"

namespace eng {

Vector2 Label::DrawSize(UiCanvas& canvas) const {
    if (size.x > 0) return size;
    Measured& m = measured_;
    const uint64_t key = canvas.MeasureKey();
    if (m.canvas != &canvas || m.key != key || m.fontSize != fontSize || m.bold != bold || m.text != text)
        m = {text, fontSize, bold, &canvas, key, canvas.MeasureText(text, fontSize, bold)};
    return m.size;
}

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
