// The run screen's HUD glyphs: pause, resume, home, the pulse-table button,
// the auto-aim marker and the rating star. White, so the widgets tint them.
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {
// Only the pause, play and home glyphs are drawn wholly in this white. The other three bring in
// palette colours of their own.
constexpr Color kGlyph = Color::white();

eng::Sprite PauseGlyph() {
    Pen p(96, 44);
    p.Fill(Box(-0.5f, -0.62f, -0.14f, 0.62f, 0.1f), kGlyph);
    p.Fill(Box(0.14f, -0.62f, 0.5f, 0.62f, 0.1f), kGlyph);
    return p.Done(3, kGlyph, 0.5f);
}

eng::Sprite PlayGlyph() {
    Pen p(96, 44);
    // The corners average to about x = -0.05, so the triangle looks centred although its bounding
    // box sits 0.14 units to the right.
    p.Fill({{-0.42f, 0.7f}, {0.7f, 0}, {-0.42f, -0.7f}}, kGlyph);
    return p.Done(3, kGlyph, 0.5f);
}

eng::Sprite HomeGlyph() {
    Pen p(96, 44);
    // The door is a notch in the single outline, not a shape painted on top, so whatever lies
    // behind the icon shows through it.
    p.Fill({{0, 0.82f}, {0.86f, 0.04f}, {0.62f, 0.04f}, {0.62f, -0.76f}, {0.18f, -0.76f}, {0.18f, -0.26f},
            {-0.18f, -0.26f}, {-0.18f, -0.76f}, {-0.62f, -0.76f}, {-0.62f, 0.04f}, {-0.86f, 0.04f}},
           kGlyph);
    return p.Done(3, kGlyph, 0.5f);
}

// Four cells of the pulse table, two lit.
eng::Sprite PulseTableGlyph() {
    Pen p(96, 44);
    const float s = 0.38f, g = 0.08f;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the column and bit 1 the row. Cell 0 starts at (-0.84, 0.08), top left,
        // and cell 3 at (0.08, -0.84), bottom right, so the lit pair forms a diagonal.
        const float x = i % 2 ? g : -g - 2 * s, y = i / 2 ? -g - 2 * s : g;
        const bool lit = i == 0 || i == 3;
        // An unlit cell is inset by 0.04 units, about 1.8 px, so that its 3 px outline stays
        // within the size of a filled cell.
        if (lit)
            p.Fill(Box(x, y, x + 2 * s, y + 2 * s, 0.12f), kNode);
        else
            p.Stroke(Box(x + 0.04f, y + 0.04f, x + 2 * s - 0.04f, y + 2 * s - 0.04f, 0.1f), 3, kGlyph);
    }
    return p.Done(5, kNode, 0.8f);
}

// Four corner brackets round a dot: where the ship aims.
eng::Sprite TargetMarker() {
    Pen p(128, 56);
    const Color c = kEnemyOrange;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
            const float x = 0.9f * sx, y = 0.9f * sy;
            // Both arms run from the corner back towards the centre. For sx = sy = 1 the points
            // are (0.5, 0.9), (0.9, 0.9) and (0.9, 0.5).
            p.Stroke({{x - 0.4f * sx, y}, {x, y}, {x, y - 0.4f * sy}}, 5, c, false);
        }
    p.Fill(Circle({0, 0}, 0.12f), Lighter(c, 0.4f));
    return p.Done(6, c, 0.9f);
}

eng::Sprite RateStar() {
    Pen p(96, 44);
    auto star = eng::shapes::StarShape({0, 0}, 0.9f, 0.42f, 5);
    p.Body({star}, p.Radial({0, 0.2f}, 0.9f, Lighter(kCoin, 0.5f), kCoin), kCoinRim, 1.6f);
    return p.Done(6, kCoin, 0.9f);
}
}  // namespace

void RegisterRunScreenSprites() {
    eng::SpriteBook::Register("icon_pause", PauseGlyph);
    eng::SpriteBook::Register("icon_play", PlayGlyph);
    eng::SpriteBook::Register("icon_home", HomeGlyph);
    eng::SpriteBook::Register("icon_pulse_table", PulseTableGlyph);
    eng::SpriteBook::Register("target_marker", TargetMarker);
    eng::SpriteBook::Register("icon_rate_star", RateStar);
}

}  // namespace art
