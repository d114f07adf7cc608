#pragma once
// A small CPU rasteriser for the sprite book: anti-aliased polygon fills
// (non-zero winding, 4 sub-scanlines with exact horizontal coverage), linear and
// radial gradients, strokes, and a blurred glow. Pixel coordinates, y down.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Straight-alpha RGBA, 8 bits a channel, rows top to bottom (SDL's RGBA32).
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Color At(int x, int y) const;
    bool empty() const { return width <= 0 || height <= 0; }
};

using Path = std::vector<Vector2>;
using Shape = std::vector<Path>;

struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Color a, b;
    Vector2 p0, p1;  // linear: from p0 (colour a) to p1 (colour b); radial: centre p0
    float radius = 1;

    static Paint Solid(Color c) { return {Kind::Solid, c, c, {}, {}, 1}; }
    static Paint Linear(Vector2 from, Color a, Vector2 to, Color b) { return {Kind::Linear, a, b, from, to, 1}; }
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer) {
        return {Kind::Radial, inner, outer, centre, {}, radius};
    }
    Color At(Vector2 p) const;
};

enum class Blend { Over, Add };

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over);
    void Fill(const Path& path, const Paint& paint, Blend blend = Blend::Over) { Fill(Shape{path}, paint, blend); }
    // A stroke of the given width along the path (round joins are not needed at sprite sizes).
    void Stroke(const Path& path, float width, const Paint& paint, bool closed = true, Blend blend = Blend::Over);
    // Lays a blurred copy of what is drawn so far, tinted, beneath it: the cheap glow.
    void Glow(float radius, Color color, float strength = 1.0f);
    void Blur(float radius);
    void Clear();

    Color At(int x, int y) const;  // straight alpha
    Image ToImage() const;

private:
    void Composite(const std::vector<float>& coverage, int y0, int y1, const Paint& paint, Blend blend);
    int w_, h_;
    std::vector<float> px_;  // premultiplied RGBA
};

// Shape helpers. Contours are closed implicitly.
namespace shapes {
Path Circle(Vector2 c, float r, int segments = 0);
Path Ellipse(Vector2 c, float rx, float ry, int segments = 0);
Path RoundedRect(float x, float y, float w, float h, float radius);
Path RegularPolygon(Vector2 c, float r, int sides, float rotationDeg = 0);
Path StarShape(Vector2 c, float outer, float inner, int points, float rotationDeg = 0);
Path Reverse(Path p);
// Maps a path drawn in design units (y up, origin at the centre) to pixels.
Path ToPixels(const Path& design, Vector2 centrePx, float pxPerUnit);
// Mirrors the right half of an outline (x >= 0 points, top to bottom) into a closed symmetric path.
Path Symmetric(const Path& rightHalf);
Path Offset(const Path& p, Vector2 d);
Path Scaled(const Path& p, Vector2 centre, float s);
}  // namespace shapes

}  // namespace eng
