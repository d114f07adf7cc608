// The silhouettes of the enemy kinds beyond the first six, the eight bosses
// and the wave-exit portal. Every kind has its own outline; all of them share
// the enemies' magenta, red and purple with a lighter rim and a bright core.
#include <cmath>

#include "art/ArtBook.h"
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {

// The same gradient as BodyPaint in Enemies.cpp. A change to one needs the same change in the
// other to keep all enemies lit alike.
Paint Shade(const Pen& p, Color c) { return p.Linear({0, 1}, Lighter(c, 0.25f), {0, -1}, Darker(c, 0.55f)); }

// The gradient is a tenth wider than the disc, so the edge stops just short of the full accent
// colour. Callers paint the core after the hull and plates, which would otherwise hide it.
void Core(Pen& p, Vector2 at, float r, Color accent = kEnemyPink) {
    p.Fill(Circle(at, r), p.Radial(at, r * 1.1f, Color::white(), accent));
}

// Gives the ordinary kinds here one common finish. The bosses, the shield and the portal call Done
// with their own values.
eng::Sprite Finish(Pen& p, Color c) { return p.Done(10, c, 1.0f); }

// The short way to a kind that is only a hull and a core. A kind that needs paint under the hull,
// or between hull and core, works with its own Pen and repeats these steps around it.
eng::Sprite Kind(Color c, std::vector<Path> parts, Vector2 core = {0, 0}, float coreR = 0.16f,
                 Color accent = kEnemyPink) {
    Pen p(160, 58);
    p.Body(parts, Shade(p, c), Lighter(c, 0.6f), 2.2f);
    Core(p, core, coreR, accent);
    return Finish(p, c);
}

// Builds a closed ring section as one path: 17 points along the outer radius, then 17 back along
// the inner. Angles are degrees from straight up, growing to the right. Arc(0.55, 1.2, -120, 120)
// starts at about (-1.04, -0.6), passes over the top to (1.04, -0.6) and leaves the lowest 120
// degrees open.
Path Arc(float r0, float r1, float a0, float a1, Vector2 at = {}) {
    Path out;
    for (int i = 0; i <= 16; ++i) {
        float a = (a0 + (a1 - a0) * i / 16) * eng::kDeg2Rad;
        out.push_back(at + Vector2{std::sin(a) * r1, std::cos(a) * r1});
    }
    for (int i = 16; i >= 0; --i) {
        // The same angles in falling order. Running them upward again would make the outline cross
        // itself.
        float a = (a0 + (a1 - a0) * i / 16) * eng::kDeg2Rad;
        out.push_back(at + Vector2{std::sin(a) * r0, std::cos(a) * r0});
    }
    return out;
}

// A wide chevron: the gunner that fires on sight reads as a V, not a dart.
eng::Sprite Arrow() {
    // The last point, (0, -0.18), lies far above the wing tips at y = -0.76, and this notch turns
    // the shape into a V.
    return Kind(kEnemyRed, {Mirror({{0, 0.72f}, {0.95f, -0.3f}, {0.7f, -0.76f}, {0, -0.18f}})}, {0, 0.24f}, 0.16f);
}
eng::Sprite Beetle() {
    Pen p(160, 58);
    Color c = kEnemyPurple;
    for (float s : {1.0f, -1.0f})
        for (float y : {0.25f, -0.05f, -0.35f}) p.Stroke({{0.3f * s, y}, {0.85f * s, y + 0.18f}}, 5, Lighter(c, 0.3f), false);
    p.Body({Ellipse({0, -0.1f}, 0.5f, 0.72f), Circle({0, 0.7f}, 0.24f)}, Shade(p, c), Lighter(c, 0.6f), 2.2f);
    // The seam between the wing cases goes on after the hull and before the core, which covers
    // part of it.
    p.Stroke({{0, 0.5f}, {0, -0.78f}}, 2, Darker(c, 0.6f), false);
    Core(p, {0, 0.05f}, 0.14f);
    return Finish(p, c);
}
// A twin-boom flyer: a long fuselage between two pods on a cross wing.
eng::Sprite Streak() {
    // The wing box ends at x = 0.56, the centre line of each pod, so the parts overlap and no gap
    // shows between them.
    return Kind(kEnemyMagenta,
                {Ellipse({0, 0.1f}, 0.15f, 0.88f), Ellipse({0.56f, -0.15f}, 0.14f, 0.58f),
                 Ellipse({-0.56f, -0.15f}, 0.14f, 0.58f), Box(-0.56f, -0.3f, 0.56f, -0.02f, 0.06f)},
                {0, 0.35f}, 0.11f, kEnemyOrange);
}
eng::Sprite Walker() {
    Pen p(160, 58);
    Color c = kEnemyRed;
    for (float s : {1.0f, -1.0f}) {
        // Each leg is an open line of three points with a knee in the middle. It starts at x =
        // 0.4, inside the box that ends at 0.5, so the body painted later hides the joint.
        p.Stroke({{0.4f * s, 0.2f}, {0.85f * s, 0.55f}, {0.9f * s, 0.95f}}, 6, Lighter(c, 0.35f), false);
        p.Stroke({{0.4f * s, -0.25f}, {0.85f * s, -0.55f}, {0.9f * s, -0.95f}}, 6, Lighter(c, 0.35f), false);
    }
    p.Body({Box(-0.5f, -0.5f, 0.5f, 0.5f, 0.18f)}, Shade(p, c), Lighter(c, 0.6f), 2.2f);
    Core(p, {0, 0}, 0.2f, kEnemyOrange);
    return Finish(p, c);
}
eng::Sprite Comet() {
    // The tail starts at y = 0.2, inside the head, whose lower edge is at -0.1. Its middle point
    // at -0.7 sits above the tips at -0.98, which forks the end.
    return Kind(kEnemyRed,
                {Circle({0, 0.35f}, 0.45f), Mirror({{0.0f, 0.2f}, {0.42f, 0.2f}, {0.12f, -0.98f}, {0, -0.7f}})},
                {0, 0.35f}, 0.22f, kEnemyOrange);
}
eng::Sprite Spike() {
    // The inner radius of 0.3 must stay above the core's 0.17, or the core would spill out between
    // the points.
    return Kind(kEnemyMagenta, {eng::shapes::StarShape({0, 0}, 0.98f, 0.3f, 4, 0)}, {0, 0}, 0.17f);
}
eng::Sprite Diver() {
    // Takes Kind's default core radius of 0.16 and pink accent.
    return Kind(kEnemyPurple, {Mirror({{0, 1}, {0.3f, 0.05f}, {0.7f, -0.25f}, {0.26f, -0.38f}, {0, -0.95f}})}, {0, 0});
}
eng::Sprite Manta() {
    return Kind(kEnemyMagenta, {Mirror({{0, 0.62f}, {0.36f, 0.48f}, {0.97f, -0.12f}, {0.42f, -0.22f}, {0.12f, -0.92f}})},
                {0, 0.1f}, 0.15f);
}
eng::Sprite Crab() {
    Pen p(160, 58);
    Color c = kEnemyRed;
    // Each claw sweeps 270 degrees, and its open quarter faces inward and down, toward the body.
    // The left claw's range is the right one's negated and swapped, -200 to 70 for -70 to 200,
    // which mirrors it.
    p.Body({Ellipse({0, -0.15f}, 0.62f, 0.45f), Arc(0.2f, 0.42f, -70, 200, {0.55f, 0.45f}),
            Arc(0.2f, 0.42f, -200, 70, {-0.55f, 0.45f})},
           Shade(p, c), Lighter(c, 0.6f), 2.2f);
    Core(p, {0, -0.15f}, 0.17f, kEnemyOrange);
    return Finish(p, c);
}
eng::Sprite Lancer() {
    return Kind(kEnemyPurple,
                {Mirror({{0, 1}, {0.1f, 0.5f}, {0.48f, 0.12f}, {0.48f, -0.04f}, {0.16f, -0.1f}, {0.16f, -0.92f}})},
                {0, 0.05f}, 0.12f);
}
eng::Sprite PodShip() {
    Pen p(160, 58);
    Color c = kEnemyMagenta;
    // The pods sit 0.66 from the centre with radius 0.28, so they reach in to 0.38. The octagon's
    // sides are about 0.51 out, so each pod overlaps the hull.
    std::vector<Path> parts = {eng::shapes::RegularPolygon({0, 0}, 0.55f, 8, 22.5f)};
    for (int i = 0; i < 3; ++i) {
        float a = (i * 120.0f) * eng::kDeg2Rad;
        parts.push_back(Circle({std::sin(a) * 0.66f, std::cos(a) * 0.66f}, 0.28f));
    }
    p.Body(parts, Shade(p, c), Lighter(c, 0.6f), 2.2f);
    Core(p, {0, 0}, 0.2f);
    return Finish(p, c);
}
eng::Sprite Hornet() {
    return Kind(kEnemyRed, {eng::shapes::StarShape({0, -0.05f}, 0.95f, 0.42f, 3, 0), Circle({0, 0.55f}, 0.2f)},
                {0, -0.05f}, 0.15f, kEnemyOrange);
}
eng::Sprite Spinner() {
    Pen p(160, 58);
    Color c = kEnemyPurple;
    std::vector<Path> parts;
    // The offset and the ellipse's own tilt turn by the same angle, which keeps each blade
    // pointing outward. With its centre at 0.5 and a half length of 0.5, a blade runs from the hub
    // to 1.0.
    for (int i = 0; i < 3; ++i) parts.push_back(Ellipse(eng::Mathf::Rotate({0, 0.5f}, i * 120.0f), 0.2f, 0.5f, i * 120.0f));
    parts.push_back(Circle({0, 0}, 0.32f));
    p.Body(parts, Shade(p, c), Lighter(c, 0.6f), 2.2f);
    Core(p, {0, 0}, 0.17f);
    return Finish(p, c);
}
eng::Sprite Block() {
    Pen p(160, 58);
    Color c = kEnemyRed;
    // Two crossed bars form the plus shape. They overlap in the middle, where the core is painted
    // last.
    p.Body({Box(-0.28f, -0.9f, 0.28f, 0.9f, 0.08f), Box(-0.9f, -0.28f, 0.9f, 0.28f, 0.08f)}, Shade(p, c),
           Lighter(c, 0.6f), 2.2f);
    for (Vector2 d : {Vector2{0, 0.62f}, Vector2{0, -0.62f}, Vector2{0.62f, 0}, Vector2{-0.62f, 0}})
        p.Fill(Circle(d, 0.1f), Darker(c, 0.5f));
    Core(p, {0, 0}, 0.2f, kEnemyOrange);
    return Finish(p, c);
}
eng::Sprite Jelly() {
    Pen p(160, 58);
    Color c = kEnemyMagenta;
    for (int i = -2; i <= 2; ++i)
        p.Stroke({{i * 0.22f, -0.25f}, {i * 0.26f + 0.08f, -0.6f}, {i * 0.24f - 0.06f, -0.95f}}, 5, Lighter(c, 0.35f), false);
    Path dome;
    for (int i = 0; i <= 24; ++i) {
        float a = (-90.0f + 180.0f * i / 24) * eng::kDeg2Rad;
        // The half circle runs from left to right. Closing it draws the flat base at y = -0.2,
        // with the top of the dome at y = 0.5.
        dome.push_back({std::sin(a) * 0.78f, std::cos(a) * 0.7f - 0.2f});
    }
    p.Body({dome}, Shade(p, c), Lighter(c, 0.6f), 2.2f);
    Core(p, {0, 0.1f}, 0.17f);
    return Finish(p, c);
}
eng::Sprite Bat() {
    // Half of the wing outline, from the top of the head to the tail. The dips between the high
    // points make the scalloped edges.
    return Kind(kEnemyPurple,
                {Mirror({{0, 0.5f}, {0.18f, 0.3f}, {0.55f, 0.55f}, {0.98f, 0.2f}, {0.75f, -0.15f}, {0.55f, 0.0f},
                         {0.35f, -0.3f}, {0.12f, -0.15f}, {0, -0.55f}})},
                {0, 0.1f}, 0.14f);
}
eng::Sprite Shard() {
    // The full outline is listed without Mirror, because the shard is meant to be lopsided.
    return Kind(kEnemyMagenta, {{{0.1f, 0.98f}, {0.55f, 0.3f}, {0.4f, -0.7f}, {-0.15f, -0.95f}, {-0.6f, -0.1f}, {-0.3f, 0.55f}}},
                {0, 0}, 0.16f, kEnemyOrange);
}
eng::Sprite Orb() {
    // The disc's radius of 0.5 is larger than the star's inner 0.42, so it fills the bottoms of
    // the notches and leaves eight short points.
    return Kind(kEnemyRed, {eng::shapes::StarShape({0, 0}, 0.98f, 0.42f, 8, 0), Circle({0, 0}, 0.5f)}, {0, 0}, 0.28f);
}
eng::Sprite Ghost() {
    Path g;
    for (int i = 0; i <= 16; ++i) {
        float a = (-90.0f + 180.0f * i / 16) * eng::kDeg2Rad;
        g.push_back({std::sin(a) * 0.72f, std::cos(a) * 0.72f + 0.15f});
    }
    // Carries on from the dome's right end and works back to the left in steps of 0.24. Even
    // points drop to -0.9 and odd ones rise to -0.6, which gives four tips with three notches
    // between them.
    for (int i = 0; i <= 6; ++i) g.push_back({0.72f - i * 0.24f, (i % 2 == 0) ? -0.9f : -0.6f});
    return Kind(kEnemyPurple, {g}, {0, 0.15f}, 0.18f);
}
eng::Sprite Cube() {
    Pen p(160, 58);
    Color c = kEnemyMagenta;
    p.Body({eng::shapes::RegularPolygon({0, 0}, 0.9f, 6, 0)}, Shade(p, c), Lighter(c, 0.6f), 2.2f);
    // Darkens the lower diamond so that the hexagon reads as a cube. 0.78 is 0.9 times the sine of
    // 60 degrees, so these corners fall on the hexagon's and must be recalculated if its radius
    // changes.
    p.Fill({{0, 0}, {0.78f, -0.45f}, {0, -0.9f}, {-0.78f, -0.45f}}, Darker(c, 0.45f));
    // Splits the dark diamond down the middle into two faces.
    p.Stroke({{0, 0}, {0, -0.9f}}, 2, Lighter(c, 0.5f), false);
    Core(p, {0, 0.3f}, 0.16f);
    return Finish(p, c);
}

// Bosses: a big layered hull, each with its own outline, armour and a core.
eng::Sprite BossBody(Color c, std::vector<Path> hull, std::vector<Path> plates) {
    // Half the canvas is 144 pixels, or 1.44 units. The hulls reach up to 1.25, which leaves 19
    // pixels for the rim and glow, so a larger hull needs a larger canvas.
    Pen p(288, 100);
    p.Body(hull, Shade(p, c), Lighter(c, 0.6f), 2.8f);
    // Plates go on in list order over the finished hull, and the core covers whatever lies within
    // 0.3 of the centre.
    for (const Path& pl : plates) {
        p.Fill(pl, Darker(c, 0.45f));
        p.Stroke(pl, 3, Lighter(c, 0.45f));
    }
    // The core is fixed at the origin, so each boss's hull has to cover that point.
    Core(p, {0, 0}, 0.3f, kEnemyOrange);
    return p.Done(14, c, 1.1f);
}
// Registration passes 1 to 8. The fortress is number 8 and also the result for any number without
// a case.
eng::Sprite Boss(int n) {
    using eng::shapes::RegularPolygon;
    using eng::shapes::StarShape;
    switch (n) {
        case 1:  // arrowhead with swept wings
            return BossBody(kEnemyRed, {Mirror({{0, 1.2f}, {0.5f, 0.2f}, {1.25f, -0.6f}, {0.45f, -0.4f}, {0.2f, -1.0f}})},
                            {RegularPolygon({0, 0}, 0.5f, 3, 0)});
        case 2:  // wide saucer with a dome
            return BossBody(kEnemyPurple, {Ellipse({0, -0.1f}, 1.25f, 0.5f), Ellipse({0, 0.25f}, 0.6f, 0.55f)},
                            {Ellipse({0, -0.15f}, 0.9f, 0.22f)});
        case 3:  // a cross of four arms
            return BossBody(kEnemyMagenta, {Box(-0.35f, -1.2f, 0.35f, 1.2f, 0.15f), Box(-1.2f, -0.35f, 1.2f, 0.35f, 0.15f)},
                            {RegularPolygon({0, 0}, 0.55f, 4, 45)});
        case 4:  // a six-pointed star
            return BossBody(kEnemyRed, {StarShape({0, 0}, 1.25f, 0.6f, 6, 0)}, {RegularPolygon({0, 0}, 0.5f, 6, 30)});
        case 5:  // a tall diamond with side pods
            return BossBody(kEnemyPurple,
                            {Mirror({{0, 1.25f}, {0.55f, 0}, {0, -1.25f}}), Circle({0.85f, 0}, 0.35f),
                             Circle({-0.85f, 0}, 0.35f)},
                            {Mirror({{0, 0.6f}, {0.3f, 0}, {0, -0.6f}})});
        case 6:  // a crescent
            // The disc of radius 0.5 sits inside the crescent's inner radius of 0.55, so a gap of
            // 5 pixels keeps the two apart.
            return BossBody(kEnemyMagenta, {Arc(0.55f, 1.2f, -120, 120), Circle({0, 0}, 0.5f)}, {Circle({0, 0}, 0.4f)});
        case 7:  // a long-winged hexagon
            // The wings form one piece that runs through the hexagon from side to side, joined on
            // the centre line between y = 0.2 and -0.3.
            return BossBody(kEnemyRed,
                            {RegularPolygon({0, 0}, 0.75f, 6, 0),
                             Mirror({{0, 0.2f}, {1.25f, 0.5f}, {1.1f, 0.1f}, {0, -0.3f}})},
                            {RegularPolygon({0, 0}, 0.45f, 6, 0)});
        default:  // a fortress with corner turrets
            // The turrets are centred on the box's corners, so each one is partly sunk into the
            // hull and reaches out to 1.15.
            return BossBody(kEnemyPurple,
                            {Box(-0.8f, -0.8f, 0.8f, 0.8f, 0.1f), Circle({0.8f, 0.8f}, 0.35f), Circle({-0.8f, 0.8f}, 0.35f),
                             Circle({0.8f, -0.8f}, 0.35f), Circle({-0.8f, -0.8f}, 0.35f)},
                            {Box(-0.45f, -0.45f, 0.45f, 0.45f, 0.05f)});
    }
}

// The shield a shielded enemy wears: a faceted translucent bubble with a bright rim.
eng::Sprite ShieldBubble() {
    Pen p(200, 60);
    const Color c = Color::Hex(0x7FE8FF);
    Path hex = eng::shapes::RegularPolygon({0, 0}, 0.95f, 6, 0);
    // Alpha grows from 0.05 in the middle to 0.32 at the edge, so the enemy inside stays visible
    // while the bubble's outline is clear.
    p.Fill(hex, p.Radial({0, 0}, 0.95f, c.WithAlpha(0.05f), c.WithAlpha(0.32f)));
    p.Stroke(hex, 4, c.WithAlpha(0.9f));
    for (int i = 0; i < 6; ++i) {
        Vector2 a = eng::Mathf::Rotate({0, 0.95f}, i * 60.0f);
        // The spokes are 0.95 * 0.55, about 0.52 long, and end just short of the inner hexagon's
        // corners at 0.55.
        p.Stroke({{0, 0}, a * 0.55f}, 1.5f, c.WithAlpha(0.35f), false);
    }
    p.Stroke(eng::shapes::RegularPolygon({0, 0}, 0.55f, 6, 0), 1.5f, c.WithAlpha(0.4f));
    return p.Done(10, c, 0.8f);
}

eng::Sprite Portal() {
    Pen p(192, 62);
    // The dark disc fades to zero alpha toward its edge, so the portal blends into whatever is
    // behind it.
    p.Fill(Circle({0, 0}, 0.9f), p.Radial({0, 0}, 0.95f, Color::Hex(0x1A0B3A), Color::Hex(0x3A1C71, 0.0f)));
    const Color arms[3] = {Color::Hex(0x8A3FFC), Color::Hex(0x2EE6F0), Color::Hex(0xD62AD0)};
    for (int k = 0; k < 3; ++k) {
        Path arm;
        for (int i = 0; i <= 40; ++i) {
            float t = i / 40.0f;
            // Each arm starts 120 degrees after the one before and turns through 300 degrees while
            // its radius grows from 0.12 to 0.92. Halfway along the first arm the angle is 150
            // degrees and the radius 0.52, which is about (0.26, -0.45).
            float a = (k * 120.0f + t * 300.0f) * eng::kDeg2Rad;
            float r = 0.12f + 0.8f * t;
            arm.push_back({std::sin(a) * r, std::cos(a) * r});
        }
        p.Stroke(arm, 5, arms[k], false);
    }
    // Painted last, because its radius of 0.18 hides the blunt starts of the arms at 0.12.
    p.Fill(Circle({0, 0}, 0.18f), p.Radial({0, 0}, 0.2f, Color::white(), Color::Hex(0x8A3FFC)));
    return p.Done(12, Color::Hex(0x8A3FFC), 1.0f);
}

}  // namespace

