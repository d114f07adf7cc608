/*
 * Draws trails behind moving objects, and lines through given points, as strips handed to the
 * render context. A trail records stamped positions in LateUpdate and ages them out by advancing
 * head_, so the live points run from head_ to the end of points_, oldest first. Draw turns that
 * range into widths and colours by age. Lines are shaded by distance along their length instead,
 * in DrawGlowLine.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

// The vector keeps its capacity, so a cleared trail refills without allocating.
void TrailRenderer::Clear() {
    points_.clear();
    head_ = 0;
}

// A copy has that room made with it, where pools make their copies ahead
// of use, not at its first point in play.
std::unique_ptr<Component> TrailRenderer::Clone() const {
    auto copy = Behaviour<TrailRenderer>::Clone();
    auto& t = static_cast<TrailRenderer&>(*copy);
    t.points_.reserve(std::max(t.points_.size(), kReservedPoints));
    return copy;
}

void TrailRenderer::LateUpdate() {
    double now = World::Current()->time();
    // frontStamp_ mirrors the stamp of the front point, so a frame in which nothing expires reads
    // no points. With time 0.5 and now 2.0, stamps 1.3, 1.4 and 1.6 move head_ on by two.
    if (head_ < points_.size() && now - frontStamp_ > time) {
        while (head_ < points_.size() && now - points_[head_].stamp > time) ++head_;
        if (head_ == points_.size()) Clear();
        else frontStamp_ = points_[head_].stamp;
    }
    // Comes after the ageing, so a trail that stops emitting still fades out.
    if (!emitting) return;
    Vector2 here = transform().position();
    const bool empty = head_ == points_.size();
    if (!empty && !(Vector2::Distance(last_, here) >= minVertexDistance)) return;
    // A full vector first drops its expired front points, which makes room without growing.
    if (!empty && head_ > 0 && points_.size() == points_.capacity()) {
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    // A bullet's trail holds a few frames of points: room for them at once,
    // instead of growing (and allocating) step by step in its first frames.
    if (points_.capacity() == 0) points_.reserve(kReservedPoints);
    points_.push_back({here, now});
    last_ = here;
    if (empty) frontStamp_ = now;
    SetNextRead(&points_[head_]);  // next frame starts with the front point
}

void TrailRenderer::Draw(RenderContext& ctx) {
    if (head_ == points_.size()) return;
    double now = World::Current()->time();
    // One scratch strip for every trail: drawing happens on one thread.
    static std::vector<StripPoint> strip;
    strip.clear();
    for (size_t i = head_; i < points_.size(); ++i) {
        const Point& p = points_[i];
        // Age as a fraction of the lifetime: 0.1 of 0.5 gives 0.2. A time of zero would divide by
        // zero, so it takes the end look directly.
        float t = time > 0 ? Mathf::Clamp01(static_cast<float>((now - p.stamp) / time)) : 1.0f;
        strip.push_back({p.position, Mathf::Lerp(startWidth, endWidth, t) * 0.5f,
                         Color::Lerp(startColor, endColor, t)});
    }
    Vector2 head = transform().position();
    // Joins the trail to the object, which may have moved less than minVertexDistance since the
    // last point; a nearly zero-length segment is left out.
    if (Vector2::Distance(head, points_.back().position) > 1e-4f)
        strip.push_back({head, startWidth * 0.5f, startColor});
    if (strip.size() >= 2) ctx.DrawStrip(strip, blend, true);
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions[static_cast<size_t>(i)] : Vector3{};
}

void LineRenderer::Draw(RenderContext& ctx) {
    if (positions.size() < 2) return;
    static std::vector<Vector2> pts;
    pts.clear();
    for (const Vector3& p : positions) pts.push_back(useWorldSpace ? Vector2(p) : Vector2(transform().TransformPoint(p)));
    DrawGlowLine(ctx, pts, startWidth, endWidth, startColor, endColor, glow, blend);
}

void DrawGlowLine(RenderContext& ctx, const std::vector<Vector2>& pts, float startWidth, float endWidth,
                  Color startColor, Color endColor, bool glow, BlendMode blend) {
    if (pts.size() < 2) return;
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += Vector2::Distance(pts[i - 1], pts[i]);
    auto build = [&](float widthScale, float alphaScale, bool whiten) -> const std::vector<StripPoint>& {
        static std::vector<StripPoint> s;
        s.clear();
        float run = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            if (i > 0) run += Vector2::Distance(pts[i - 1], pts[i]);
            // Measured by length, not by index: points at 0, 1 and 4 get 0, 0.25 and 1. If all
            // points coincide, the start values are used.
            float t = total > 0 ? run / total : 0;
            Color c = Color::Lerp(startColor, endColor, t);
            if (whiten) c = Color::Lerp(c, Color::white().WithAlpha(c.a), 0.6f);
            c.a *= alphaScale;
            s.push_back({pts[i], Mathf::Lerp(startWidth, endWidth, t) * 0.5f * widthScale, c});
        }
        return s;
    };
    // The wide, faint halo goes first so the whitened core lies over it. Both calls fill the same
    // static strip, so each must be drawn before the next build.
    if (glow) ctx.DrawStrip(build(4.0f, 0.45f, false), blend, true);
    ctx.DrawStrip(build(1.0f, 1.0f, glow), blend, glow);
}

}  // namespace eng
