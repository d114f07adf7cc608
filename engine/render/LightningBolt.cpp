/*
 * Draws a jagged bolt that takes a new random shape at short intervals. Trigger and the refresh
 * timer in Update both run Regenerate, which fills the main line and its branches; Draw only reads
 * them, laying a wide soft line and a thin bright one along each. One random generator serves
 * every shape, and its state also sets the brightness of the glow.
 */
#include "engine/render/LightningBolt.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

// An xorshift step; the top 24 bits over 2^24 give a fraction from 0 up to, but not including, 1.
// The state must never be zero, as it would then stay zero.
float LightningBolt::Rand(float a, float b) {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return a + (b - a) * (static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24));
}

void LightningBolt::Trigger() {
    age_ = 0;
    sinceRefresh_ = 0;
    Regenerate();
}

void LightningBolt::Regenerate() {
    Vector2 a = startPosition, b = endPosition;
    if (!useWorldSpace && gameObject()) {
        a = transform().TransformPoint(startPosition);
        b = transform().TransformPoint(endPosition);
    }
    Vector2 d = b - a;
    Vector2 n = Vector2{-d.y, d.x}.Normalized();
    int segs = std::max(2, segments);
    points_.clear();
    for (int i = 0; i <= segs; ++i) {
        float t = static_cast<float>(i) / segs;
        // Ends stay pinned; the middle wanders most.
        float off = (i == 0 || i == segs) ? 0 : Rand(-1, 1) * amplitude * std::sin(t * kPi);
        points_.push_back(a + d * t + n * off);
    }
    branchPoints_.clear();
    for (int k = 0; k < branches && segs > 3; ++k) {
        // With 14 segments this picks point 1 to 11, so a branch never starts at either end; segs
        // > 3 keeps the range from being empty.
        int from = static_cast<int>(Rand(1, static_cast<float>(segs - 2)));
        Vector2 p = points_[static_cast<size_t>(from)];
        Vector2 dir = Mathf::Rotate(d.Normalized(), Rand(-50, 50));
        float len = d.Magnitude() * Rand(0.12f, 0.25f);
        std::vector<Vector2> br{p};
        for (int j = 1; j <= 3; ++j) {
            Vector2 side{-dir.y, dir.x};
            br.push_back(p + dir * (len * j / 3.0f) + side * Rand(-1, 1) * amplitude * 0.5f);
        }
        branchPoints_.push_back(std::move(br));
    }
}

void LightningBolt::Update() {
    float dt = Time::deltaTime();
    age_ += dt;
    sinceRefresh_ += dt;
    if (sinceRefresh_ >= refreshInterval) {
        sinceRefresh_ = 0;
        Regenerate();
    }
}

void LightningBolt::Draw(RenderContext& ctx) {
    if (!isShowing() || points_.size() < 2) return;
    // A flicker: the glow breathes with every new shape.
    float flicker = 0.75f + 0.25f * std::sin(static_cast<float>(rng_ & 0xFF));
    // rng_ moves on only in Regenerate, so the factor, between 0.5 and 1, holds still until the
    // next shape.
    Color g = glowColor.WithAlpha(glowColor.a * flicker);
    DrawGlowLine(ctx, points_, width * 2.5f, width * 2.5f, g, g, true, BlendMode::Additive);
    DrawGlowLine(ctx, points_, width, width, color, color, false, BlendMode::Additive);
    for (const auto& br : branchPoints_) {
        DrawGlowLine(ctx, br, width * 1.5f, 0.0f, g, g.WithAlpha(0), true, BlendMode::Additive);
        DrawGlowLine(ctx, br, width * 0.6f, 0.0f, color, color.WithAlpha(0), false, BlendMode::Additive);
    }
}

}  // namespace eng
