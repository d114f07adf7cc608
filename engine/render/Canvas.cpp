/*
 * Rasterises vector paths in software into float RGBA pixels whose colours are premultiplied by
 * alpha. Fill turns paths into edges, measures how much of each pixel they cover and passes that
 * to Composite, which samples the paint and blends; Stroke builds quads and goes through Fill.
 * Blur and Glow work on what is already drawn, so the order of calls shapes the result. At and
 * ToImage divide the alpha out again, and the shapes helpers build paths to draw.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return Color::Bytes(p[0], p[1], p[2], p[3]);
}

Color Paint::At(Vector2 p) const {
    switch (kind) {
        case Kind::Solid:
            return a;
        case Kind::Linear: {
            Vector2 d = p1 - p0;
            float len2 = d.SqrMagnitude();
            // Projects p onto the line from p0 to p1: with p0 (0,0) and p1 (10,0), the point (5,3)
            // gives 50/100 = 0.5. Coincident ends give 0, hence colour a.
            float t = len2 > 0 ? Vector2::Dot(p - p0, d) / len2 : 0;
            return Color::Lerp(a, b, t);
        }
        case Kind::Radial:
            return Color::Lerp(a, b, radius > 0 ? Vector2::Distance(p, p0) / radius : 0);
    }
    return a;
}

// At least one pixel each way. px_ is sized from w_ and h_, so both must be declared before it in
// the class.
Canvas::Canvas(int width, int height)
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(static_cast<size_t>(w_) * h_ * 4, 0.0f) {}

void Canvas::Clear() { std::fill(px_.begin(), px_.end(), 0.0f); }

namespace {
// Stored with y0 above y1 on screen (y0 < y1); dir keeps the original direction, 1 where y grew
// and -1 where it fell.
struct Edge {
    float x0, y0, x1, y1;
    int dir;
};
// Sample lines per pixel row; coverage is exact across x but sampled in y.
constexpr int kSub = 4;
}  // namespace

// Non-zero winding fill, with each path closed implicitly. A path inside another cuts a hole only
// when wound the opposite way.
void Canvas::Fill(const Shape& shape, const Paint& paint, Blend blend) {
    std::vector<Edge> edges;
    float ymin = 1e30f, ymax = -1e30f;
    for (const Path& p : shape) {
        const size_t n = p.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = p[i], b = p[(i + 1) % n];
            // A horizontal edge crosses no sample line, and would divide by zero when the crossing
            // is interpolated.
            if (a.y == b.y) continue;
            int dir = a.y < b.y ? 1 : -1;
            if (a.y > b.y) std::swap(a, b);
            edges.push_back({a.x, a.y, b.x, b.y, dir});
            ymin = std::min(ymin, a.y);
            ymax = std::max(ymax, b.y);
        }
    }
    if (edges.empty()) return;
    int y0 = std::max(0, static_cast<int>(std::floor(ymin)));
    int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(ymax)));
    if (y0 > y1) return;

    std::vector<float> cov(static_cast<size_t>(w_) * (y1 - y0 + 1), 0.0f);
    std::vector<std::pair<float, int>> xs;
    const float share = 1.0f / kSub;
    for (int y = y0; y <= y1; ++y) {
        float* row = &cov[static_cast<size_t>(y - y0) * w_];
        for (int s = 0; s < kSub; ++s) {
            // Sample lines lie at 0.125, 0.375, 0.625 and 0.875 within the row.
            float sy = y + (s + 0.5f) / kSub;
            xs.clear();
            // Half-open in y, so a vertex shared by two edges going the same way is counted once,
            // not twice.
            for (const Edge& e : edges)
                if (sy >= e.y0 && sy < e.y1) {
                    float t = (sy - e.y0) / (e.y1 - e.y0);
                    xs.emplace_back(e.x0 + (e.x1 - e.x0) * t, e.dir);
                }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            int winding = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                winding += xs[i].second;
                // Zero winding means the stretch up to the next crossing lies outside the shape.
                if (winding == 0) continue;
                float xa = std::clamp(xs[i].first, 0.0f, static_cast<float>(w_));
                float xb = std::clamp(xs[i + 1].first, 0.0f, static_cast<float>(w_));
                if (xb <= xa) continue;
                int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                if (ia == ib) {
                    row[std::min(ia, w_ - 1)] += (xb - xa) * share;
                    continue;
                }
                // A span from 2.25 to 4.5 gives pixel 2 a weight of 0.75, pixel 3 a full 1 and
                // pixel 4 0.5, each times the line's share of 0.25.
                row[ia] += (ia + 1 - xa) * share;
                for (int k = ia + 1; k < ib; ++k) row[k] += share;
                // A span reaching the right border has ib equal to w_, one past the row.
                if (ib < w_) row[ib] += (xb - ib) * share;
            }
        }
    }
    Composite(cov, y0, y1, paint, blend);
}

void Canvas::Composite(const std::vector<float>& cov, int y0, int y1, const Paint& paint, Blend blend) {
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < w_; ++x) {
            // Rounding in the summed shares may pass 1.
            float c = std::min(1.0f, cov[static_cast<size_t>(y - y0) * w_ + x]);
            if (c <= 0.0f) continue;
            Color col = paint.At({x + 0.5f, y + 0.5f});
            float a = std::clamp(col.a, 0.0f, 1.0f) * c;
            float* d = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
            float sr = col.r * a, sg = col.g * a, sb = col.b * a;
            if (blend == Blend::Add) {
                d[0] = std::min(1.0f, d[0] + sr);
                d[1] = std::min(1.0f, d[1] + sg);
                d[2] = std::min(1.0f, d[2] + sb);
                d[3] = std::min(1.0f, d[3] + a);
            } else {
                // Source-over on premultiplied values: alpha 0.5 over an opaque pixel keeps half
                // of the old colour, and the alpha stays 0.5 + 0.5 = 1.
                float k = 1.0f - a;
                d[0] = sr + d[0] * k;
                d[1] = sg + d[1] * k;
                d[2] = sb + d[2] * k;
                d[3] = a + d[3] * k;
            }
        }
}

// All segments go into a single Fill, so where quads overlap at a join a translucent paint is laid
// down once, not twice.
void Canvas::Stroke(const Path& path, float width, const Paint& paint, bool closed, Blend blend) {
    const size_t n = path.size();
    if (n < 2) return;
    Shape quads;
    float hw = width * 0.5f;
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        Vector2 a = path[i], b = path[(i + 1) % n];
        Vector2 d = (b - a).Normalized();
        // Coincident points give no direction to widen along.
        if (d == Vector2{}) continue;
        Vector2 nrm{-d.y * hw, d.x * hw};
        // Extend each segment by half the width so joins close without gaps.
        Vector2 ext = d * hw;
        Path q{a - ext + nrm, b + ext + nrm, b + ext - nrm, a - ext - nrm};
        // Non-zero fill needs every quad wound the same way.
        float area = 0;
        // The shoelace sum is twice the signed area; its sign tells the winding.
        for (size_t k = 0; k < 4; ++k) {
            Vector2 p = q[k], r = q[(k + 1) % 4];
            area += p.x * r.y - r.x * p.y;
        }
        if (area < 0) std::reverse(q.begin(), q.end());
        quads.push_back(std::move(q));
    }
    Fill(quads, paint, blend);
}

namespace {
// One box pass along rows (stride 1) or columns, on four interleaved channels.
void BoxPass(std::vector<float>& src, std::vector<float>& dst, int w, int h, int r, bool horizontal) {
    const int len = horizontal ? w : h, lines = horizontal ? h : w;
    // The divisor stays the full window width at the borders too, so content fades out towards
    // them.
    const float inv = 1.0f / (2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto idx = [&](int i) {
            i = std::clamp(i, -1, len);  // outside reads as transparent
            // The largest size_t marks a cell outside the line; callers must test for it before
            // indexing.
            if (i < 0 || i >= len) return static_cast<size_t>(-1);
            return horizontal ? (static_cast<size_t>(l) * w + i) * 4 : (static_cast<size_t>(i) * w + l) * 4;
        };
        float acc[4] = {0, 0, 0, 0};
        // Seeds the running sum with the window around cell 0; afterwards each step costs the same
        // whatever the radius.
        for (int i = -r; i <= r; ++i) {
            size_t k = idx(i);
            if (k != static_cast<size_t>(-1))
                for (int c = 0; c < 4; ++c) acc[c] += src[k + c];
        }
        for (int i = 0; i < len; ++i) {
            size_t o = idx(i);
            for (int c = 0; c < 4; ++c) dst[o + c] = acc[c] * inv;
            // With r = 1, after cell 3 is written from cells 2 to 4, cell 5 enters and cell 2
            // leaves.
            size_t add = idx(i + r + 1), sub = idx(i - r);
            if (add != static_cast<size_t>(-1))
                for (int c = 0; c < 4; ++c) acc[c] += src[add + c];
            if (sub != static_cast<size_t>(-1))
                for (int c = 0; c < 4; ++c) acc[c] -= src[sub + c];
        }
    }
}
}  // namespace

void Canvas::Blur(float radius) {
    // A radius of 10 gives r = 6, a window of 13 cells. The minimum of 1 means even radius 0 blurs
    // a little.
    int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    std::vector<float> tmp(px_.size());
    // Repeated box blurs approach a Gaussian. Each round ends with the columns written back to
    // px_, so the result needs no final copy.
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(px_, tmp, w_, h_, r, true);
        BoxPass(tmp, px_, w_, h_, r, false);
    }
}

void Canvas::Glow(float radius, Color color, float strength) {
    Canvas glow(w_, h_);
    // Only the alpha is blurred; the tint comes from the color argument.
    for (size_t i = 0; i < px_.size(); i += 4) glow.px_[i + 3] = px_[i + 3];
    glow.Blur(radius);
    for (size_t i = 0; i < px_.size(); i += 4) {
        float a = std::min(1.0f, glow.px_[i + 3] * strength) * color.a;
        // The glow fills only the transparency left, as if drawn behind: opaque pixels don't
        // change, and a glow of 0.4 on alpha 0.25 adds 0.3.
        float k = 1.0f - px_[i + 3];
        px_[i + 0] += color.r * a * k;
        px_[i + 1] += color.g * a * k;
        px_[i + 2] += color.b * a * k;
        px_[i + 3] += a * k;
    }
}

Color Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color::clear();
    const float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    // Nothing to divide by at zero alpha. Otherwise a stored 0.25 at alpha 0.5 reads as 0.5.
    if (p[3] <= 0) return Color::clear();
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

Image Canvas::ToImage() const {
    Image img;
    img.width = w_;
    img.height = h_;
    img.rgba.resize(px_.size());
    for (size_t i = 0; i < px_.size(); i += 4) {
        float a = std::clamp(px_[i + 3], 0.0f, 1.0f);
        // Straight alpha for the image: a stored 0.2 at alpha 0.4 is 0.5, written as 128. The
        // clamp keeps the value within a byte.
        auto ch = [&](float v) {
            float s = a > 0 ? v / a : 0;
            return static_cast<uint8_t>(std::lround(std::clamp(s, 0.0f, 1.0f) * 255));
        };
        img.rgba[i + 0] = ch(px_[i + 0]);
        img.rgba[i + 1] = ch(px_[i + 1]);
        img.rgba[i + 2] = ch(px_[i + 2]);
        img.rgba[i + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
    return img;
}

namespace shapes {

Path Ellipse(Vector2 c, float rx, float ry, int segments) {
    // Longer outlines get more segments: a larger radius of 10 gives the minimum 24, 40 gives 60,
    // and 200 stops at 128.
    if (segments <= 0) segments = std::clamp(static_cast<int>(std::max(rx, ry) * 1.5f), 24, 128);
    Path p;
    p.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        float t = 2 * kPi * i / segments;
        p.push_back({c.x + std::cos(t) * rx, c.y + std::sin(t) * ry});
    }
    return p;
}

Path Circle(Vector2 c, float r, int segments) { return Ellipse(c, r, r, segments); }

Path RoundedRect(float x, float y, float w, float h, float radius) {
    // At most half the shorter side, so that corners can't overlap: a 40 by 20 box asked for 30
    // gets 10.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    Path p;
    const int steps = std::max(6, static_cast<int>(radius / 2));
    // Both ends of the quarter turn are included; the straight sides are simply the joins between
    // one arc and the next.
    auto arc = [&](float cx, float cy, float from) {
        for (int i = 0; i <= steps; ++i) {
            float t = (from + 90.0f * i / steps) * kDeg2Rad;
            p.push_back({cx + std::cos(t) * radius, cy + std::sin(t) * radius});
        }
    };
    // Clockwise on screen (y down): top-right, bottom-right, bottom-left, top-left.
    arc(x + w - radius, y + radius, -90);
    arc(x + w - radius, y + h - radius, 0);
    arc(x + radius, y + h - radius, 90);
    arc(x + radius, y + radius, 180);
    return p;
}

Path RegularPolygon(Vector2 c, float r, int sides, float rotationDeg) {
    Path p;
    for (int i = 0; i < sides; ++i) {
        // The -90 puts the first corner at the top when y points down; a square's corners then lie
        // at -90, 0, 90 and 180 degrees.
        float t = (rotationDeg + 360.0f * i / sides - 90.0f) * kDeg2Rad;
        p.push_back({c.x + std::cos(t) * r, c.y + std::sin(t) * r});
    }
    return p;
}

Path StarShape(Vector2 c, float outer, float inner, int points, float rotationDeg) {
    Path p;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        // Outer and inner corners alternate: 5 points make 10 corners, 36 degrees apart, starting
        // with an outer one at the top.
        float t = (rotationDeg + 180.0f * i / points - 90.0f) * kDeg2Rad;
        p.push_back({c.x + std::cos(t) * r, c.y + std::sin(t) * r});
    }
    return p;
}

// Flips the winding, which lets a path act as a hole inside one wound the other way.
Path Reverse(Path p) {
    std::reverse(p.begin(), p.end());
    return p;
}

Path ToPixels(const Path& design, Vector2 centrePx, float pxPerUnit) {
    Path out;
    out.reserve(design.size());
    // Design y points up and pixel y down, hence the minus: (1,2) at 10 pixels per unit around
    // (100,100) lands on (110,80).
    for (Vector2 v : design) out.push_back({centrePx.x + v.x * pxPerUnit, centrePx.y - v.y * pxPerUnit});
    return out;
}

Path Symmetric(const Path& rightHalf) {
    Path out = rightHalf;
    // Going backwards continues the outline round the left side. Points on the axis aren't
    // mirrored, which avoids duplicates: (0,1), (2,0), (0,-1) gains only (-2,0).
    for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it)
        if (it->x > 1e-6f) out.push_back({-it->x, it->y});
    return out;
}

Path Offset(const Path& p, Vector2 d) {
    Path out = p;
    for (auto& v : out) v += d;
    return out;
}

Path Scaled(const Path& p, Vector2 c, float s) {
    Path out = p;
    // The point c stays fixed; a negative s also turns the path half round it.
    for (auto& v : out) v = c + (v - c) * s;
    return out;
}

}  // namespace shapes
}  // namespace eng
