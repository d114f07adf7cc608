// The chapters' backdrop pieces: a faint map over the starfield, drifting
// nebula clouds and planets, and dim rocks for the static decoration. All of
// it stays dim and unsaturated next to ships and bullets, so the battle reads.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "art/Pen.h"
#include "art/ArtBook.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

// Builds the key that a backdrop piece is registered under, so "cloud", 2, 1 gives "bg_cloud_2_1".
// RegisterBackgroundSprites takes its keys from here, so changing the format changes them all at
// once. The buffer holds 39 characters and snprintf cuts off longer names, which could make two
// keys equal.
std::string BackgroundSprite(const char* kind, int chapter, int variant) {
    char name[40];
    std::snprintf(name, sizeof name, "bg_%s_%d_%d", kind, chapter, variant);
    return name;
}

namespace {
// Map canvases are one view, in design units of 1/100 of a 16:9 view's width
// about its centre; a wider or narrower view gets a canvas of its own shape
// with the same picture in the middle, so the map is never stretched.
constexpr int kMapW = 480, kMapH = 270;
// 480 pixels over 100 units gives 4.8 pixels per unit. The view then spans x from -50 to 50 and y
// from about -28 to 28.
constexpr float kMapK = 4.8f;

eng::Sprite Map(int chapter, int width = kMapW) {
    const Color tint = kChapter[chapter];
    const Color light = Lighter(tint, 0.35f);
    Pen p(width, kMapH, kMapK);
    switch (chapter) {
    case 0:  // a violet nebula band across the view, brightest at its heart
        for (int i = 0; i < 7; ++i) {
            float x = -45 + i * 15.0f, y = -14 + i * 4.5f, r = 14 + (i % 3) * 5.0f;
            p.Fill(Circle({x, y}, r), p.Radial({x, y}, r, light.WithAlpha(0.22f), tint.WithAlpha(0)), eng::Blend::Add);
        }
        p.Fill(Circle({4, 2}, 10), p.Radial({4, 2}, 10, Color::Hex(0xC9A8FF).WithAlpha(0.18f), tint.WithAlpha(0)),
               eng::Blend::Add);
        break;
    case 1: {  // the limb of a teal ocean giant rising at the bottom left
        Vector2 c{-38, -62};
        p.Fill(Circle(c, 48), p.Radial({-30, -40}, 60, tint.WithAlpha(0.6f), Darker(tint, 0.6f).WithAlpha(0.7f)));
        p.Stroke(Circle(c, 48), 3, Lighter(tint, 0.5f).WithAlpha(0.35f));
        p.Fill(Circle(c, 56), p.Radial(c, 56, tint.WithAlpha(0), Lighter(tint, 0.4f).WithAlpha(0.0f)), eng::Blend::Add);
        for (int i = 0; i < 3; ++i)
            p.Stroke(Ellipse(c, 40.0f - i * 6, 6.0f + i * 2, 12), 1.5f, Lighter(tint, 0.5f).WithAlpha(0.18f));
        p.Fill(Circle({30, 20}, 22), p.Radial({30, 20}, 22, light.WithAlpha(0.12f), tint.WithAlpha(0)), eng::Blend::Add);
        break;
    }
    case 2: {  // the corona of a red dwarf beyond the top right edge
        Vector2 c{52, 34};
        p.Fill(Circle(c, 40), p.Radial(c, 40, Color::Hex(0xFF7A5C).WithAlpha(0.35f), tint.WithAlpha(0)), eng::Blend::Add);
        p.Fill(Circle(c, 16), p.Radial(c, 16, Color::Hex(0xFFB199).WithAlpha(0.45f), Lighter(tint, 0.3f).WithAlpha(0.1f)));
        for (int i = 0; i < 5; ++i) {
            float a = 200 + i * 14.0f;
            Vector2 d = eng::Mathf::DirectionOf(a);
            p.Stroke({c + d * 18, c + d * (30 + (i % 2) * 8)}, 2, Color::Hex(0xFF8A6A).WithAlpha(0.2f), false, eng::Blend::Add);
        }
        p.Fill(Circle({-30, -18}, 20), p.Radial({-30, -18}, 20, light.WithAlpha(0.14f), tint.WithAlpha(0)), eng::Blend::Add);
        break;
    }
    default: {  // an amber dust belt sweeping across, with a few larger grains
        for (int i = 0; i < 9; ++i) {
            float x = -48 + i * 12.0f, y = 10 - i * 3.2f, r = 10 + (i % 2) * 4.0f;
            p.Fill(Circle({x, y}, r), p.Radial({x, y}, r, Lighter(tint, 0.45f).WithAlpha(0.16f), tint.WithAlpha(0)),
                   eng::Blend::Add);
        }
        uint32_t s = 99;
        for (int i = 0; i < 60; ++i) {
            s = s * 1664525u + 1013904223u;
            float t = (s >> 8 & 0xFFFF) / 65535.0f;
            s = s * 1664525u + 1013904223u;
            float off = ((s >> 8 & 0xFFFF) / 65535.0f - 0.5f) * 14;
            Vector2 q{-48 + t * 96, 10 - t * 27 + off};
            p.Fill(Circle(q, 0.12f + (i % 3) * 0.06f), Lighter(tint, 0.55f).WithAlpha(0.25f));
        }
        break;
    }
    }
    return p.Done(0, tint);
}

// The variant changes three things together: how light the tint is, which row of puffs is used and
// the order of the radii.
eng::Sprite Cloud(int chapter, int variant) {
    const Color tint = Lighter(kChapter[chapter], 0.3f + 0.1f * variant);
    Pen p(256, 128, 60);
    const Vector2 puffs[2][4] = {{{-1.1f, -0.1f}, {-0.3f, 0.2f}, {0.5f, 0}, {1.2f, -0.15f}},
                                 {{-1.3f, 0.1f}, {-0.4f, -0.1f}, {0.4f, 0.25f}, {1.0f, -0.05f}}};
    for (int i = 0; i < 4; ++i) {
        Vector2 c = puffs[variant % 2][i];
        // Variant 0 gets radii 0.55, 0.70, 0.85, 0.55 and variant 1 gets 0.70, 0.85, 0.55, 0.70.
        float r = 0.55f + 0.15f * ((i + variant) % 3);
        // The gradient reaches zero alpha exactly at the circle's radius, so no puff shows a hard
        // edge.
        p.Fill(Circle(c, r), p.Radial(c, r, tint.WithAlpha(0.2f), tint.WithAlpha(0)), eng::Blend::Add);
    }
    return p.Done(0, tint);
}

eng::Sprite Planet(int chapter, int variant) {
    // The remainder wraps the mix, so chapter 3 blends with chapter 0 and does not read past the
    // fourth colour.
    const Color base = variant == 0 ? Lighter(kChapter[chapter], 0.25f) : Color::Lerp(kChapter[chapter], kChapter[(chapter + 1) % 4], 0.5f);
    Pen p(160, 160, 70);
    const bool ringed = variant == 1;
    // The ring takes two passes. This full ellipse goes down first and the disc covers its middle;
    // the front arc is stroked after the disc and crosses over it.
    if (ringed) p.Stroke(Ellipse({0, 0}, 1.05f, 0.28f, 18), 3, Lighter(base, 0.5f).WithAlpha(0.45f));
    p.Fill(Circle({0, 0}, 0.62f), p.Radial({-0.25f, 0.25f}, 0.9f, Lighter(base, 0.4f), Darker(base, 0.55f)));
    // The night side, away from the chapter's light.
    p.Fill(Circle({0.22f, -0.2f}, 0.56f), Darker(base, 0.8f).WithAlpha(0.45f));
    p.Stroke(Circle({0, 0}, 0.62f), 2, Lighter(base, 0.6f).WithAlpha(0.5f));
    if (ringed) {
        // The arc dips to -0.28, the ellipse's half height, and is stroked open so that no line
        // joins its ends.
        Path front{{-1.05f, 0}, {-0.6f, -0.2f}, {0, -0.28f}, {0.6f, -0.2f}, {1.05f, 0}};
        p.Stroke(front, 3, Lighter(base, 0.55f).WithAlpha(0.6f), false);
    }
    auto s = p.Done(6, Lighter(base, 0.3f), 0.5f);
    return s;
}

// The outline repeats after three variants, and the colour sits 35 percent of the way from dark
// slate to the chapter's tint.
eng::Sprite Rock(int chapter, int variant) {
    const Color base = Color::Lerp(Color::Hex(0x2A2F45), kChapter[chapter], 0.35f);
    Pen p(64, 64, 28);
    const Path shapes[3] = {{{-0.8f, 0.2f}, {-0.3f, 0.8f}, {0.5f, 0.7f}, {0.85f, 0}, {0.4f, -0.75f}, {-0.5f, -0.6f}},
                            {{-0.6f, 0.5f}, {0.3f, 0.85f}, {0.8f, 0.2f}, {0.5f, -0.6f}, {-0.4f, -0.8f}, {-0.85f, -0.1f}},
                            {{-0.5f, 0.1f}, {0, 0.55f}, {0.55f, 0.15f}, {0.2f, -0.5f}, {-0.35f, -0.4f}}};
    p.Body({shapes[variant % 3]}, p.Linear({-0.5f, 0.6f}, Lighter(base, 0.2f), {0.5f, -0.6f}, Darker(base, 0.4f)),
           Lighter(base, 0.3f).WithAlpha(0.8f), 1.0f);
    return p.Done(0, base);
}
}  // namespace

