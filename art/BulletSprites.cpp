// Player bullets: white cores shaped by kind, glowing in the ship's element.
#include "art/BulletArt.h"
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {

// The enum value is the index, so the names must stay in the order of BulletShape. Raising
// kBulletShapeCount without adding a name leaves a null pointer here, which PlayerBulletSprite
// would then append to a string.
const char* ShapeName(BulletShape s) {
    static const char* names[kBulletShapeCount] = {"bolt", "orb", "shard", "seeker", "mine", "beam", "spark"};
    return names[static_cast<int>(s)];
}
// The order must match Element's values 0 to 4, since the loops below cast plain integers to that
// type.
const char* ElementName(Element e) {
    static const char* names[5] = {"water", "fire", "thunder", "poison", "ice"};
    return names[static_cast<int>(e)];
}

// Each case sizes its own canvas and paints back to front, with the glow colour as the only input
// that differs between elements.
eng::Sprite PaintBullet(BulletShape shape, Color glow) {
    const Color core = Color::white();
    switch (shape) {
        case BulletShape::Bolt: {
            Pen p(64, 40);
            p.Fill(Box(-0.1f, -0.34f, 0.1f, 0.34f, 0.1f), core);
            return p.Done(7, glow, 1.6f);
        }
        case BulletShape::Orb: {
            Pen p(72, 40);
            p.Fill(Circle({0, 0}, 0.3f), p.Radial({0, 0.05f}, 0.3f, core, Lighter(glow, 0.55f)));
            // The ring's radius of 0.38 leaves a gap around the 0.3 disc, which sets the orb apart
            // from a plain dot.
            p.Stroke(Circle({0, 0}, 0.38f), 2.5f, core.WithAlpha(0.85f));
            return p.Done(8, glow, 1.8f);
        }
        case BulletShape::Shard: {
            Pen p(64, 40);
            p.Fill({{0, 0.42f}, {0.17f, 0}, {0, -0.3f}, {-0.17f, 0}}, core);
            p.Stroke({{0, 0.42f}, {0.17f, 0}, {0, -0.3f}, {-0.17f, 0}}, 2, Lighter(glow, 0.5f));
            return p.Done(7, glow, 1.6f);
        }
        case BulletShape::Seeker: {
            Pen p(64, 40);
            Path arrow{{0, 0.42f}, {0.24f, -0.22f}, {0, -0.08f}, {-0.24f, -0.22f}};
            p.Fill(arrow, core);
            p.Stroke(arrow, 2, Lighter(glow, 0.5f));
            return p.Done(7, glow, 1.7f);
        }
        case BulletShape::Mine: {
            Pen p(96, 40);
            p.Fill(eng::shapes::StarShape({0, 0}, 0.62f, 0.36f, 8), Lighter(glow, 0.3f));
            p.Fill(Circle({0, 0}, 0.4f), p.Radial({0, 0}, 0.4f, core, glow));
            p.Stroke(Circle({0, 0}, 0.2f), 3, Darker(glow, 0.4f));
            return p.Done(8, glow, 1.3f);
        }
        case BulletShape::Beam: {
            // At 40 pixels per unit the canvas is 1.2 by 5 units. The beam is 4.4 long, which
            // leaves 12 pixels free at each end.
            Pen p(48, 200, 40);
            // The wide tinted box must come first, or it would cover the narrow white core.
            p.Fill(Box(-0.22f, -2.2f, 0.22f, 2.2f, 0.2f), Lighter(glow, 0.35f).WithAlpha(0.8f));
            p.Fill(Box(-0.09f, -2.2f, 0.09f, 2.2f, 0.09f), core);
            return p.Done(9, glow, 2.0f);
        }
        case BulletShape::Spark: {
            Pen p(40, 40);
            p.Fill(Circle({0, 0}, 0.16f), core);
            return p.Done(6, glow, 1.8f);
        }
    }
    // Reached only by a value outside the enum, which yields a default sprite.
    return {};
}

}  // namespace

std::string PlayerBulletSprite(BulletShape shape, Element e) {
    return std::string("pbullet_") + ShapeName(shape) + "_" + ElementName(e);
}

// Registers 7 shapes times 5 elements, 35 sprites. Shape and element are captured by value, and
// the colour is looked up when the painter runs.
void RegisterBulletSprites() {
    for (int s = 0; s < kBulletShapeCount; ++s)
        for (int i = 0; i < 5; ++i) {
            auto shape = static_cast<BulletShape>(s);
            auto e = static_cast<Element>(i);
            eng::SpriteBook::Register(PlayerBulletSprite(shape, e), [shape, e] { return PaintBullet(shape, Palette::Of(e)); });
        }
}

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. A name's index is shape * 5 + element: Orb with element 1 is at 6.
const std::vector<std::string>& BulletSpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int s = 0; s < kBulletShapeCount; ++s)
            for (int i = 0; i < 5; ++i) n.push_back(PlayerBulletSprite(static_cast<BulletShape>(s), static_cast<Element>(i)));
        return n;
    }();
    return names;
}

}  // namespace art
