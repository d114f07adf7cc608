/*
 * Draws a backdrop sprite painted from the tint, then three layers of twinkling stars over it. No
 * star is stored: Draw rebuilds them all from the seed on each call, so they hold their places
 * between frames, and only the camera, the clock and the scroll offset that Update advances make
 * them move or flicker.
 */
#include "art/Starfield.h"

#include <cmath>
#include <cstdio>

#include "engine/render/SpriteBook.h"

#include "engine/core/World.h"

namespace art {
using eng::Color;
using eng::Vector2;

// The tint is rounded to two hex digits a channel, so (1, 0.5, 0) becomes "backdrop_FF8000" and
// tints that round alike share one sprite. Clamping keeps each channel to two digits.
std::string Starfield::BackdropFor(Color tint) {
    char name[32];
    auto b = [](float v) { return static_cast<unsigned>(std::lround(eng::Mathf::Clamp01(v) * 255)); };
    std::snprintf(name, sizeof name, "backdrop_%02X%02X%02X", b(tint.r), b(tint.g), b(tint.b));
    if (!eng::SpriteBook::Has(name)) {
        // The gradient and two nebula blooms, painted once per tint and stretched over the view.
        eng::SpriteBook::Register(name, [tint] {
            eng::Canvas c(320, 180);
            eng::Path all{{0, 0}, {320, 0}, {320, 180}, {0, 180}};
            c.Fill(all, eng::Paint::Linear({0, 0}, Color::Lerp(Palette::kSpace, tint, 0.55f), {0, 180}, Palette::kSpaceDeep));
            c.Fill(eng::shapes::Circle({90, 50}, 120), eng::Paint::Radial({90, 50}, 120, tint.WithAlpha(0.35f), tint.WithAlpha(0)),
                   eng::Blend::Add);
            c.Fill(eng::shapes::Circle({250, 120}, 90),
                   eng::Paint::Radial({250, 120}, 90, Palette::Lighter(tint, 0.2f).WithAlpha(0.2f), tint.WithAlpha(0)),
                   eng::Blend::Add);
            eng::Sprite s;
            s.image = c.ToImage();
            return s;
        });
    }
    return name;
}

void Starfield::Update() {
    time_ += eng::Time::deltaTime();
    scroll_ += scrollSpeed * eng::Time::deltaTime();
}

void Starfield::Draw(eng::RenderContext& ctx) {
    const eng::CameraView& v = ctx.view();
    if (const eng::Sprite* back = eng::SpriteBook::Find(BackdropFor(tint))) ctx.DrawBackdrop(*back);
    // The view size is its half height: size 5 at 1920x1080 gives hh 5 and hw about 8.89.
    const float hw = v.size * v.width / static_cast<float>(v.height), hh = v.size;
    // Adding 1 keeps seed 0 from starting the xorshift at zero, a state it can't leave.
    uint32_t s = seed * 2654435761u + 1;
    auto rnd = [&s] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s & 0xFFFFFF) / static_cast<float>(0x1000000);
    };
    // Stars live in a tile one view wide and tall that wraps as the camera moves.
    const float tileW = hw * 2, tileH = hh * 2;
    const float depthSpeed[3] = {0.25f, 0.5f, 1.0f};
    const float depthSize[3] = {0.018f, 0.028f, 0.042f};
    for (int d = 0; d < 3; ++d) {
        float par = depthSpeed[d];
        for (int i = 0; i < starsPerDepth; ++i) {
            // Each star takes five draws in a fixed order. Adding or moving a draw, or changing
            // the star count, rearranges the stars that follow.
            float x = rnd() * tileW, y = rnd() * tileH, phase = rnd() * 6.283f, rate = 1 + rnd() * 2.5f;
            float blue = rnd();
            // Parallax: far stars follow the camera more than near ones.
            float px = x - v.center.x * par, py = y - v.center.y * par - scroll_ * par;
            // Using floor also wraps negative offsets: -1 in a tile 17.78 wide becomes 16.78.
            px = px - std::floor(px / tileW) * tileW;
            py = py - std::floor(py / tileH) * tileH;
            Vector2 p{v.center.x - hw + px, v.center.y - hh + py};
            // Brightness swings between 0.10 and 1.0, so a star dims but does not go out.
            float tw = 0.55f + 0.45f * std::sin(time_ * rate + phase);
            Color c = Color::Lerp(Color::white(), Color::Hex(0xA8C8FF), blue);
            // Scaling with the view size keeps stars equally large on screen when the camera
            // zooms.
            float r = depthSize[d] * v.size / 5.0f;
            ctx.DrawDot(p, r * 2.2f, c.WithAlpha(0.25f * tw), eng::BlendMode::Additive);
            ctx.DrawDot(p, r, c.WithAlpha((0.5f + 0.5f * par) * tw), eng::BlendMode::Additive);
        }
    }
}

}  // namespace art
