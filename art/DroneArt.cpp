// The eight support drones: small round or diamond hulls in steel with an
// accent of their own and an emblem that tells them apart.
#include "art/ArtBook.h"
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {

// Accents in drone order: Medic, Warder, Crusher, Fixer, Defender, Phantom, FrontLine, Shadow.
constexpr Color kDroneAccent[8] = {Color::Hex(0x4CF0A0), Color::Hex(0xFFB627), Color::Hex(0xFF5A4E),
                                   Color::Hex(0x5EC8FF), Color::Hex(0x8FA8FF), Color::Hex(0xC77DFF),
                                   Color::Hex(0xFF8C3C), Color::Hex(0x9AA6D6)};
constexpr Color kSteel = Color::Hex(0x5A6488);

// Returns an outline in design units about the origin. Drone fills it as it stands and Icon
// enlarges it first. Id 0 yields just the upright bar, so both callers add the crossbar
// themselves. Id 7, like any unlisted value, gets the triangle.
Path Emblem(int id) {
    switch (id) {
        case 0: return Box(-0.09f, -0.3f, 0.09f, 0.3f, 0.03f);                        // a cross (with the bar below)
        case 1: return eng::shapes::RegularPolygon({0, 0}, 0.3f, 6);                 // a guard's hexagon
        case 2: return eng::shapes::StarShape({0, 0}, 0.34f, 0.14f, 4, 45);          // a burst
        case 3: return Box(-0.28f, -0.08f, 0.28f, 0.08f, 0.04f);                      // a bar
        case 4: return {{0, 0.32f}, {0.28f, 0.18f}, {0.22f, -0.16f}, {0, -0.32f}, {-0.22f, -0.16f}, {-0.28f, 0.18f}};
        case 5: return eng::shapes::StarShape({0, 0}, 0.32f, 0.16f, 5);
        case 6: return {{0, 0.34f}, {0.3f, -0.06f}, {0.14f, -0.06f}, {0, 0.14f}, {-0.14f, -0.06f}, {-0.3f, -0.06f}};
        default: return eng::shapes::RegularPolygon({0, 0}, 0.26f, 3);
    }
}

eng::Sprite Drone(int id, int tier) {
    Pen p(80, 36);
    const Color accent = kDroneAccent[id];
    const bool round = id % 2 == 0;
    Path hull = round ? Circle({0, 0}, 0.8f)
                      : Path{{0, 0.92f}, {0.78f, 0}, {0, -0.92f}, {-0.78f, 0}};
    p.Body({hull}, p.Linear({0, 0.9f}, Lighter(kSteel, 0.45f), {0, -0.9f}, Darker(kSteel, 0.4f)), Lighter(accent, 0.3f),
           2.0f);
    // Twin fins toward the nose, so the heading reads.
    p.Fill({{-0.5f, 0.2f}, {-0.2f, 0.62f}, {-0.14f, 0.2f}}, accent.WithAlpha(0.85f));
    p.Fill({{0.5f, 0.2f}, {0.2f, 0.62f}, {0.14f, 0.2f}}, accent.WithAlpha(0.85f));
    p.Fill(Circle({0, -0.05f}, 0.42f), Darker(kSteel, 0.55f));
    p.Fill(Emblem(id), accent);
    if (id == 0) p.Fill(Box(-0.3f, -0.09f, 0.3f, 0.09f, 0.03f), accent);
    // Tiers add up: tier 3 passes this test too and gets the ring as well as the pods.
    if (tier >= 2) p.Stroke(Circle({0, 0}, 0.98f), 2.5f, accent.WithAlpha(0.8f));
    if (tier >= 3) {
        // Wing pods and a stripe down the hull.
        p.Fill(Box(-1.08f, -0.36f, -0.86f, 0.2f, 0.1f), Lighter(accent, 0.35f));
        p.Fill(Box(0.86f, -0.36f, 1.08f, 0.2f, 0.1f), Lighter(accent, 0.35f));
        p.Fill(Box(-0.05f, -0.86f, 0.05f, -0.5f, 0.02f), Lighter(accent, 0.5f));
    }
    return p.Done(tier >= 3 ? 9.0f : 6.0f, accent, tier >= 3 ? 1.4f : 1.0f);
}

eng::Sprite Icon(int id) {
    Pen p(96, 44);
    const Color accent = kDroneAccent[id];
    p.Fill(Circle({0, 0}, 0.95f), Lighter(accent, 0.3f));
    p.Fill(Circle({0, 0}, 0.86f), p.Linear({0, 0.9f}, Darker(kSteel, 0.2f), {0, -0.9f}, Darker(kSteel, 0.7f)));
    Path e = Emblem(id);
    for (auto& v : e) v = v * 1.8f;
    p.Fill(e, accent);
    // The crossbar is not part of Emblem, so its size is already enlarged here: 0.3 * 1.8 = 0.54,
    // and 0.09 * 1.8 is about 0.16.
    if (id == 0) p.Fill(Box(-0.54f, -0.16f, 0.54f, 0.16f, 0.05f), accent);
    return p.Done(3, accent, 0.7f);
}

// These double as the icons' sprite names. The order must match kDroneAccent and the cases in
// Emblem.
constexpr const char* kDroneNames[8] = {"Medic", "Warder", "Crusher", "Fixer", "Defender", "Phantom", "FrontLine", "Shadow"};

}  // namespace

// Tiers collapse to three names: for id 3, tier 1 or less gives drone_3, tier 2 gives drone_3_t2,
// and tier 3 or more gives drone_3_t3.
std::string DroneSprite(int id, int tier) {
    std::string name = "drone_" + std::to_string(id);
    return tier >= 2 ? name + "_t" + std::to_string(tier >= 3 ? 3 : 2) : name;
}

// An id outside 0 to 7 gives an empty name instead of reading past the table.
std::string DroneIconSprite(int id) { return id >= 0 && id < 8 ? kDroneNames[id] : ""; }

void RegisterDroneSprites() {
    for (int id = 0; id < 8; ++id) {
        // Naming through DroneSprite keeps registration in step with lookup. The painters capture
        // id and tier by value, since the loop variables are gone once this function returns.
        for (int tier = 1; tier <= 3; ++tier)
            eng::SpriteBook::Register(DroneSprite(id, tier), [id, tier] { return Drone(id, tier); });
        eng::SpriteBook::Register(DroneIconSprite(id), [id] { return Icon(id); });
    }
}

}  // namespace art
