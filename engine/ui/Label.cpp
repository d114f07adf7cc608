/*
 * Sizes and draws a label's text, keeping the last measurement for reuse.
 */
#include "engine/ui/Label.h"

namespace eng {

Vector2 TextMeasure::Of(UiCanvas& canvas, const std::string& text, float fontSize, bool bold) {
    const uint64_t key = canvas.MeasureKey();
    // One entry is kept; a different canvas, measure key, font setting or text replaces it.
    if (canvas_ != &canvas || key_ != key || fontSize_ != fontSize || bold_ != bold || text_ != text) {
        text_ = text;
        fontSize_ = fontSize;
        bold_ = bold;
        canvas_ = &canvas;
        key_ = key;
        size_ = canvas.MeasureText(text, fontSize, bold);
    }
    return size_;
}

Vector2 Label::DrawSize(UiCanvas& canvas) const {
    if (size.x > 0) return size;
    return measured_.Of(canvas, text, fontSize, bold);
}

void Label::DrawTo(UiCanvas& canvas, const UiRect& rect, float /*rotation*/, float alpha,
                   Vector2 scale) {
    if (text.empty()) return;
    UiTextDraw d;
    d.text = text;
    d.rect = rect;
    // Only the vertical scale sets the font size, and fabs keeps a flipped one from going
    // negative.
    d.size = fontSize * std::fabs(scale.y);
    d.bold = bold;
    d.color = color.WithAlpha(alpha);
    d.align = alignment;
    // Without a set width there is nothing to wrap against.
    d.wrap = wrap && size.x > 0;
    canvas.DrawText(d);
}

}  // namespace eng
