/*
 * Checks the canvas by painting small shapes and reading pixels back: edge coverage, holes,
 * strokes, gradients, glow and the conversion to an image. Coordinates are in pixels, with pixel
 * (x, y) spanning x to x + 1, which is why half-unit edges give half alpha.
 */
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"

using namespace eng;

namespace {
// For one opaque shape on an empty canvas this equals the shape's area in pixels, since edge
// pixels add just their covered part.
float AlphaSum(const Canvas& c) {
    float s = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) s += c.At(x, y).a;
    return s;
}
}  // namespace

TEST(Canvas, EdgesGetFractionalCoverage) {
    Canvas c(12, 12);
    c.Fill(Path{{2.5f, 2}, {7.5f, 2}, {7.5f, 10}, {2.5f, 10}}, Paint::Solid(Color::white()));
    EXPECT_NEAR(c.At(2, 5).a, 0.5f, 0.01f);  // half the pixel inside
    EXPECT_NEAR(c.At(3, 5).a, 1.0f, 0.01f);
    EXPECT_NEAR(c.At(7, 5).a, 0.5f, 0.01f);
    EXPECT_NEAR(c.At(8, 5).a, 0.0f, 0.01f);
    EXPECT_NEAR(c.At(5, 1).a, 0.0f, 0.01f);
    // Four full columns and two half ones make 5, over 8 rows: 40.
    EXPECT_NEAR(AlphaSum(c), 5.0f * 8.0f, 0.05f);
}

TEST(Canvas, CircleAreaAndRingHole) {
    Canvas c(64, 64);
    c.Fill(shapes::Circle({32, 32}, 20, 96), Paint::Solid(Color::white()));
    EXPECT_NEAR(AlphaSum(c), kPi * 400, kPi * 400 * 0.01f);

    Canvas ring(64, 64);
    // The inner circle runs the other way, so the windings cancel in the hole; run the same way,
    // non-zero winding would fill it.
    ring.Fill(Shape{shapes::Circle({32, 32}, 20), shapes::Reverse(shapes::Circle({32, 32}, 12))},
              Paint::Solid(Color::white()));
    EXPECT_EQ(ring.At(32, 32).a, 0.0f);      // the hole
    EXPECT_GT(ring.At(32 + 16, 32).a, 0.99f);  // the band
    EXPECT_EQ(ring.At(60, 32).a, 0.0f);
}

TEST(Canvas, OverlappingStrokeQuadsDoNotCancel) {
    // A closed stroke is drawn as overlapping quads; with non-zero winding the
    // corners where they overlap stay filled.
    Canvas c(40, 40);
    c.Stroke(shapes::RegularPolygon({20, 20}, 14, 3), 4, Paint::Solid(Color::white()));
    auto tri = shapes::RegularPolygon({20, 20}, 14, 3);
    for (Vector2 v : tri) EXPECT_GT(c.At(static_cast<int>(v.x), static_cast<int>(v.y)).a, 0.5f);
    // The triangle's sides pass 7 from the centre, so a stroke 4 wide cannot reach this pixel.
    EXPECT_EQ(c.At(20, 22).a, 0.0f);  // the inside stays empty
}

TEST(Canvas, GradientsAndGlow) {
    Canvas c(32, 32);
    c.Fill(Path{{0, 0}, {32, 0}, {32, 32}, {0, 32}}, Paint::Linear({0, 0}, Color(1, 0, 0), {32, 0}, Color(0, 0, 1)));
    EXPECT_GT(c.At(1, 16).r, 0.9f);
    EXPECT_GT(c.At(30, 16).b, 0.9f);
    EXPECT_NEAR(c.At(16, 16).r, 0.5f, 0.05f);

    Canvas g(48, 48);
    g.Fill(shapes::Circle({24, 24}, 6), Paint::Solid(Color::white()));
    // Glow takes no shape and works from what is already painted, so the fill has to come first.
    g.Glow(8, Color(0, 1, 0), 1.0f);
    // 10 from the centre is 4 past the circle's radius of 6, within the glow's 8.
    Color halo = g.At(24 + 10, 24);
    EXPECT_GT(halo.a, 0.05f);       // the glow reaches past the shape
    EXPECT_GT(halo.g, halo.r);      // in the glow colour
    EXPECT_GT(g.At(24, 24).r, 0.99f);  // the shape itself stays on top
    EXPECT_EQ(g.At(0, 0).a, 0.0f);
}

TEST(Canvas, ImageKeepsStraightAlpha) {
    Canvas c(4, 4);
    c.Fill(Path{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, Paint::Solid(Color(1, 0.5f, 0, 0.5f)));
    Image img = c.ToImage();
    ASSERT_EQ(img.rgba.size(), 64u);
    Color px = img.At(1, 1);
    // Colour multiplied by alpha would read 0.5 here and 0.25 for green.
    EXPECT_NEAR(px.r, 1.0f, 0.01f);
    EXPECT_NEAR(px.g, 0.5f, 0.01f);
    EXPECT_NEAR(px.a, 0.5f, 0.01f);
}
