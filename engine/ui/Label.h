#pragma once
// A text widget. '\n' breaks lines; with wrap on, long lines also break at the
// widget's width. A width of 0 sizes the label to its text when drawn.
#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Label : public UiBehaviour<Label> {
public:
    Label() { size = {0, 0}; }
    explicit Label(std::string t, float fontSize_ = 36) : text(std::move(t)), fontSize(fontSize_) {
        size = {0, 0};
    }

    std::string text;
    float fontSize = 36;  // reference pixels
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    bool wrap = false;

    void SetText(std::string t) { text = std::move(t); }
    void SetFontSize(float s) { fontSize = s; }

    // With no width set, the size of its text (measured again only when it changed).
    Vector2 DrawSize(UiCanvas& canvas) const override;
    void DrawTo(UiCanvas& canvas, const UiRect& rect, float rotation, float alpha,
                Vector2 scale) override;

private:
    mutable TextMeasure measured_;
};

}  // namespace eng
