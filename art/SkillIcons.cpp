// The 30 run-skill icons ("skill_01" ... "skill_30") and the roulette card
// ("skill_card"): a rounded badge in the colour of what the skill does
// (red attack, blue defence, green sustain, violet ability, grey drone) with
// a white glyph, so a card reads at a glance.
#include <cmath>
#include <cstdio>
#include <functional>

#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;
namespace sh = eng::shapes;

namespace {

// Selects the badge colour through KindColor. Several glyphs also call KindColor to paint details
// in their badge's own colour, which makes them look cut out of the white.
enum class Kind { Attack, Defence, Sustain, Ability, Drone };

Color KindColor(Kind k) {
    switch (k) {
        case Kind::Attack: return Color::Hex(0xFF4D5E);
        case Kind::Defence: return Color::Hex(0x3FA9F5);
        case Kind::Sustain: return Color::Hex(0x3CD67A);
        case Kind::Ability: return Color::Hex(0x9B6BFF);
        case Kind::Drone: return Color::Hex(0x7C859E);
    }
    // Every enumerator returns above; this covers only a value outside the enum.
    return kCancel;
}

// The shared glyph colour. Fainter parts use it with a lower alpha instead of a second colour.
constexpr Color kInk = Color::Hex(0xFFFFFF);

// Samples n + 1 points, both ends included, with degrees running counter-clockwise from +x. n must
// be above zero because it divides. toDeg may pass 360 to cross the +x axis: 120 to 400 sweeps 280
// degrees and leaves a gap from 40 to 120. The path is an open line, so callers pass false to
// Stroke.
Path Arc(Vector2 c, float r, float fromDeg, float toDeg, int n = 24) {
    Path p;
    for (int i = 0; i <= n; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(n)) *
                        3.14159265f / 180.0f;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

// Traces the parametric heart curve round c. Its lowest value is -17 at half a turn, so dividing
// by 17 puts the tip exactly s below the centre, while the sides reach 16/17 of s. With c.y =
// -0.04 and s = 0.62 the tip is at -0.66.
Path Heart(Vector2 c, float s) {
    Path p;
    // Stops one step short of the full turn, since the 49th point would repeat the first.
    for (int i = 0; i < 48; ++i) {
        const float t = static_cast<float>(i) / 48.0f * 6.2831853f;
        // The exponent is a whole number, so pow accepts a negative sine and keeps its sign; that
        // gives the left half.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        p.push_back({c.x + x * s / 17.0f, c.y + y * s / 17.0f});
    }
    return p;
}

// r is half the length of an arm and w half its thickness, so w must stay below r. Twelve corners
// run clockwise from the top left: r 0.56 and w 0.19 give a cross 1.12 long with arms 0.38 thick.
Path Plus(Vector2 c, float r, float w) {
    return {{c.x - w, c.y + r}, {c.x + w, c.y + r}, {c.x + w, c.y + w}, {c.x + r, c.y + w},
            {c.x + r, c.y - w}, {c.x + w, c.y - w}, {c.x + w, c.y - r}, {c.x - w, c.y - r},
            {c.x - w, c.y - w}, {c.x - r, c.y - w}, {c.x - r, c.y + w}, {c.x - w, c.y + w}};
}

// Always centred on the origin, because s multiplies each coordinate. Drawing it again with a
// smaller s leaves a band all round, as Glyph10 does.
Path Shield(float s) {
    return {{0, 0.62f * s}, {0.5f * s, 0.42f * s}, {0.46f * s, -0.1f * s}, {0, -0.64f * s},
            {-0.46f * s, -0.1f * s}, {-0.5f * s, 0.42f * s}};
}

// Deliberately uneven left and right. It reaches 0.6 * s above c but only 0.5 * s below, so c is
// not its middle.
Path Flame(Vector2 c, float s) {
    return {{c.x, c.y + 0.6f * s}, {c.x + 0.16f * s, c.y + 0.22f * s}, {c.x + 0.36f * s, c.y + 0.3f * s},
            {c.x + 0.34f * s, c.y - 0.2f * s}, {c.x, c.y - 0.5f * s}, {c.x - 0.34f * s, c.y - 0.2f * s},
            {c.x - 0.3f * s, c.y + 0.26f * s}, {c.x - 0.12f * s, c.y + 0.16f * s}};
}

// d is the unit direction and n its left-hand normal; base lies head units back from the tip. w is
// half the shaft's thickness and the barbs spread to 2.4 times that. The two ends must differ, or
// there is no direction to follow, and head should be shorter than the distance between them. From
// y = -0.66 to 0.7 with head 0.42, the head starts at y = 0.28; w 0.16 puts the barbs at x =
// ±0.384.
Path Arrow(Vector2 from, Vector2 to, float w, float head) {
    const Vector2 d = (to - from).Normalized();
    const Vector2 n{-d.y, d.x};
    const Vector2 base = to - d * head;
    return {from + n * w, base + n * w, base + n * (w * 2.4f), to, base - n * (w * 2.4f), base - n * w, from - n * w};
}

using Glyph = std::function<void(Pen&)>;

// Shared frame for skills and masteries. The glyph callback only draws: Badge owns the Pen and
// calls Done once, after it. The callback must not be empty, since calling an empty std::function
// throws.
eng::Sprite Badge(Kind kind, const Glyph& glyph) {
    Pen p(128, 56);
    const Color c = KindColor(kind);
    p.Fill(Box(-0.96f, -0.96f, 0.96f, 0.96f, 0.3f), Lighter(c, 0.55f));
    // Inset by 0.08 on each side, which leaves the lighter box beneath visible as the rim.
    p.Fill(Box(-0.88f, -0.88f, 0.88f, 0.88f, 0.25f), p.Linear({0, 0.9f}, Lighter(c, 0.15f), {0, -0.9f}, Darker(c, 0.55f)));
    p.Fill(Box(-0.7f, 0.52f, 0.7f, 0.78f, 0.12f), Color::white().WithAlpha(0.16f));
    // Runs after the background fills so the glyph lies over the sheen.
    glyph(p);
    return p.Done(4, c, 0.8f);
}

// One glyph per skill id, in id order.
void Glyph01(Pen& p) {  // HP Boost
    p.Fill(Heart({0, -0.04f}, 0.62f), kInk);
    p.Fill(Plus({0.42f, 0.42f}, 0.24f, 0.08f), Color::Hex(0x3CD67A));
    // The plus overlaps the heart's upper right lobe; the outline marks its edge there and against
    // the badge.
    p.Stroke(Plus({0.42f, 0.42f}, 0.24f, 0.08f), 1.5f, kInk);
}
void Glyph02(Pen& p) {  // Critical Master
    p.Stroke(Circle({0, 0}, 0.5f), 5, kInk);
    for (int i = 0; i < 4; ++i) {
        const Vector2 d = eng::Mathf::Rotate({0, 1}, 90.0f * i);
        // Each tick runs from 0.3 to 0.72 and so crosses the ring at 0.5.
        p.Stroke({d * 0.3f, d * 0.72f}, 6, kInk, false);
    }
    p.Fill(sh::StarShape({0, 0}, 0.2f, 0.09f, 4), kInk);
}
void Glyph03(Pen& p) {  // Heal
    p.Fill(Plus({0, 0}, 0.56f, 0.19f), kInk);
}
void Glyph04(Pen& p) {  // Speed Bullet
    p.Fill({{0.62f, 0}, {0.3f, 0.2f}, {-0.16f, 0.2f}, {-0.16f, -0.2f}, {0.3f, -0.2f}}, kInk);
    // The streaks end at x = -0.3, leaving a gap of 0.14 before the bullet's flat back.
    for (float y : {-0.34f, 0.0f, 0.34f}) p.Stroke({{-0.7f, y}, {-0.3f, y}}, 5, kInk.WithAlpha(0.75f), false);
}
void Glyph05(Pen& p) {  // Bullet Time
    p.Fill({{-0.42f, 0.6f}, {0.42f, 0.6f}, {0.06f, 0}, {0.42f, -0.6f}, {-0.42f, -0.6f}, {-0.06f, 0}}, kInk);
    // The sand is a triangle in the badge's colour within the lower half of the hourglass.
    p.Fill({{-0.22f, -0.5f}, {0.22f, -0.5f}, {0, -0.2f}}, KindColor(Kind::Ability));
}
void Glyph06(Pen& p) {  // Explosive Radius
    p.Fill(sh::StarShape({0, 0}, 0.4f, 0.2f, 8), kInk);
    p.Stroke(Circle({0, 0}, 0.64f), 4, kInk.WithAlpha(0.8f));
}
void Glyph07(Pen& p) {  // Phase
    // x shifts the whole shape. Each chevron is 0.22 thick and the three stand 0.35 apart, so 0.13
    // of badge shows between them as the alpha rises to the right.
    auto chevron = [](float x) {
        return Path{{x - 0.2f, 0.5f}, {x + 0.25f, 0}, {x - 0.2f, -0.5f}, {x - 0.42f, -0.5f}, {x + 0.03f, 0}, {x - 0.42f, 0.5f}};
    };
    p.Fill(chevron(-0.3f), kInk.WithAlpha(0.4f));
    p.Fill(chevron(0.05f), kInk.WithAlpha(0.7f));
    p.Fill(chevron(0.4f), kInk);
}
void Glyph08(Pen& p) {  // Another Chance
    p.Stroke(Arc({0, 0}, 0.5f, 120, 400), 7, kInk, false);
    // The arrowhead surrounds the arc's start at 120 degrees, about (-0.25, 0.43); change that
    // angle and the head has to move too.
    p.Fill({{-0.45f, 0.62f}, {-0.05f, 0.5f}, {-0.36f, 0.22f}}, kInk);
    p.Fill(Heart({0, -0.02f}, 0.24f), kInk);
}
void Glyph09(Pen& p) {  // Annihilate
    p.Fill(sh::StarShape({0, 0}, 0.7f, 0.3f, 10, 9), kInk);
    p.Fill(Circle({0, 0}, 0.2f), KindColor(Kind::Attack));
}
void Glyph10(Pen& p) {  // Protective Barrier
    p.Fill(Shield(1.0f), kInk);
    p.Fill(Shield(0.62f), KindColor(Kind::Defence));
}
void Glyph11(Pen& p) {  // Speed Up
    p.Stroke(Circle({0, -0.06f}, 0.5f), 6, kInk);
    p.Fill(Box(-0.1f, 0.5f, 0.1f, 0.68f, 0.03f), kInk);
    // Both hands start at (0, -0.06), the centre of the ring, which sits low to leave room for the
    // crown.
    p.Stroke({{0, -0.06f}, {0, 0.28f}}, 6, kInk, false);
    p.Stroke({{0, -0.06f}, {0.26f, -0.16f}}, 6, kInk, false);
}
void Glyph12(Pen& p) {  // Damage Up
    p.Fill(Arrow({0, -0.66f}, {0, 0.7f}, 0.16f, 0.42f), kInk);
}
void Glyph13(Pen& p) {  // Burning Circuit
    p.Stroke(Circle({0, 0}, 0.5f), 5, kInk);
    for (int i = 0; i < 6; ++i) {
        const Vector2 d = eng::Mathf::Rotate({0, 1}, 60.0f * i);
        const Vector2 c = d * 0.5f;
        // The tip and both base corners turn by the same angle as c, so every tongue points
        // outwards: its base lies at radius 0.5 and its tip at 0.76.
        p.Fill(Path{c + eng::Mathf::Rotate({0, 0.26f}, 60.0f * i), c + eng::Mathf::Rotate({0.12f, 0}, 60.0f * i),
                    c + eng::Mathf::Rotate({-0.12f, 0}, 60.0f * i)},
               kInk);
    }
    p.Fill(Flame({0, -0.04f}, 0.5f), Color::Hex(0xFFB36B));
}
void Glyph14(Pen& p) {  // Drone Supporter
    p.Fill(Path{{0, 0.56f}, {0.46f, 0}, {0, -0.56f}, {-0.46f, 0}}, kInk);
    p.Fill(Circle({0, 0}, 0.16f), KindColor(Kind::Drone));
    // The side lines start 0.04 outside the diamond's corners at x = ±0.46.
    p.Stroke({{-0.7f, 0}, {-0.5f, 0}}, 5, kInk, false);
    p.Stroke({{0.5f, 0}, {0.7f, 0}}, 5, kInk, false);
}
void Glyph15(Pen& p) {  // Cosmic Aura
    p.Fill(Circle({0, 0}, 0.2f), kInk);
    p.Stroke(Circle({0, 0}, 0.4f), 4, kInk.WithAlpha(0.85f));
    p.Stroke(Circle({0, 0}, 0.62f), 3, kInk.WithAlpha(0.55f));
    p.Fill(sh::StarShape({0.44f, 0.44f}, 0.16f, 0.05f, 4), kInk);
}
void Glyph16(Pen& p) {  // Reflect
    p.Stroke({{0.3f, 0.66f}, {0.3f, -0.66f}}, 8, kInk, false);
    p.Stroke({{-0.6f, 0.5f}, {0.16f, 0}, {-0.6f, -0.5f}}, 5, kInk, false);
    // Arrowhead at the lower end of the ray, which turns at x = 0.16, just before the wall at 0.3.
    p.Fill({{-0.6f, -0.5f}, {-0.36f, -0.5f}, {-0.56f, -0.28f}}, kInk);
}
void Glyph17(Pen& p) {  // Invicibility Core
    p.Fill(sh::RegularPolygon({0, 0}, 0.6f, 6, 30), kInk);
    // Painted in the badge's colour to open a ring between 0.4 and 0.6; the core then goes back on
    // top.
    p.Fill(sh::RegularPolygon({0, 0}, 0.4f, 6, 30), KindColor(Kind::Defence));
    p.Fill(Circle({0, 0}, 0.18f), kInk);
}
void Glyph18(Pen& p) {  // Rage
    p.Fill(Flame({0, 0}, 1.1f), kInk);
    p.Fill(Flame({0, -0.14f}, 0.55f), KindColor(Kind::Attack));
}
void Glyph19(Pen& p) {  // Extra Node
    // Shifted down and left, with its centre at -0.06, to make room for the plus that overlaps its
    // top right corner.
    p.Fill(Box(-0.48f, -0.48f, 0.36f, 0.36f, 0.12f), kNode);
    p.Stroke(Box(-0.48f, -0.48f, 0.36f, 0.36f, 0.12f), 3, kInk);
    p.Fill(Plus({0.4f, 0.4f}, 0.26f, 0.09f), kInk);
}
void Glyph20(Pen& p) {  // Relativity Field
    for (int i = 0; i < 12; ++i) {
        const Vector2 d = eng::Mathf::Rotate({0, 0.6f}, 30.0f * i);
        p.Fill(Circle(d, 0.06f), kInk);
    }
    // Sweeps 310 degrees and leaves a gap from 40 to 90, inside the twelve dots.
    p.Stroke(Arc({0, 0}, 0.36f, 90, 400), 5, kInk, false);
    p.Fill(Circle({0, 0}, 0.1f), kInk);
}
void Glyph21(Pen& p) {  // Mines Deploy
    for (int i = 0; i < 8; ++i) {
        const Vector2 d = eng::Mathf::Rotate({0, 1}, 45.0f * i);
        // Spikes start at radius 0.3, inside the body of 0.38 drawn afterwards, so their inner
        // ends are hidden.
        p.Stroke({d * 0.3f, d * 0.62f}, 6, kInk, false);
    }
    p.Fill(Circle({0, 0}, 0.38f), kInk);
    p.Fill(Circle({0, 0}, 0.12f), KindColor(Kind::Attack));
}
void Glyph22(Pen& p) {  // Elementalist
    // at and el are paired by index: Fire on top, Thunder right, Water below, Poison left. Ice has
    // no place here.
    const Vector2 at[4] = {{0, 0.4f}, {0.4f, 0}, {0, -0.4f}, {-0.4f, 0}};
    const Element el[4] = {Element::Fire, Element::Thunder, Element::Water, Element::Poison};
    for (int i = 0; i < 4; ++i) {
        p.Fill(Circle(at[i], 0.24f), kInk);
        p.Fill(Circle(at[i], 0.17f), Of(el[i]));
    }
}
void Glyph23(Pen& p) {  // Warmonger
    p.Stroke({{-0.56f, -0.56f}, {0.56f, 0.56f}}, 8, kInk, false);
    p.Stroke({{0.56f, -0.56f}, {-0.56f, 0.56f}}, 8, kInk, false);
    // Each crossguard is centred on its blade, here at (-0.35, -0.35), and lies at a right angle
    // to it.
    p.Stroke({{-0.5f, -0.2f}, {-0.2f, -0.5f}}, 6, kInk, false);
    p.Stroke({{0.5f, -0.2f}, {0.2f, -0.5f}}, 6, kInk, false);
}
void Glyph24(Pen& p) {  // Thruster Head
    p.Fill(Path{{0, 0.7f}, {0.34f, -0.1f}, {0.2f, -0.2f}, {-0.2f, -0.2f}, {-0.34f, -0.1f}}, kInk);
    p.Fill(Path{{-0.16f, -0.26f}, {0.16f, -0.26f}, {0, -0.72f}}, Color::Hex(0xFFB36B));
}
void Glyph25(Pen& p) {  // Repulsive Force
    p.Fill(Circle({0, 0}, 0.16f), kInk);
    for (float r : {0.34f, 0.52f, 0.7f}) {
        // Ten steps over 80 degrees give a point every 8 degrees. The second arc is the first
        // turned by half a circle.
        p.Stroke(Arc({0, 0}, r, -40, 40, 10), 4, kInk, false);
        p.Stroke(Arc({0, 0}, r, 140, 220, 10), 4, kInk, false);
    }
}
void Glyph26(Pen& p) {  // Firing Fortress
    // One outline with three battlements 0.2 wide; the notches between them go down to y = 0.22.
    p.Fill(Path{{-0.5f, -0.6f}, {0.5f, -0.6f}, {0.5f, 0.4f}, {0.3f, 0.4f}, {0.3f, 0.22f}, {0.1f, 0.22f},
                {0.1f, 0.4f}, {-0.1f, 0.4f}, {-0.1f, 0.22f}, {-0.3f, 0.22f}, {-0.3f, 0.4f}, {-0.5f, 0.4f}},
           kInk);
    p.Fill(Box(-0.12f, -0.6f, 0.12f, -0.2f, 0.1f), KindColor(Kind::Defence));
}
void Glyph27(Pen& p) {  // Electrical Anomoly
    p.Stroke(Circle({0, 0}, 0.5f), 3, kInk.WithAlpha(0.6f));
    p.Fill(Circle({0.5f, 0}, 0.17f), kInk);
    p.Fill(Circle({-0.5f, 0}, 0.17f), kInk);
    p.Fill(Path{{0.1f, 0.34f}, {-0.14f, -0.02f}, {0.02f, -0.02f}, {-0.08f, -0.34f}, {0.16f, 0.04f}, {0.0f, 0.04f}},
           Of(Element::Thunder));
}
void Glyph28(Pen& p) {  // Pulse Overload
    for (int i = 0; i < 4; ++i) {
        // Gives centres 0.5, 0.17, -0.16 and -0.49. Boxes are 0.26 tall on a step of 0.33, so 0.07
        // stays free between them.
        const float y = 0.5f - 0.33f * i;
        p.Fill(Box(-0.5f, y - 0.13f, -0.22f, y + 0.13f, 0.06f), kNode);
    }
    p.Fill(Path{{0.34f, 0.62f}, {0.0f, 0.0f}, {0.24f, 0.0f}, {0.1f, -0.62f}, {0.56f, 0.1f}, {0.32f, 0.1f}}, kInk);
}
void Glyph29(Pen& p) {  // Repeated Pulse
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            const float x = -0.42f + 0.42f * c, y = 0.42f - 0.42f * r;
            // Depends on the row alone: the top and bottom rows are lit and the middle one is
            // faint.
            const bool on = r != 1;
            p.Fill(Box(x - 0.14f, y - 0.14f, x + 0.14f, y + 0.14f, 0.05f), on ? kNode : kInk.WithAlpha(0.3f));
        }
}
void Glyph30(Pen& p) {  // Hyperspeed
    // Differs from Glyph07's chevron in its proportions. At a step of 0.46 the first tip, at x =
    // 0.22, stays 0.24 short of the second's inner corner.
    auto chevron = [](float x) {
        return Path{{x - 0.24f, 0.5f}, {x + 0.22f, 0}, {x - 0.24f, -0.5f}, {x - 0.46f, -0.5f}, {x, 0}, {x - 0.46f, 0.5f}};
    };
    p.Fill(chevron(0.0f), kInk);
    p.Fill(chevron(0.46f), kInk);
    p.Stroke({{-0.72f, 0.26f}, {-0.4f, 0.26f}}, 4, kInk.WithAlpha(0.7f), false);
    p.Stroke({{-0.72f, -0.26f}, {-0.4f, -0.26f}}, 4, kInk.WithAlpha(0.7f), false);
}

// glyph is a plain function pointer, so an entry takes a free function or a lambda without
// captures; Badge receives it as a Glyph.
struct Icon {
    Kind kind;
    void (*glyph)(Pen&);
};
// Position is the skill id minus one, so the order is fixed: inserting an entry shifts every later
// icon. Too many entries fail to compile, but too few leave a null glyph that compiles and throws
// once Badge calls it.
const Icon kIcons[30] = {
    {Kind::Defence, Glyph01}, {Kind::Attack, Glyph02},  {Kind::Sustain, Glyph03}, {Kind::Attack, Glyph04},
    {Kind::Ability, Glyph05}, {Kind::Attack, Glyph06},  {Kind::Defence, Glyph07}, {Kind::Defence, Glyph08},
    {Kind::Attack, Glyph09},  {Kind::Defence, Glyph10}, {Kind::Sustain, Glyph11}, {Kind::Attack, Glyph12},
    {Kind::Ability, Glyph13}, {Kind::Drone, Glyph14},   {Kind::Defence, Glyph15}, {Kind::Defence, Glyph16},
    {Kind::Defence, Glyph17}, {Kind::Attack, Glyph18},  {Kind::Sustain, Glyph19}, {Kind::Ability, Glyph20},
    {Kind::Ability, Glyph21}, {Kind::Sustain, Glyph22}, {Kind::Attack, Glyph23},  {Kind::Defence, Glyph24},
    {Kind::Ability, Glyph25}, {Kind::Defence, Glyph26}, {Kind::Ability, Glyph27}, {Kind::Attack, Glyph28},
    {Kind::Attack, Glyph29},  {Kind::Attack, Glyph30},
};

// The roulette's card: a tall dark panel with a light rim; the icon and the
// name sit on it.
eng::Sprite Card() {
    // Drawn in pixels with y running down, unlike the Pen drawings, where y runs up.
    eng::Canvas c(96, 128);
    auto outer = sh::RoundedRect(1, 1, 94, 126, 18);
    c.Fill(outer, Paint::Linear({0, 0}, Color::Hex(0x22307A, 0.96f), {0, 128}, Color::Hex(0x0C1230, 0.96f)));
    // The reversed inner outline cuts a hole, so only a 3 px ring is filled and the panel's
    // gradient stays visible inside.
    c.Fill(eng::Shape{outer, sh::Reverse(sh::RoundedRect(4, 4, 88, 120, 15))}, Paint::Solid(kPanelRim));
    eng::Sprite s;
    s.image = c.ToImage();
    // 24 px covers the corner, 1 px of margin plus a radius of 18, so stretching leaves the curves
    // alone.
    for (int& b : s.border) b = 24;
    return s;
}

// The rewarded-video glyph for buttons: a screen with a play mark.
eng::Sprite VideoIcon() {
    Pen p(96, 44);
    p.Fill(Box(-0.9f, -0.62f, 0.9f, 0.62f, 0.18f), Color::white());
    p.Fill(Box(-0.76f, -0.48f, 0.76f, 0.48f, 0.1f), Color::Hex(0x1A4FA8));
    p.Fill(Path{{-0.22f, 0.3f}, {0.36f, 0}, {-0.22f, -0.3f}}, Color::white());
    return p.Done(3, Color::white(), 0.5f);
}

// The masteries' icons: the run skill's glyph for the same bonus where one
// exists, on the colour of what it helps.
void CoinGlyph(Pen& p) {
    p.Stroke(Circle({0, 0}, 0.5f), 6, kInk);
    p.Fill(Box(-0.09f, -0.3f, 0.09f, 0.3f, 0.04f), kInk);
    p.Fill(Box(-0.24f, 0.12f, 0.24f, 0.22f, 0.04f), kInk);
    p.Fill(Box(-0.24f, -0.22f, 0.24f, -0.12f, 0.04f), kInk);
}
void ScannerGlyph(Pen& p) {
    p.Stroke(Circle({0, 0}, 0.55f), 4, kInk.WithAlpha(0.7f));
    p.Stroke(Circle({0, 0}, 0.3f), 3, kInk.WithAlpha(0.5f));
    // The sweep wedge: both outer corners lie about 0.58 from the centre, just past the outer
    // ring.
    p.Fill(Path{{0, 0}, {0, 0.58f}, {0.44f, 0.38f}}, kInk);
    p.Stroke({{-0.62f, -0.62f}, {0.62f, -0.62f}}, 5, kInk, false);
}
void LevelShieldGlyph(Pen& p) {
    p.Fill(Shield(1.1f), kInk);
    p.Fill(Path{{0, 0.36f}, {0.26f, 0}, {0.1f, 0}, {0.1f, -0.3f}, {-0.1f, -0.3f}, {-0.1f, 0}, {-0.26f, 0}},
           KindColor(Kind::Defence));
}

// Indexed by the mastery id itself, from 0, unlike kIcons. A borrowed glyph can sit on another
// colour than its skill: Glyph01 is Sustain here and Defence there. Details a glyph paints with
// KindColor do not follow the badge, so check them when changing a kind.
const Icon kMasteryIcons[8] = {
    {Kind::Sustain, Glyph01}, {Kind::Defence, Glyph10}, {Kind::Attack, Glyph12},  {Kind::Ability, Glyph11},
    {Kind::Sustain, CoinGlyph}, {Kind::Ability, Glyph19}, {Kind::Attack, ScannerGlyph}, {Kind::Defence, LevelShieldGlyph},
};

// A padlock over locked slots and cards.
eng::Sprite LockIcon() {
    Pen p(96, 44);
    // The shackle ends at y = 0.18, just under the body's top edge at 0.2; the body is painted
    // next and covers the ends.
    p.Stroke(Arc({0, 0.18f}, 0.34f, 0, 180), 7, Color::Hex(0xC9D2F0), false);
    p.Fill(Box(-0.54f, -0.7f, 0.54f, 0.2f, 0.14f), Color::Hex(0xC9D2F0));
    p.Fill(Box(-0.46f, -0.62f, 0.46f, 0.12f, 0.1f), Color::Hex(0x4A5478));
    p.Fill(Circle({0, -0.2f}, 0.12f), Color::Hex(0xC9D2F0));
    p.Fill(Box(-0.05f, -0.46f, 0.05f, -0.24f, 0.02f), Color::Hex(0xC9D2F0));
    return p.Done(3, Color::Hex(0x8FA8FF), 0.6f);
}

// A drone piece: a cyan chip with a notch, as the chests hand them out.
eng::Sprite PieceIcon() {
    Pen p(96, 44);
    const Color c = Color::Hex(0x5EC8FF);
    p.Fill(sh::RegularPolygon({0, 0}, 0.8f, 6), Lighter(c, 0.35f));
    p.Fill(sh::RegularPolygon({0, 0}, 0.66f, 6), p.Linear({0, 0.7f}, c, {0, -0.7f}, Darker(c, 0.5f)));
    p.Fill(Box(-0.14f, -0.4f, 0.14f, 0.4f, 0.06f), kInk.WithAlpha(0.85f));
    return p.Done(3, c, 0.7f);
}

}  // namespace

