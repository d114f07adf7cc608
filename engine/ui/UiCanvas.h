#pragma once
// What the widget tree needs from a renderer to draw itself. Coordinates are in
// the UI's 1920 x 1080 reference space; the renderer scales them to the window.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down
};

enum class TextAlign { Left, Center, Right };
enum class FillDirection { Horizontal, Vertical, Radial };

struct UiSpriteDraw {
    std::string sprite;        // a sprite book name
    UiRect rect;
    float rotation = 0;        // degrees, counter-clockwise, about the rect's centre
    Color color;               // tint, alpha included
    float fillAmount = 1;      // 0..1
    FillDirection fill = FillDirection::Horizontal;
    bool fillFromEnd = false;  // fill from the right / top / counter-clockwise
};

struct UiTextDraw {
    std::string text;          // UTF-8, '\n' breaks lines
    UiRect rect;
    float size = 36;           // pixels at the reference size
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::Center;
    bool wrap = false;         // wrap at rect.w
};

// Alpha at or below which a widget is not drawn, nor hit.
constexpr float kUiInvisible = 0.001f;

class UiCanvas {
public:
    virtual ~UiCanvas() = default;
    virtual void DrawSprite(const UiSpriteDraw& d) = 0;
    virtual void DrawText(const UiTextDraw& d) = 0;
    // A rounded rectangle panel: fill and a rim; radius and rim in reference pixels.
    virtual void DrawPanel(const UiRect& r, Color fill, Color rim, float radius, float rimWidth) = 0;
    virtual void PushClip(const UiRect& r) = 0;
    virtual void PopClip() = 0;
    // Size of a text as it would be drawn, for layout.
    virtual Vector2 MeasureText(const std::string& text, float size, bool bold) = 0;
    // What this canvas's measures depend on besides the text, its size and
    // weight (its window's size, say), as a number that changes with it: a
    // measure kept from an equal key is still its answer.
    virtual uint64_t MeasureKey() const { return 0; }
};

// A text's measure, laid out again only when the text, its size or weight or
// the canvas changed: a measure lays the text out, and floating numbers are
// drawn by the thousand.
class TextMeasure {
public:
    Vector2 Of(UiCanvas& canvas, const std::string& text, float fontSize, bool bold);

private:
    std::string text_;
    float fontSize_ = 0;
    bool bold_ = false;
    const UiCanvas* canvas_ = nullptr;
    uint64_t key_ = 0;
    Vector2 size_;
};

}  // namespace eng
