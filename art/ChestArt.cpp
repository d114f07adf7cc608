// The reward overlay's chests and item badges: four chests a player tells
// apart at a glance (the free chest, the crude quest box, the silver drone
// chest, the golden ship chest), the rays behind an opening chest, and the
// piece badge that marks a ship or drone picture as pieces of it.
#include <algorithm>
#include <cmath>

#include "art/ArtBook.h"
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {

struct ChestLook {
    Color body;    // the box's main colour
    Color rim;     // the outline
    Color band;    // straps and the lid's edge
    Color accent;  // the lock's jewel and the glow
    bool studs;    // rivets along the bands (the crude box)
};

Path Lid() {
    // A shallow arch over the box.
    Path p{{-1.0f, 0.12f}, {1.0f, 0.12f}};
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float x = 1.0f - 2.0f * t;
        p.push_back({x, 0.5f + 0.26f * std::sqrt(std::max(0.0f, 1 - x * x))});
    }
    return p;
}

eng::Sprite Chest(const ChestLook& c) {
    Pen p(330, 300, 130);
    const Path box = Box(-1.0f, -0.95f, 1.0f, 0.12f, 0.08f);
    const Path lid = Lid();
    p.Body({box, lid}, p.Linear({0, 0.8f}, Lighter(c.body, 0.25f), {0, -0.95f}, Darker(c.body, 0.35f)), c.rim, 3.0f);
    // The lid's darker front edge and the gap under it.
    p.Fill(Box(-1.0f, 0.04f, 1.0f, 0.2f, 0.03f), Darker(c.band, 0.2f));
    p.Stroke({{-0.98f, 0.12f}, {0.98f, 0.12f}}, 3, Darker(c.rim, 0.3f), false);
    // Two straps over box and lid.
    for (float x : {-0.62f, 0.62f}) {
        p.Fill(Box(x - 0.09f, -0.95f, x + 0.09f, 0.12f, 0.02f), c.band);
        p.Fill(Box(x - 0.09f, 0.12f, x + 0.09f, 0.5f + 0.26f * std::sqrt(1 - x * x) - 0.02f, 0.02f), c.band);
        if (c.studs)
            for (float y : {-0.75f, -0.35f, 0.3f}) p.Fill(Circle({x, y}, 0.04f), Lighter(c.band, 0.5f));
    }
    // The lock plate with its jewel.
    p.Body({Box(-0.2f, -0.32f, 0.2f, 0.2f, 0.06f)}, p.Linear({0, 0.2f}, Lighter(c.band, 0.4f), {0, -0.3f}, c.band),
           Darker(c.rim, 0.2f), 1.5f);
    p.Fill(eng::shapes::RegularPolygon({0, -0.04f}, 0.12f, 4), c.accent);
    p.Fill(Circle({-0.03f, 0.0f}, 0.03f), Color::white().WithAlpha(0.85f));
    // A sheen across the lid.
    p.Stroke({{-0.75f, 0.62f}, {-0.3f, 0.72f}}, 4, Color::white().WithAlpha(0.35f), false);
    return p.Done(10, c.accent, 0.9f);
}

// Soft rays around a bright middle, white to be tinted by the widget.
eng::Sprite Rays() {
    Pen p(360, 170);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f;
        const Vector2 tip = eng::Mathf::Rotate({0, 1.0f}, a);
        const Vector2 l = eng::Mathf::Rotate({-0.1f, 0.1f}, a), r = eng::Mathf::Rotate({0.1f, 0.1f}, a);
        p.Fill({l, tip, r}, p.Radial({0, 0}, 1.0f, Color::white().WithAlpha(0.55f), Color::white().WithAlpha(0)));
    }
    p.Fill(Circle({0, 0}, 0.55f), p.Radial({0, 0}, 0.55f, Color::white().WithAlpha(0.8f), Color::white().WithAlpha(0)));
    return p.Done(0, Color::white());
}

// A jigsaw piece: a square with one knob out and one notch in.
eng::Sprite PieceBadge() {
    Pen p(72, 30);
    const Path square = Box(-0.6f, -0.6f, 0.6f, 0.6f, 0.1f);
    p.Body({square, Circle({0.6f, 0}, 0.26f)}, p.Linear({0, 0.6f}, Color::white(), {0, -0.6f}, Color::Hex(0xC8D0EA)),
           Color::Hex(0x101634), 2.0f);
    p.Fill(Circle({0, 0.62f}, 0.24f), Color::Hex(0x101634));
    return p.Done(0, Color::white());
}

}  // namespace

std::string ChestSprite(int look) {
    static const char* names[] = {"chest_free", "chest_crude", "chest_silver", "chest_golden"};
    return look >= 0 && look < 4 ? names[look] : std::string();
}

const std::vector<std::string>& ChestSpriteNames() {
    static const std::vector<std::string> names = {"chest_free", "chest_crude", "chest_silver", "chest_golden",
                                                   "chest_rays", "piece_badge"};
    return names;
}

void RegisterChestSprites() {
    // The free chest: bright teal with a gold jewel, a gift a day.
    eng::SpriteBook::Register("chest_free", [] {
        return Chest({Color::Hex(0x27B5C9), Color::Hex(0x0B3A52), Color::Hex(0xE6F7FF), kCoin, false});
    });
    // The quest box: plain wood and iron.
    eng::SpriteBook::Register("chest_crude", [] {
        return Chest({Color::Hex(0x9A5F2E), Color::Hex(0x3A1E0C), Color::Hex(0x5A5F70), kEnergy, true});
    });
    // The silver chest (drone pieces): steel with a violet jewel.
    eng::SpriteBook::Register("chest_silver", [] {
        return Chest({Color::Hex(0xB9C4DE), Color::Hex(0x2E3756), Color::Hex(0x6E7BA6), kGem, false});
    });
    // The golden chest (ship pieces): gold with a fire jewel.
    eng::SpriteBook::Register("chest_golden", [] {
        return Chest({kCoin, kCoinRim, Color::Hex(0xFFF0B8), Of(Element::Fire), false});
    });
    eng::SpriteBook::Register("chest_rays", Rays);
    eng::SpriteBook::Register("piece_badge", PieceBadge);
}

}  // namespace art
