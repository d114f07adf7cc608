// Enemy silhouettes: each kind its own outline, in magenta, red and purple
// with a lighter rim, so a player learns them at a glance.
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {
// Lights the body from above: design y runs up, so the light end sits at y 1 and the dark end at y
// -1. Pen turns both into pixels, so pass the same Pen that will do the filling.
Paint BodyPaint(const Pen& p, Color c) {
    return p.Linear({0, 1}, Lighter(c, 0.25f), {0, -1}, Darker(c, 0.55f));
}

eng::Sprite Dart() {
    Pen p(160, 58);
    Color c = kEnemyRed;
    // The points run down the right side from nose to tail notch. Both ends lie on x = 0, where
    // the mirrored half joins.
    p.Body({Mirror({{0, 0.95f}, {0.16f, 0.4f}, {0.3f, -0.05f}, {0.62f, -0.62f}, {0.22f, -0.38f}, {0, -0.7f}})},
           BodyPaint(p, c), Lighter(c, 0.6f), 2.2f);
    p.Stroke({{0, 0.7f}, {0, -0.45f}}, 2, Darker(c, 0.6f), false);
    p.Fill(Ellipse({0, 0.05f}, 0.09f, 0.16f), p.Radial({0, 0.05f}, 0.16f, Color::white(), kEnemyPink));
    return p.Done(10, c, 1.0f);
}

eng::Sprite Saucer() {
    Pen p(192, 62);
    Color c = kEnemyMagenta;
    // Disc and dome are parts of one Body, so both rims are stroked before either part is filled
    // and no line shows where they overlap.
    p.Body({Ellipse({0, -0.05f}, 0.95f, 0.36f), Ellipse({0, 0.16f}, 0.44f, 0.34f)}, BodyPaint(p, c), Lighter(c, 0.6f), 2.2f);
    p.Fill(Ellipse({0, 0.2f}, 0.36f, 0.26f), p.Radial({-0.1f, 0.32f}, 0.4f, Color::Hex(0xFFE6FA), Color::Hex(0x6A1270)));
    p.Stroke(Ellipse({0, -0.08f}, 0.8f, 0.2f), 2, Darker(c, 0.5f));
    // abs(i) lifts the outer lamps to follow the hull's curve: the middle one sits at y -0.14, the
    // end ones, at x -0.6 and 0.6, at y -0.09.
    for (int i = -2; i <= 2; ++i)
        p.Fill(Circle({i * 0.3f, -0.14f + std::abs(i) * 0.025f}, 0.06f), Color::Hex(0xFFF0A0));
    return p.Done(10, c, 1.0f);
}

eng::Sprite Mine() {
    Pen p(160, 58);
    Color c = kEnemyRed;
    p.Body({eng::shapes::StarShape({0, 0}, 0.92f, 0.6f, 10)}, p.Radial({0, 0}, 0.95f, Lighter(c, 0.1f), Darker(c, 0.5f)),
           Lighter(c, 0.55f), 2.0f);
    p.Fill(Circle({0, 0}, 0.46f), Darker(c, 0.55f));
    p.Stroke(Circle({0, 0}, 0.46f), 2, Lighter(c, 0.4f));
    p.Fill(Circle({0, 0}, 0.24f), p.Radial({0, 0}, 0.26f, Color::white(), kEnemyOrange));
    return p.Done(10, kEnemyOrange, 1.0f);
}

eng::Sprite Wasp() {
    Pen p(176, 56);
    Color c = kEnemyPurple;
    // The wings come before the body, which then covers their roots. s mirrors the x offset and
    // the rotation together; flipping the offset alone would tilt both wings the same way.
    for (float s : {1.0f, -1.0f}) {
        p.Fill(Ellipse({0.42f * s, 0.32f}, 0.42f, 0.17f, 25 * s), Color::Hex(0xD9C8FF, 0.45f));
        p.Fill(Ellipse({0.34f * s, 0.0f}, 0.32f, 0.13f, -15 * s), Color::Hex(0xD9C8FF, 0.35f));
        p.Stroke(Ellipse({0.42f * s, 0.32f}, 0.42f, 0.17f, 25 * s), 1.5f, Color::Hex(0xEDE4FF, 0.8f));
    }
    p.Body({Ellipse({0, -0.42f}, 0.28f, 0.46f), Ellipse({0, 0.18f}, 0.22f, 0.27f), Circle({0, 0.6f}, 0.17f)},
           BodyPaint(p, c), Lighter(c, 0.6f), 2.0f);
    for (float y : {-0.3f, -0.5f, -0.7f}) p.Stroke({{-0.24f, y}, {0.24f, y}}, 3, kEnemyPink.WithAlpha(0.9f), false);
    for (float s : {1.0f, -1.0f}) p.Fill(Circle({0.08f * s, 0.66f}, 0.05f), Color::Hex(0xFFE0F4));
    return p.Done(9, c, 1.0f);
}

eng::Sprite RingSegment() {
    Pen p(176, 60);
    Color c = kEnemyPurple;
    Path outer, inner;
    for (int i = 0; i <= 24; ++i) {
        // Angles are measured from straight up, hence sine for x and cosine for y, and run from
        // -65 to 65 degrees in 25 points. The -0.3 lowers the arc's centre, which puts the top of
        // the outer edge at 0.95 - 0.3 = 0.65.
        float a = (-65.0f + 130.0f * i / 24) * eng::kDeg2Rad;
        outer.push_back({std::sin(a) * 0.95f, std::cos(a) * 0.95f - 0.3f});
        inner.push_back({std::sin(a) * 0.58f, std::cos(a) * 0.58f - 0.3f});
    }
    Path band = outer;
    // The inner arc is walked backwards so the band closes as one loop; in forward order the two
    // end edges would cross.
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) band.push_back(*it);
    p.Body({band}, p.Linear({0, 0.7f}, Lighter(c, 0.3f), {0, 0.1f}, Darker(c, 0.5f)), Lighter(c, 0.6f), 2.2f);
    for (int i = 0; i < 3; ++i) {
        // The studs sit at -40, 0 and 40 degrees, and 0.765 is midway between the radii 0.58 and
        // 0.95.
        float a = (-40.0f + 40.0f * i) * eng::kDeg2Rad;
        p.Fill(Circle({std::sin(a) * 0.765f, std::cos(a) * 0.765f - 0.3f}, 0.08f),
               p.Radial({std::sin(a) * 0.765f, std::cos(a) * 0.765f - 0.3f}, 0.09f, Color::white(), kEnemyPink));
    }
    return p.Done(10, c, 1.0f);
}

