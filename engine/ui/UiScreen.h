#pragma once
// The UI's reference space and how it maps to the window: the layout rule
// every screen of the game follows.
//
// Widgets are laid out on a 1920 x 1080 reference. The reference is scaled
// uniformly, never stretched: by the window's height, or by its width where
// the window is narrower than 16:9 and the height would clip the sides
// (scale = min(width / 1920, height / 1080)). The reference rectangle sits
// centred in the window, so a panel laid out inside it is whole and centred
// on every landscape shape. The window shows more than the reference on the
// longer side: the visible canvas (VisibleSize) is 1920 x 1080 or larger,
// e.g. 2400 x 1080 on a 20:9 phone, 1920 x 1440 on a 4:3 tablet.
//
// Placing things (see Widget):
//   - centred panels: plain local positions about the centre (0, 0);
//   - HUD pieces: Widget::SetAnchor to a screen edge or corner, which reads
//     the visible canvas, so a corner piece sits in the window's corner;
//   - full-screen areas (dims, touch areas, backdrops): Widget::fillScreen,
//     sized to the visible canvas.
// The Ui re-anchors and re-sizes those whenever the window's size changes.
// Round things stay round because both axes share one scale, and a label
// measured at the reference size fits its button at every shape.
//
// Three spaces appear in the toolkit:
//   window    pixels, origin top-left, y down (pointer events, the real window)
//   reference 1920 x 1080, origin top-left, y down (what a UiCanvas draws in;
//             the visible canvas runs past 0 and 1920 / 1080 on the longer side)
//   canvas    reference pixels, origin at the screen centre, y up (widget
//             transforms: local positions of widgets are in these units)
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/UiCanvas.h"

namespace eng::UiScreen {

constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;

// Where the reference rectangle lies on a window: its top-left corner and its
// size in window pixels. One of the two sides spans the window; on a 16:9
// window both do and the offset is exactly zero.
struct Fit {
    Vector2 offset;
    Vector2 span;
};
inline Fit FitOf(Vector2 window) {
    if (window.x <= 0 || window.y <= 0) return {{0, 0}, {kReferenceWidth, kReferenceHeight}};
    if (window.x * kReferenceHeight > window.y * kReferenceWidth) {  // wider: by the height
        const float w = kReferenceWidth * window.y / kReferenceHeight;
        return {{(window.x - w) * 0.5f, 0}, {w, window.y}};
    }
    const float h = kReferenceHeight * window.x / kReferenceWidth;  // narrower: by the width
    return {{0, (window.y - h) * 0.5f}, {window.x, h}};
}
// Window pixels per reference pixel for a window of this size.
inline float Scale(Vector2 window) {
    const Fit f = FitOf(window);
    return std::min(f.span.x / kReferenceWidth, f.span.y / kReferenceHeight);
}
// Window position of the reference's top-left corner.
inline Vector2 Offset(Vector2 window) { return FitOf(window).offset; }
// The part of the canvas the window shows, in reference pixels (centred on
// the canvas origin): at least 1920 x 1080.
inline Vector2 VisibleSize(Vector2 window) {
    if (window.x <= 0 || window.y <= 0) return {kReferenceWidth, kReferenceHeight};
    const Fit f = FitOf(window);
    return {window.x * kReferenceWidth / f.span.x, window.y * kReferenceHeight / f.span.y};
}

inline Vector2 WindowToReference(Vector2 p, Vector2 window) {
    const Fit f = FitOf(window);
    return {(p.x - f.offset.x) * kReferenceWidth / f.span.x, (p.y - f.offset.y) * kReferenceHeight / f.span.y};
}
inline Vector2 ReferenceToWindow(Vector2 p, Vector2 window) {
    const Fit f = FitOf(window);
    return {f.offset.x + p.x * f.span.x / kReferenceWidth, f.offset.y + p.y * f.span.y / kReferenceHeight};
}
inline UiRect ReferenceToWindow(const UiRect& r, Vector2 window) {
    const Fit f = FitOf(window);
    const float sx = f.span.x / kReferenceWidth, sy = f.span.y / kReferenceHeight;
    return {f.offset.x + r.x * sx, f.offset.y + r.y * sy, r.w * sx, r.h * sy};
}
inline Vector2 ReferenceToCanvas(Vector2 p) {
    return {p.x - kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - p.y};
}
inline Vector2 CanvasToReference(Vector2 p) {
    return {p.x + kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - p.y};
}
inline Vector2 WindowToCanvas(Vector2 p, Vector2 window) {
    return ReferenceToCanvas(WindowToReference(p, window));
}
inline Vector2 CanvasToWindow(Vector2 p, Vector2 window) {
    return ReferenceToWindow(CanvasToReference(p), window);
}

// The window size the UI lays out for now: the current Ui's, else the
// drawable size (Screen), else the reference itself.
Vector2 CurrentWindow();
// VisibleSize of the current window.
inline Vector2 CurrentVisibleSize() { return VisibleSize(CurrentWindow()); }

}  // namespace eng::UiScreen
