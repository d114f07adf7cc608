// UI pieces: nine-sliced panels, buttons and bars, drawn in pixels.
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;
using eng::Canvas;
namespace sh = eng::shapes;

namespace {
// Call this last: it takes the image from the canvas as painted so far. The same border goes on
// all four sides, and 0 means no fixed edge.
eng::Sprite Sliced(Canvas& c, int border) {
    eng::Sprite s;
    s.image = c.ToImage();
    for (int& b : s.border) b = border;
    return s;
}

// Bars stretch along their length and keep 2 px of middle across it.
eng::Sprite Bar(Canvas& c) {
    eng::Sprite s = Sliced(c, 14);
    // Entries 1 and 3 are the top and bottom: 13 + 13 of the 28 px height leaves the 2 px. The 14
    // px at each end hold the 1 px margin and the 13 px radius.
    s.border[1] = s.border[3] = 13;
    return s;
}

eng::Sprite Panel() {
    Canvas c(96, 96);
    auto outer = sh::RoundedRect(1, 1, 94, 94, 24);
    c.Fill(outer, Paint::Linear({0, 0}, Color::Hex(0x18205A, 0.9f), {0, 96}, kPanel));
    // Filling the outline with a reversed inner one paints only a 2 px ring.
    c.Fill(eng::Shape{outer, sh::Reverse(sh::RoundedRect(3, 3, 90, 90, 22))}, Paint::Solid(kPanelRim));
    // A faint inner highlight along the top edge.
    c.Stroke({{24, 6}, {72, 6}}, 1.5f, Paint::Solid(Color::white().WithAlpha(0.18f)), false);
    // 30 px exceeds margin plus radius, 1 + 24, so the corners keep their shape.
    return Sliced(c, 30);
}

}  // namespace

// A pill with a top sheen; `base` white gives a tintable button.
eng::Sprite PaintButton(Color base) {
    Canvas c(128, 72);
    auto outer = sh::RoundedRect(2, 2, 124, 68, 26);
    // The dark pill comes first at full height. The body above it is 5 px shorter, so a dark lip
    // shows along the bottom.
    c.Fill(outer, Paint::Solid(Darker(base, 0.45f)));
    c.Fill(sh::RoundedRect(2, 2, 124, 63, 26), Paint::Linear({0, 2}, Lighter(base, 0.35f), {0, 64}, Darker(base, 0.12f)));
    c.Fill(eng::Shape{outer, sh::Reverse(sh::RoundedRect(4, 4, 120, 64, 24))}, Paint::Solid(Lighter(base, 0.6f).WithAlpha(0.9f)));
    c.Fill(sh::RoundedRect(14, 8, 100, 18, 9), Paint::Linear({0, 8}, Color::white().WithAlpha(0.45f), {0, 26}, Color::white().WithAlpha(0.0f)));
    // 32 px clears the 2 + 26 px corner and leaves 8 px of the 72 px height to stretch.
    return Sliced(c, 32);
}

namespace {
eng::Sprite Button(Color base) { return PaintButton(base); }

eng::Sprite BarBack() {
    Canvas c(64, 28);
    auto outer = sh::RoundedRect(1, 1, 62, 26, 13);
    c.Fill(outer, Paint::Solid(Color::Hex(0x0A0F26, 0.92f)));
    c.Fill(eng::Shape{outer, sh::Reverse(sh::RoundedRect(3, 3, 58, 22, 11))}, Paint::Solid(Color::Hex(0x4A5AA8, 0.9f)));
    return Bar(c);
}

eng::Sprite BarFill() {
    Canvas c(64, 28);
    // Uses the same inner outline as BarBack, so at equal size the fill sits exactly inside the
    // rim.
    c.Fill(sh::RoundedRect(3, 3, 58, 22, 11), Paint::Linear({0, 3}, Color::white(), {0, 25}, Color::Hex(0xB8C2E0)));
    c.Fill(sh::RoundedRect(8, 5, 48, 6, 3), Paint::Solid(Color::white().WithAlpha(0.5f)));
    return Bar(c);
}

// Covers the whole canvas without margin or rounding, so its edges stay solid.
eng::Sprite White() {
    Canvas c(8, 8);
    c.Fill(sh::RoundedRect(0, 0, 8, 8, 0), Paint::Solid(Color::white()));
    return Sliced(c, 0);
}

eng::Sprite CircleSprite() {
    Canvas c(64, 64);
    // Radius 31 in a 64 px canvas keeps 1 px free around the disc.
    c.Fill(sh::Circle({32, 32}, 31, 64), Paint::Solid(Color::white()));
    return Sliced(c, 0);
}
}  // namespace

// Passes painters rather than finished sprites; the lambdas only fix each button's colour.
void RegisterUiSprites() {
    eng::SpriteBook::Register("panel", Panel);
    eng::SpriteBook::Register("button", [] { return Button(Color::Hex(0xE6EAF8)); });
    eng::SpriteBook::Register("button_green", [] { return Button(kConfirm); });
    eng::SpriteBook::Register("button_gold", [] { return Button(kBuy); });
    eng::SpriteBook::Register("button_blue", [] { return Button(kVideo); });
    eng::SpriteBook::Register("button_grey", [] { return Button(kCancel); });
    eng::SpriteBook::Register("bar_back", BarBack);
    eng::SpriteBook::Register("bar_fill", BarFill);
    eng::SpriteBook::Register("white", White);
    eng::SpriteBook::Register("circle", CircleSprite);
}

}  // namespace art
