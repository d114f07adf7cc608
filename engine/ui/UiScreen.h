#pragma once
// The UI's reference space and how it maps to the window.
//
// Widgets live on a 1920 x 1080 reference. The reference is stretched to the
// window (x by width / 1920, y by height / 1080): the game's own arithmetic
// maps screen points to the UI that way (damage numbers over enemies), so the
// drawing and the pointer must agree with it. On the common 16:9 landscape
// screens this is a uniform scale; on wider phones the UI widens slightly.
//
// Three spaces appear in the toolkit:
//   window    pixels, origin top-left, y down (pointer events, the real window)
//   reference 1920 x 1080, origin top-left, y down (what a UiCanvas draws in)
//   canvas    reference pixels, origin at the screen centre, y up (widget
//             transforms: local positions of widgets are in these units)
#include "engine/core/Math.h"
#include "engine/ui/UiCanvas.h"

namespace eng::UiScreen {

constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;

inline Vector2 WindowToReference(Vector2 p, Vector2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return p;
    return {p.x * kReferenceWidth / screen.x, p.y * kReferenceHeight / screen.y};
}
inline Vector2 ReferenceToWindow(Vector2 p, Vector2 screen) {
    return {p.x * screen.x / kReferenceWidth, p.y * screen.y / kReferenceHeight};
}
inline UiRect ReferenceToWindow(const UiRect& r, Vector2 screen) {
    float sx = screen.x / kReferenceWidth, sy = screen.y / kReferenceHeight;
    return {r.x * sx, r.y * sy, r.w * sx, r.h * sy};
}
inline Vector2 ReferenceToCanvas(Vector2 p) {
    return {p.x - kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - p.y};
}
inline Vector2 CanvasToReference(Vector2 p) {
    return {p.x + kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - p.y};
}
inline Vector2 WindowToCanvas(Vector2 p, Vector2 screen) {
    return ReferenceToCanvas(WindowToReference(p, screen));
}
inline Vector2 CanvasToWindow(Vector2 p, Vector2 screen) {
    return ReferenceToWindow(CanvasToReference(p), screen);
}

}  // namespace eng::UiScreen