eng::Sprite Turret() {
    Pen p(160, 58);
    Color c = kEnemyMagenta;
    // The barrel points up the sprite, the opposite of BossGun. Making it a part of the same Body
    // lets it share one unbroken rim with the hexagon.
    p.Body({eng::shapes::RegularPolygon({0, -0.15f}, 0.72f, 6, 30), Box(-0.13f, 0.2f, 0.13f, 1.0f, 0.05f)},
           BodyPaint(p, c), Lighter(c, 0.6f), 2.2f);
    p.Fill(Box(-0.07f, 0.5f, 0.07f, 0.98f, 0.03f), Darker(c, 0.6f));
    p.Fill(Circle({0, -0.15f}, 0.3f), Darker(c, 0.55f));
    p.Fill(Circle({0, -0.15f}, 0.18f), p.Radial({0, -0.15f}, 0.2f, Color::white(), kEnemyOrange));
    return p.Done(10, c, 1.0f);
}
// A boss's swivel gun: a hull-coloured mount with its barrel pointing down
// the sprite, a hot muzzle at the end.
eng::Sprite BossGun() {
    Pen p(96, 48);
    Color c = kEnemyPurple;
    p.Body({Circle({0, 0.35f}, 0.42f), Box(-0.16f, -0.95f, 0.16f, 0.3f, 0.06f)}, BodyPaint(p, c), Lighter(c, 0.6f), 2.0f);
    p.Fill(Box(-0.07f, -0.9f, 0.07f, 0.1f, 0.03f), Darker(c, 0.6f));
    p.Fill(Circle({0, -0.88f}, 0.14f), p.Radial({0, -0.88f}, 0.16f, Color::white(), kEnemyPink));
    return p.Done(6, kEnemyPink, 1.0f);
}
}  // namespace

void RegisterEnemySprites() {
    // These painters take no arguments, so the functions are passed as they are, without lambdas.
    eng::SpriteBook::Register("boss_gun", BossGun);
    eng::SpriteBook::Register("enemy_dart", Dart);
    eng::SpriteBook::Register("enemy_saucer", Saucer);
    eng::SpriteBook::Register("enemy_mine", Mine);
    eng::SpriteBook::Register("enemy_wasp", Wasp);
    eng::SpriteBook::Register("enemy_ring", RingSegment);
    eng::SpriteBook::Register("enemy_turret", Turret);
}

}  // namespace art