std::string MapSprite(int chapter, float aspect) {
    if (chapter < 0 || chapter > 3) chapter = 0;
    const float a = std::isfinite(aspect) ? std::clamp(aspect, 4.0f / 3.0f, 21.0f / 9.0f) : 16.0f / 9.0f;
    const int width = static_cast<int>(std::lround(kMapH * a));
    if (width == kMapW) return BackgroundSprite("map", chapter, 0);
    const std::string name = BackgroundSprite("map", chapter, width);
    if (!eng::SpriteBook::Has(name)) eng::SpriteBook::Register(name, [chapter, width] { return Map(chapter, width); });
    return name;
}

// Each chapter gets one map, two clouds, two planets and three rocks, 32 sprites in all. The
// lambdas capture the loop counters by value because they can run after the loops have ended.
void RegisterBackgroundSprites() {
    for (int c = 0; c < 4; ++c) {
        eng::SpriteBook::Register(BackgroundSprite("map", c, 0), [c] { return Map(c); });
        for (int v = 0; v < 2; ++v) {
            eng::SpriteBook::Register(BackgroundSprite("cloud", c, v), [c, v] { return Cloud(c, v); });
            eng::SpriteBook::Register(BackgroundSprite("planet", c, v), [c, v] { return Planet(c, v); });
        }
        for (int v = 0; v < 3; ++v)
            eng::SpriteBook::Register(BackgroundSprite("rock", c, v), [c, v] { return Rock(c, v); });
    }
}

}  // namespace art