// Each key here is also written out in EnemyKindSpriteNames, so a sprite that is added, renamed or
// removed has to be changed in both places.
void RegisterEnemyKindSprites() {
    eng::SpriteBook::Register("enemy_arrow", Arrow);
    eng::SpriteBook::Register("enemy_beetle", Beetle);
    eng::SpriteBook::Register("enemy_streak", Streak);
    eng::SpriteBook::Register("enemy_walker", Walker);
    eng::SpriteBook::Register("enemy_comet", Comet);
    eng::SpriteBook::Register("enemy_spike", Spike);
    eng::SpriteBook::Register("enemy_diver", Diver);
    eng::SpriteBook::Register("enemy_manta", Manta);
    eng::SpriteBook::Register("enemy_crab", Crab);
    eng::SpriteBook::Register("enemy_lancer", Lancer);
    eng::SpriteBook::Register("enemy_pod", PodShip);
    eng::SpriteBook::Register("enemy_hornet", Hornet);
    eng::SpriteBook::Register("enemy_spinner", Spinner);
    eng::SpriteBook::Register("enemy_block", Block);
    eng::SpriteBook::Register("enemy_jelly", Jelly);
    eng::SpriteBook::Register("enemy_bat", Bat);
    eng::SpriteBook::Register("enemy_shard", Shard);
    eng::SpriteBook::Register("enemy_orb", Orb);
    eng::SpriteBook::Register("enemy_ghost", Ghost);
    eng::SpriteBook::Register("enemy_cube", Cube);
    // The zero is part of the literal, so the keys keep two digits only up to 9. The number is
    // captured by value because the painter can run after the loop is over.
    for (int i = 1; i <= 8; ++i) eng::SpriteBook::Register("boss_0" + std::to_string(i), [i] { return Boss(i); });
    eng::SpriteBook::Register("fx_portal", Portal);
    eng::SpriteBook::Register("fx_shield", ShieldBubble);
}

// Lists the 20 kinds, 8 bosses and 2 effects registered above, but not the six kinds from
// Enemies.cpp. The vector is filled on the first call and is never changed, so callers may keep
// the reference.
const std::vector<std::string>& EnemyKindSpriteNames() {
    static const std::vector<std::string> names = {
        "enemy_arrow", "enemy_beetle", "enemy_streak", "enemy_walker", "enemy_comet", "enemy_spike",
        "enemy_diver", "enemy_manta", "enemy_crab", "enemy_lancer", "enemy_pod", "enemy_hornet",
        "enemy_spinner", "enemy_block", "enemy_jelly", "enemy_bat", "enemy_shard", "enemy_orb",
        "enemy_ghost", "enemy_cube", "boss_01", "boss_02", "boss_03", "boss_04",
        "boss_05", "boss_06", "boss_07", "boss_08", "fx_portal", "fx_shield"};
    return names;
}

}  // namespace art