// Ids 0 to 7 give "mastery_0" to "mastery_7"; anything else gives an empty name.
std::string MasterySprite(int id) { return id >= 0 && id < 8 ? "mastery_" + std::to_string(id) : ""; }

// Ids start at 1 and are padded to two digits: 7 gives "skill_07". Outside 1 to 30 the name is
// empty.
std::string SkillIconSprite(int id) {
    if (id < 1 || id > 30) return "";
    // The range check keeps the longest name at 8 characters plus the terminator, well within 16.
    char name[16];
    std::snprintf(name, sizeof name, "skill_%02d", id);
    return name;
}

void RegisterSkillIconSprites() {
    for (int id = 1; id <= 30; ++id) {
        const Icon icon = kIcons[id - 1];
        // The lambda captures icon by value, so the painter does not depend on this loop's local
        // variable.
        eng::SpriteBook::Register(SkillIconSprite(id), [icon] { return Badge(icon.kind, icon.glyph); });
    }
    for (int id = 0; id < 8; ++id) {
        const Icon icon = kMasteryIcons[id];
        eng::SpriteBook::Register(MasterySprite(id), [icon] { return Badge(icon.kind, icon.glyph); });
    }
    eng::SpriteBook::Register("icon_lock", LockIcon);
    eng::SpriteBook::Register("icon_piece", PieceIcon);
    eng::SpriteBook::Register("skill_card", Card);
    // Registered only if the name is still free, so a painter registered earlier wins; the order
    // of the register calls decides which one is used.
    if (!eng::SpriteBook::Has("icon_video")) eng::SpriteBook::Register("icon_video", VideoIcon);
}

}  // namespace art
