#pragma once
// Drawing in design units: a square canvas with its origin at the centre,
// y up, k pixels per unit. Bodies get an outer rim by stroking every part
// first and filling them all on top, so joins between parts show no seams.
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/SpriteBook.h"

namespace art {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Vector2;

class Pen {
public:
    Pen(int width, int height, float k)
        : canvas(width, height), origin{width * 0.5f, height * 0.5f}, k(k) {}
    Pen(int size, float k) : Pen(size, size, k) {}

    eng::Canvas canvas;
    Vector2 origin;
    float k;

    Vector2 Pt(Vector2 d) const { return {origin.x + d.x * k, origin.y - d.y * k}; }
    Path P(const Path& d) const { return eng::shapes::ToPixels(d, origin, k); }
    Paint Linear(Vector2 a, Color ca, Vector2 b, Color cb) const { return Paint::Linear(Pt(a), ca, Pt(b), cb); }
    Paint Radial(Vector2 c, float r, Color in, Color out) const { return Paint::Radial(Pt(c), r * k, in, out); }

    void Fill(const Path& d, const Paint& p, eng::Blend b = eng::Blend::Over) { canvas.Fill(P(d), p, b); }
    void Fill(const Path& d, Color c) { Fill(d, Paint::Solid(c)); }
    void FillShape(const std::vector<Path>& contours, const Paint& p) {
        eng::Shape s;
        for (auto& c : contours) s.push_back(P(c));
        canvas.Fill(s, p);
    }
    void Stroke(const Path& d, float widthPx, Color c, bool closed = true, eng::Blend b = eng::Blend::Over) {
        canvas.Stroke(P(d), widthPx, Paint::Solid(c), closed, b);
    }
    void Body(const std::vector<Path>& parts, const Paint& body, Color rim, float rimPx) {
        for (auto& part : parts) Stroke(part, rimPx * 2, rim);
        for (auto& part : parts) Fill(part, body);
    }
    eng::Sprite Done(float glowPx, Color glow, float strength = 1.0f) {
        if (glowPx > 0) canvas.Glow(glowPx, glow, strength);
        eng::Sprite s;
        s.image = canvas.ToImage();
        return s;
    }
};

// Design-space shapes.
inline Path Circle(Vector2 c, float r) { return eng::shapes::Circle(c, r, 48); }
inline Path Ellipse(Vector2 c, float rx, float ry, float rotationDeg = 0) {
    Path p = eng::shapes::Ellipse({0, 0}, rx, ry, 48);
    for (auto& v : p) v = c + eng::Mathf::Rotate(v, rotationDeg);
    return p;
}
inline Path Box(float x0, float y0, float x1, float y1, float r = 0) {
    // RoundedRect works y-down; in design space y is up, so build it from the bottom corner.
    return eng::shapes::RoundedRect(x0, y0, x1 - x0, y1 - y0, r);
}
inline Path Mirror(const Path& right) { return eng::shapes::Symmetric(right); }
inline Path FlipX(const Path& p) {
    Path out = p;
    for (auto& v : out) v.x = -v.x;
    return eng::shapes::Reverse(out);
}

}  // namespace art
