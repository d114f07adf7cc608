// The ship hangar's own pieces: the element pieces that rank and unlock a
// ship, the ten ship-skill icons, the rank star, the carousel chevron, the
// skill lock, the pad a ship stands on and the hint's pointing hand.
#include <array>
#include <cmath>

#include "art/ArtBook.h"
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {

// The order must follow the values of Element: RegisterHangarSprites casts the index straight to
// an Element, which picks the colours.
constexpr std::array<const char*, 5> kPieceNames{"WaterPiece", "FirePiece", "ThunderPiece", "PoisonPiece",
                                                 "IcePiece"};

// A cut crystal in the element's colour.
eng::Sprite Piece(Element e) {
    Pen p(96, 38);
    const Color c = Of(e), deep = DeepOf(e);
    const Path outline{{0, 1.0f}, {0.62f, 0.38f}, {0.5f, -0.6f}, {0, -1.0f}, {-0.5f, -0.6f}, {-0.62f, 0.38f}};
    p.Body({outline}, p.Linear({-0.5f, 0.8f}, Lighter(c, 0.5f), {0.5f, -0.8f}, deep), Lighter(c, 0.6f), 1.5f);
    // The upper facet reuses the outline's top and shoulder corners and comes down to (0, 0.18),
    // where the ridge stroked next begins.
    p.Fill({{0, 1.0f}, {0.62f, 0.38f}, {0, 0.18f}, {-0.62f, 0.38f}}, Lighter(c, 0.55f).WithAlpha(0.8f));
    p.Stroke({{0, 0.18f}, {0, -1.0f}}, 2, Lighter(c, 0.7f).WithAlpha(0.7f), false);
    return p.Done(5, c, 1.0f);
}

// Ship skill icons: a round badge in the element's colour with a glyph.
// Odd ids are the first skills, even ids the second (a ring marks them).
struct SkillIcon {
    Element element;
    int glyph;  // 0 flame, 1 coin drop, 2 heart, 3 plate, 4 snowflake, 5 burst, 6 bolt, 7 chip, 8 drop, 9 spores
};
// Two entries in a row for each element. Entry i is drawn for the sprite named i + 1, so the Fire
// pair becomes "1" and "2"; reordering the table changes what those names show.
constexpr std::array<SkillIcon, 10> kSkillIcons{{{Element::Fire, 0},
                                                 {Element::Fire, 1},
                                                 {Element::Water, 2},
                                                 {Element::Water, 3},
                                                 {Element::Ice, 4},
                                                 {Element::Ice, 5},
                                                 {Element::Thunder, 6},
                                                 {Element::Thunder, 7},
                                                 {Element::Poison, 8},
                                                 {Element::Poison, 9}}};

// inner is a fraction of r, not a radius: the frost burst's Star(0.6, 0.42, 6) has its notches at
// 0.6 * 0.42 = 0.252. The walk starts at 90 degrees so that a tip points up, then alternates tip
// and notch every 180 / points degrees, which is 36 for five points.
Path Star(float r, float inner, int points = 5) {
    Path s;
    for (int i = 0; i < points * 2; ++i) {
        const float a = 3.14159265f * 0.5f + i * 3.14159265f / points;
        const float rr = i % 2 ? r * inner : r;
        s.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    return s;
}

// Draws over whatever p already holds, so Skill paints the badge first. The shapes stay within
// about 0.64 units of the centre, clear of Skill's inner ring at 0.8. An unlisted g gets the
// spores, as 9 does.
void Glyph(Pen& p, int g) {
    const Color w = Color::white();
    switch (g) {
        case 0:  // flame
            p.Fill({{0, 0.62f}, {0.3f, 0.12f}, {0.26f, -0.3f}, {0, -0.48f}, {-0.26f, -0.3f}, {-0.3f, 0.12f}, {-0.1f, 0.2f}}, w);
            break;
        case 1:  // a coin falling from a flame
            p.Fill(Circle({0, -0.2f}, 0.3f), Color::Hex(0xFFE08A));
            p.Fill({{0, 0.6f}, {0.16f, 0.26f}, {0, 0.16f}, {-0.16f, 0.26f}}, w);
            break;
        case 2:  // heart
            p.Fill({{0, -0.5f}, {0.5f, 0.02f}, {0.44f, 0.36f}, {0.2f, 0.44f}, {0, 0.24f}, {-0.2f, 0.44f}, {-0.44f, 0.36f},
                    {-0.5f, 0.02f}},
                   w);
            break;
        case 3:  // armour plate
            p.Fill({{0, 0.56f}, {0.44f, 0.38f}, {0.38f, -0.18f}, {0, -0.56f}, {-0.38f, -0.18f}, {-0.44f, 0.38f}}, w);
            break;
        case 4:  // snowflake
            // Three strokes through the centre, 60 degrees apart, make six arms.
            for (int i = 0; i < 3; ++i) {
                const float a = i * 3.14159265f / 3;
                const Vector2 d{std::sin(a) * 0.55f, std::cos(a) * 0.55f};
                p.Stroke({{-d.x, -d.y}, d}, 5, w, false);
            }
            break;
        case 5:  // frost burst
            p.Fill(Star(0.6f, 0.42f, 6), w);
            break;
        case 6:  // bolt
            p.Fill({{0.12f, 0.62f}, {-0.3f, -0.04f}, {0.0f, -0.04f}, {-0.14f, -0.62f}, {0.32f, 0.08f}, {0.02f, 0.08f}}, w);
            break;
        case 7:  // circuit chip
            p.Fill(Box(-0.3f, -0.3f, 0.3f, 0.3f, 0.06f), w);
            for (float t : {-0.15f, 0.15f}) {
                p.Stroke({{t, 0.3f}, {t, 0.52f}}, 4, w, false);
                p.Stroke({{t, -0.3f}, {t, -0.52f}}, 4, w, false);
            }
            break;
        case 8:  // a corrosive drop
            p.Fill({{0, 0.6f}, {0.34f, 0.0f}, {0.3f, -0.32f}, {0, -0.5f}, {-0.3f, -0.32f}, {-0.34f, 0.0f}}, w);
            break;
        default:  // spores
            p.Fill(Circle({0, 0.1f}, 0.24f), w);
            p.Fill(Circle({0.34f, -0.3f}, 0.14f), w);
            p.Fill(Circle({-0.34f, -0.3f}, 0.14f), w);
            p.Fill(Circle({0.0f, -0.5f}, 0.1f), w);
            break;
    }
}

// index counts from 0 and is not checked, so it must be 0 to 9.
eng::Sprite Skill(int index) {
    const SkillIcon icon = kSkillIcons[static_cast<size_t>(index)];
    const Color c = Of(icon.element), deep = DeepOf(icon.element);
    Pen p(128, 56);
    p.Fill(Circle({0, 0}, 0.98f), p.Radial({-0.3f, 0.4f}, 1.3f, Lighter(c, 0.35f), deep));
    p.Stroke(Circle({0, 0}, 0.98f), 4, Lighter(c, 0.6f));
    // The sprite's id is index + 1, so an odd index is an even id: index 1 is sprite "2" and gets
    // the ring.
    if (index % 2 == 1) p.Stroke(Circle({0, 0}, 0.8f), 3, Color::white().WithAlpha(0.55f));
    Glyph(p, icon.glyph);
    return p.Done(5, c, 0.9f);
}

eng::Sprite RankStar() {
    Pen p(96, 42);
    const Path s = Star(1.0f, 0.45f);
    p.Body({s}, p.Linear({0, 1}, Color::Hex(0xFFF6C8), {0, -1}, kCoin), kCoinRim, 1.5f);
    return p.Done(5, kCoin, 0.9f);
}

eng::Sprite Chevron() {
    Pen p(96, 40);
    // One concave outline: the tip is at x 0.6 and the inner corner at 0.04, so the arrow is 0.56
    // units thick along its axis.
    p.Fill({{-0.4f, 0.9f}, {0.6f, 0}, {-0.4f, -0.9f}, {-0.7f, -0.62f}, {0.04f, 0}, {-0.7f, 0.62f}}, Color::white());
    return p.Done(5, kNode, 0.8f);
}

eng::Sprite Lock() {
    Pen p(96, 40);
    const Color c = Color::Hex(0xD8DEF5);
    // The shackle is an open stroke whose ends stop at y 0.05, below the case's top edge at 0.1,
    // so the case painted next hides them.
    p.Stroke({{-0.42f, 0.05f}, {-0.42f, 0.5f}, {-0.2f, 0.82f}, {0.2f, 0.82f}, {0.42f, 0.5f}, {0.42f, 0.05f}}, 8, c,
             false);
    p.Fill(Box(-0.66f, -0.86f, 0.66f, 0.1f, 0.12f), c);
    p.Fill(Circle({0, -0.32f}, 0.14f), Color::Hex(0x101634));
    return p.Done(3, c, 0.5f);
}

// A lit ellipse the ship hovers over.
eng::Sprite Pad() {
    // At 100 pixels per unit the canvas reaches 1.28 by 0.48 units from the centre. That leaves
    // the 1.2 by 0.36 ellipse 8 pixels at the sides and 12 above and below, room for the 6 pixel
    // glow.
    Pen p(256, 96, 100);
    // The gradient ends in the same colour at alpha 0, so the light dies away at the ellipse's
    // left and right tips.
    p.Fill(Ellipse({0, 0}, 1.2f, 0.36f), p.Radial({0, 0}, 1.2f, kNode.WithAlpha(0.55f), kNode.WithAlpha(0)));
    p.Stroke(Ellipse({0, 0}, 1.0f, 0.26f), 3, kNode.WithAlpha(0.8f));
    p.Stroke(Ellipse({0, 0}, 0.7f, 0.17f), 2, Lighter(kNode, 0.5f).WithAlpha(0.6f));
    return p.Done(6, kNode, 0.8f);
}

// A hand pointing up, the fingertip at the top centre.
eng::Sprite Hand() {
    Pen p(128, 50);
    const Color skin = Color::Hex(0xFFF1E0), rim = Color::Hex(0x2A2F4A);
    // The parts overlap, and Body strokes all the rims before it fills, so the hand reads as one
    // shape with no lines inside it.
    const std::vector<Path> parts{
        Box(-0.16f, -0.05f, 0.16f, 1.1f, 0.16f),     // index finger
        Box(-0.5f, -1.05f, 0.62f, 0.22f, 0.28f),     // palm and folded fingers
        Box(-0.74f, -0.62f, -0.34f, 0.02f, 0.2f),    // thumb
    };
    p.Body(parts, p.Linear({0, 1}, Color::white(), {0, -1}, skin), rim, 2.5f);
    // Body leaves the palm plain, so these three creases are what divides its right side into
    // folded fingers.
    for (float y : {0.0f, -0.32f, -0.64f}) p.Stroke({{0.18f, y}, {0.56f, y}}, 2, rim.WithAlpha(0.6f), false);
    return p.Done(6, Color::white(), 0.7f);
}

}  // namespace

// The list is built on the first call and kept from then on, so the returned reference stays
// valid. It holds 5 + 10 + 5 = 20 names and must be kept in step with RegisterHangarSprites, which
// spells the last five out again.
const std::vector<std::string>& HangarSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(kPieceNames.begin(), kPieceNames.end());
        for (int i = 1; i <= 10; ++i) n.push_back(std::to_string(i));
        for (const char* s : {"hint_hand", "rank_star", "arrow_next", "skill_lock", "hangar_pad"}) n.push_back(s);
        return n;
    }();
    return names;
}

void RegisterHangarSprites() {
    for (int i = 0; i < 5; ++i) {
        const auto e = static_cast<Element>(i);
        eng::SpriteBook::Register(kPieceNames[static_cast<size_t>(i)], [e] { return Piece(e); });
    }
    // The name counts from 1 while Skill counts from 0. HangarSpriteNames builds the same "1" to
    // "10".
    for (int i = 0; i < 10; ++i) eng::SpriteBook::Register(std::to_string(i + 1), [i] { return Skill(i); });
    eng::SpriteBook::Register("hint_hand", Hand);
    eng::SpriteBook::Register("rank_star", RankStar);
    eng::SpriteBook::Register("arrow_next", Chevron);
    eng::SpriteBook::Register("skill_lock", Lock);
    eng::SpriteBook::Register("hangar_pad", Pad);
}

}  // namespace art
