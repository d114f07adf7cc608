// The menu's pieces: the main page's icons, the lock and badge, the control
// side options and the four worlds' planets in their chapter tints.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;
namespace sh = eng::shapes;

namespace {

constexpr float kPi = 3.14159265f;

Path Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// w and h are full sizes. r must not exceed half the smaller one, or the arc centres swap sides
// and the outline crosses itself.
Path RoundRect(float cx, float cy, float w, float h, float r) {
    // Design units, y up: a rounded rectangle about (cx, cy).
    Path p;
    const float hx = w * 0.5f - r, hy = h * 0.5f - r;
    // The arc centres run counterclockwise from the top right, and the order matters: corner c
    // sweeps from c * 90 degrees, so corner 0 turns from 0 to 90 and corner 1, top left, from 90
    // to 180. The straight sides come from joining one arc's end to the next one's start.
    const Vector2 corners[4] = {{cx + hx, cy + hy}, {cx - hx, cy + hy}, {cx - hx, cy - hy}, {cx + hx, cy - hy}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            const float a = (static_cast<float>(c) * 90.0f + static_cast<float>(i) * 15.0f) * kPi / 180.0f;
            p.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
        }
    return p;
}

Paint Vertical(const Pen& p, Color c) { return p.Linear({0, 0.9f}, Lighter(c, 0.45f), {0, -0.9f}, Darker(c, 0.25f)); }

eng::Sprite Gear() {
    Pen p(96, 44);
    Path outline;
    for (int i = 0; i < 48; ++i) {
        const float a = static_cast<float>(i) / 48.0f * 2 * kPi;
        // Integer division groups the points in threes: i 0 to 2 lie at 0.92, 3 to 5 at 0.7, and
        // so on. 48 points make 16 groups, hence 8 teeth.
        const float r = (i / 3) % 2 == 0 ? 0.92f : 0.7f;
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // Both contours go into a single fill, where the reversed circle is the hub hole; filling them
    // one after the other could not cut it.
    p.FillShape({outline, sh::Reverse(Circle({0, 0}, 0.3f))}, Vertical(p, Color::Hex(0xD8DEF5)));
    return p.Done(4, Color::Hex(0x8FA8FF), 0.8f);
}

eng::Sprite Quest() {
    Pen p(128, 58);
    p.Body({RoundRect(0, -0.05f, 1.3f, 1.7f, 0.16f)}, Vertical(p, Color::Hex(0xE8ECF8)), Darker(kEnergy, 0.2f), 2.0f);
    p.Fill(RoundRect(0, 0.82f, 0.6f, 0.26f, 0.08f), Darker(kEnergy, 0.1f));
    for (int i = 0; i < 3; ++i) {
        // The rows fall at 0.42, 0 and -0.42, and each tick and its bar hang on the same y.
        const float y = 0.42f - static_cast<float>(i) * 0.42f;
        p.Stroke({{-0.42f, y}, {-0.3f, y - 0.12f}, {-0.1f, y + 0.12f}}, 5, Darker(kEnergy, 0.1f), false);
        p.Fill(Rect(0.02f, y - 0.05f, 0.45f, y + 0.05f), kCancel);
    }
    return p.Done(6, kEnergy, 0.9f);
}

eng::Sprite Calendar() {
    Pen p(128, 58);
    p.Body({RoundRect(0, -0.1f, 1.6f, 1.4f, 0.16f)}, Vertical(p, Color::Hex(0xF2F5FF)), Darker(kCoin, 0.3f), 2.0f);
    // The header shares the page's width and top edge: 0.42 + 0.18 and -0.1 + 0.7 both come to
    // 0.6. Move or resize one and the other must follow.
    p.Fill(RoundRect(0, 0.42f, 1.6f, 0.36f, 0.12f), kCoin);
    for (float x : {-0.45f, 0.45f}) p.Fill(RoundRect(x, 0.68f, 0.16f, 0.36f, 0.06f), Darker(kCoin, 0.35f));
    Path star = sh::StarShape({0, 0}, 0.36f, 0.16f, 5, 0);
    for (auto& v : star) v.y -= 0.3f;
    p.Fill(star, Darker(kCoin, 0.05f));
    return p.Done(6, kCoin, 0.9f);
}

eng::Sprite Bag() {
    Pen p(128, 58);
    p.Stroke({{-0.35f, 0.4f}, {-0.3f, 0.8f}, {0.3f, 0.8f}, {0.35f, 0.4f}}, 7, Lighter(kGem, 0.5f), false);
    // The braces nest as a list of parts, then the single part, then its points.
    p.Body({{{-0.8f, 0.4f}, {0.8f, 0.4f}, {0.68f, -0.9f}, {-0.68f, -0.9f}}}, Vertical(p, kGem), Lighter(kGem, 0.6f), 2.0f);
    p.Fill(sh::RegularPolygon({0, -0.25f}, 0.26f, 4, 45), Lighter(kGem, 0.7f));
    return p.Done(6, kGem, 1.0f);
}

eng::Sprite Gift() {
    Pen p(128, 58);
    p.Body({RoundRect(0, -0.25f, 1.5f, 1.1f, 0.1f)}, Vertical(p, kBuy), Lighter(kBuy, 0.6f), 2.0f);
    // The lid is a Body of its own so that its rim shows across the box. As a second part of the
    // box's Body, its lower edge would be painted over by the box's fill.
    p.Body({RoundRect(0, 0.42f, 1.7f, 0.34f, 0.08f)}, Vertical(p, Lighter(kBuy, 0.2f)), Lighter(kBuy, 0.6f), 2.0f);
    // The ribbon runs from the box's bottom at -0.8 to just above the lid's top at 0.59, so it has
    // to come after both.
    p.Fill(Rect(-0.12f, -0.8f, 0.12f, 0.6f), kEnemyRed);
    p.Fill({{0, 0.6f}, {-0.5f, 0.95f}, {-0.42f, 0.6f}}, kEnemyRed);
    p.Fill({{0, 0.6f}, {0.5f, 0.95f}, {0.42f, 0.6f}}, kEnemyRed);
    return p.Done(6, kBuy, 1.0f);
}

eng::Sprite Chevrons() {
    Pen p(128, 58);
    for (int i = 0; i < 3; ++i) {
        // The chevrons sit 0.5 apart and are 0.45 - 0.12 = 0.33 thick at the apex, which leaves a
        // gap of 0.17 between them.
        const float y = -0.55f + static_cast<float>(i) * 0.5f;
        p.Body({{{0, y + 0.45f}, {0.8f, y - 0.2f}, {0.8f, y - 0.5f}, {0, y + 0.12f}, {-0.8f, y - 0.5f}, {-0.8f, y - 0.2f}}},
               Vertical(p, kStar), Darker(kStar, 0.45f), 1.4f);
    }
    return p.Done(6, kStar, 0.9f);
}

eng::Sprite Bolt() {
    Pen p(128, 58);
    Path bolt{{0.22f, 0.95f}, {-0.55f, -0.08f}, {-0.06f, -0.08f}, {-0.26f, -0.95f}, {0.55f, 0.16f}, {0.06f, 0.16f}};
    const Color c = kElement[2];
    p.Body({bolt}, Vertical(p, c), Lighter(c, 0.7f), 1.8f);
    return p.Done(8, c, 1.1f);
}

// Shares its name with the Drone in art/DroneArt.cpp; both are in unnamed namespaces, so they do
// not clash.
eng::Sprite Drone() {
    Pen p(128, 58);
    const Color c = kElement[0];
    // The arm goes down first, so the pods and hull cover its ends and middle.
    p.Stroke({{-0.9f, 0}, {0.9f, 0}}, 8, Lighter(c, 0.3f), false);
    for (float x : {-0.8f, 0.8f}) p.Body({Ellipse({x, 0}, 0.2f, 0.34f)}, Vertical(p, c), Lighter(c, 0.6f), 1.4f);
    p.Body({Circle({0, 0}, 0.5f)}, Vertical(p, c), Lighter(c, 0.7f), 2.0f);
    p.Fill(sh::RegularPolygon({0, 0}, 0.24f, 4, 45), Color::white());
    return p.Done(7, c, 1.0f);
}

eng::Sprite Lock() {
    Pen p(128, 58);
    // The shackle is a whole ellipse. The case, with its top edge at 0.15, is painted over the
    // lower part, so an arch remains.
    p.Stroke(Ellipse({0, 0.35f}, 0.42f, 0.5f), 10, Color::Hex(0xC9D2F0), true);
    p.Body({RoundRect(0, -0.35f, 1.3f, 1.0f, 0.16f)}, Vertical(p, Color::Hex(0xC9D2F0)), Color::Hex(0x3A4470), 2.0f);
    p.Fill(Circle({0, -0.25f}, 0.14f), Color::Hex(0x3A4470));
    p.Fill(Rect(-0.06f, -0.6f, 0.06f, -0.25f), Color::Hex(0x3A4470));
    // A black glow gives the lock a dark halo in place of a light one.
    return p.Done(6, Color::black().WithAlpha(0.8f), 1.0f);
}

eng::Sprite BadgeDot() {
    Pen p(64, 28);
    p.Body({Circle({0, 0}, 0.92f)}, p.Linear({0, 0.9f}, Lighter(kEnemyRed, 0.3f), {0, -0.9f}, Darker(kEnemyRed, 0.2f)),
           Color::white(), 1.5f);
    p.Fill(Rect(-0.12f, -0.05f, 0.12f, 0.6f), Color::white());
    p.Fill(Circle({0, -0.38f}, 0.13f), Color::white());
    return p.Done(3, kEnemyRed, 0.8f);
}

// A claimed day: a green disc with a white tick.
eng::Sprite Check() {
    Pen p(96, 44);
    p.Body({Circle({0, 0}, 0.9f)}, Vertical(p, kConfirm), Color::white(), 2.0f);
    p.Stroke({{-0.45f, 0.02f}, {-0.12f, -0.32f}, {0.48f, 0.36f}}, 11, Color::white(), false);
    return p.Done(5, kConfirm, 0.9f);
}

// A control-side option: a phone outline with the joystick on one side.
eng::Sprite Side(bool left, bool on) {
    Pen p(192, 96, 44);
    const Color accent = on ? kConfirm : kCancel;
    p.Body({RoundRect(0, 0, 3.9f, 1.8f, 0.3f)}, Paint::Solid(Color::Hex(0x101634, 0.95f)), accent, 2.5f);
    // The stick takes this side and the small disc the mirrored one at -x, so one sign flips the
    // whole layout.
    const float x = left ? -1.15f : 1.15f;
    p.Stroke(Circle({x, -0.1f}, 0.55f), 4, Lighter(accent, 0.3f), true);
    p.Fill(Circle({x, -0.1f}, 0.26f), Lighter(accent, 0.4f));
    p.Fill(Circle({-x, -0.1f}, 0.22f), Color::Hex(0x4A5AA8));
    // Done skips the glow when its width is 0, so the off state has no halo.
    return p.Done(on ? 6 : 0, accent, 0.8f);
}

// A world: a lit sphere in its chapter's tint with bands, and a ring for two of them.
eng::Sprite Planet(int world) {
    Pen p(256, 112);
    // world indexes kChapter unchecked; RegisterMenuSprites passes 0 to 3.
    const Color tint = kChapter[world];
    const bool ringed = world == 1 || world == 3;
    // The ring is painted in two goes: the whole ellipse here, whose middle the sphere then
    // covers, and the near side again after the bands, so that it passes in front.
    if (ringed) p.Stroke(Ellipse({0, 0}, 1.12f, 0.3f, -14), 9, Lighter(tint, 0.6f).WithAlpha(0.9f), true);
    p.Fill(Circle({0, 0}, 0.8f), p.Radial({-0.3f, 0.35f}, 1.4f, Lighter(tint, 0.5f), Darker(tint, 0.15f)));
    for (int i = 0; i < 3; ++i) {
        const float y = 0.42f - static_cast<float>(i) * 0.38f + static_cast<float>(world) * 0.03f;
        // Half the sphere's width at height y, by Pythagoras, drawn in by 4 percent to keep the
        // band's tips inside the edge: y 0.42 gives sqrt(0.64 - 0.1764), about 0.68, then 0.65.
        // The max keeps a y beyond the radius from handing sqrt a negative.
        const float half = std::sqrt(std::max(0.0f, 0.8f * 0.8f - y * y)) * 0.96f;
        p.Fill(Ellipse({0, y}, half, 0.07f + 0.02f * static_cast<float>(i % 2)), Lighter(tint, 0.15f).WithAlpha(0.45f));
    }
    if (ringed) p.Stroke({{-1.05f, 0.2f}, {-0.4f, -0.12f}, {0.4f, -0.3f}, {1.05f, -0.35f}}, 9, Lighter(tint, 0.7f), false);
    p.Fill(Circle({-0.32f, 0.38f}, 0.16f), Color::white().WithAlpha(0.25f));
    return p.Done(12, Lighter(tint, 0.3f), 1.1f);
}

}  // namespace

void RegisterMenuSprites() {
    eng::SpriteBook::Register("icon_settings", Gear);
    eng::SpriteBook::Register("icon_quest", Quest);
    eng::SpriteBook::Register("icon_daily", Calendar);
    eng::SpriteBook::Register("icon_shop", Bag);
    eng::SpriteBook::Register("icon_starter", Gift);
    eng::SpriteBook::Register("icon_masteries", Chevrons);
    eng::SpriteBook::Register("icon_skill", Bolt);
    eng::SpriteBook::Register("icon_drones", Drone);
    // PaintShip takes an element, so a lambda supplies it; the Side entries below are wrapped for
    // the same reason.
    eng::SpriteBook::Register("icon_ship", [] { return PaintShip(Element::Fire); });
    eng::SpriteBook::Register("icon_lock", Lock);
    eng::SpriteBook::Register("badge", BadgeDot);
    eng::SpriteBook::Register("icon_check", Check);
    eng::SpriteBook::Register("LeftOn", [] { return Side(true, true); });
    eng::SpriteBook::Register("LeftOff", [] { return Side(true, false); });
    eng::SpriteBook::Register("RightOn", [] { return Side(false, true); });
    eng::SpriteBook::Register("RightOff", [] { return Side(false, false); });
    // Sprite names count from 1, so world 0 is "planet_1". w is captured by value because it is
    // gone once the loop ends.
    for (int w = 0; w < 4; ++w)
        eng::SpriteBook::Register("planet_" + std::to_string(w + 1), [w] { return Planet(w); });
}

}  // namespace art
