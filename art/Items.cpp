// Pickups and currencies: the node, the experience star, coins, gems, energy;
// and white effect shapes that the effects tint.
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {
// At 48 px per unit the 96 px canvas reaches one unit each way from the centre. The body stops at
// 0.42 units, about 20 px, so roughly 28 px stay free on each side for the rim and the 8 px glow.
eng::Sprite Node() {
    Pen p(96, 48);
    p.Body({Box(-0.42f, -0.42f, 0.42f, 0.42f, 0.14f)}, p.Linear({0, 0.42f}, Lighter(kNode, 0.35f), {0, -0.42f}, Darker(kNode, 0.35f)),
           Lighter(kNode, 0.7f), 1.6f);
    p.Stroke(Box(-0.24f, -0.24f, 0.24f, 0.24f, 0.07f), 2.5f, Color::white().WithAlpha(0.75f));
    p.Fill(Box(-0.1f, -0.1f, 0.1f, 0.1f, 0.04f), Color::white());
    return p.Done(8, kNode, 1.2f);
}

eng::Sprite ExpStar() {
    Pen p(80, 40);
    auto star = eng::shapes::StarShape({0, 0}, 0.66f, 0.3f, 5);
    p.Body({star}, p.Radial({0, 0.1f}, 0.7f, Color::white(), kStar), Lighter(kStar, 0.6f), 1.2f);
    return p.Done(7, kStar, 1.3f);
}

eng::Sprite Coin() {
    Pen p(96, 44);
    p.Fill(Circle({0, 0}, 0.86f), kCoinRim);
    // The face is 0.12 units smaller than the rim disc beneath it, which leaves a ring of about 5
    // px at 44 px per unit. Its gradient is centred up and to the left, so the light seems to come
    // from there.
    p.Fill(Circle({0, 0}, 0.74f), p.Radial({-0.25f, 0.3f}, 1.0f, Lighter(kCoin, 0.5f), Darker(kCoin, 0.15f)));
    p.Stroke(Circle({0, 0}, 0.52f), 2.5f, kCoinRim.WithAlpha(0.8f));
    p.Fill(eng::shapes::StarShape({0, 0}, 0.34f, 0.15f, 5), Darker(kCoin, 0.3f));
    p.Stroke({{-0.5f, 0.35f}, {-0.25f, 0.6f}}, 3, Color::white().WithAlpha(0.7f), false);
    return p.Done(5, kCoin, 0.8f);
}

eng::Sprite Gem() {
    Pen p(96, 46);
    // The facets below share these corners, and ml and mr lie at the same height as l and r. Move
    // a corner here rather than in one facet, or a gap opens between neighbours.
    Vector2 tl{-0.42f, 0.46f}, tr{0.42f, 0.46f}, r{0.86f, 0.1f}, l{-0.86f, 0.1f}, b{0, -0.86f};
    Vector2 ml{-0.3f, 0.1f}, mr{0.3f, 0.1f};
    // Stroked before the facets, which then cover the inner half of the line, so about 1.75 of its
    // 3.5 px remain visible outside the gem.
    p.Stroke({tl, tr, r, b, l}, 3.5f, Lighter(kGem, 0.6f));
    p.Fill({tl, tr, mr, ml}, Lighter(kGem, 0.45f));
    p.Fill({tl, ml, l}, Lighter(kGem, 0.2f));
    p.Fill({tr, r, mr}, kGem);
    p.Fill({l, ml, b}, Darker(kGem, 0.25f));
    p.Fill({ml, mr, b}, Lighter(kGem, 0.1f));
    p.Fill({mr, r, b}, Darker(kGem, 0.45f));
    p.Stroke({{-0.2f, 0.36f}, {0.05f, 0.36f}}, 2.5f, Color::white().WithAlpha(0.85f), false);
    return p.Done(6, kGem, 1.0f);
}

eng::Sprite Energy() {
    Pen p(96, 46);
    Path bolt{{0.22f, 0.92f}, {-0.5f, -0.08f}, {-0.04f, -0.08f}, {-0.24f, -0.92f}, {0.52f, 0.16f}, {0.06f, 0.16f}};
    p.Body({bolt}, p.Linear({0, 0.9f}, Lighter(kEnergy, 0.5f), {0, -0.9f}, Darker(kEnergy, 0.3f)), Lighter(kEnergy, 0.7f), 1.6f);
    return p.Done(7, kEnergy, 1.2f);
}

eng::Sprite Ring() {
    Pen p(128, 56);
    // The inner circle runs the opposite way round, so the two contours cancel inside it and the
    // centre stays clear. The band is 0.12 units wide, about 6.7 px.
    p.FillShape({Circle({0, 0}, 0.9f), eng::shapes::Reverse(Circle({0, 0}, 0.78f))}, Paint::Solid(Color::white()));
    return p.Done(8, Color::white(), 1.0f);
}

eng::Sprite Spark() {
    Pen p(48, 22);
    p.Fill({{0, 0.9f}, {0.16f, 0}, {0, -0.9f}, {-0.16f, 0}}, Color::white());
    return p.Done(3, Color::white(), 1.0f);
}

eng::Sprite Glow() {
    Pen p(64, 32);
    // The gradient reaches zero alpha exactly at the circle's radius, so the disc has no visible
    // edge. Done gets a glow width of 0 and skips the glow pass.
    p.Fill(Circle({0, 0}, 0.95f), p.Radial({0, 0}, 0.95f, Color::white(), Color::white().WithAlpha(0)));
    return p.Done(0, Color::white());
}
}  // namespace

void RegisterItemSprites() {
    eng::SpriteBook::Register("node", Node);
    eng::SpriteBook::Register("star_exp", ExpStar);
    eng::SpriteBook::Register("icon_coin", Coin);
    eng::SpriteBook::Register("icon_gem", Gem);
    // The reward lines of the result panel name their icons so.
    eng::SpriteBook::Register("Ui_dailyreward_day2", Coin);
    eng::SpriteBook::Register("Ui_dailyreward_day5", Gem);
    eng::SpriteBook::Register("icon_energy", Energy);
    eng::SpriteBook::Register("fx_ring", Ring);
    eng::SpriteBook::Register("fx_spark", Spark);
    eng::SpriteBook::Register("fx_glow", Glow);
}

}  // namespace art
