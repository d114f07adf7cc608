// The five ships, one silhouette per element, and their bullets.
#include "art/ArtBook.h"
#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
using namespace Palette;

namespace {
// Right halves of the outlines, nose to tail; the left half is mirrored.
std::vector<Path> ShipParts(Element e) {
    // Mirrored outlines start and end at x = 0, so the two halves meet on the centre line; keep
    // both end points there when reshaping a hull. PaintShip draws markings at fixed coordinates
    // that match these points.
    switch (e) {
        case Element::Water:  // a manta: broad curved wings
            return {Mirror({{0, 1.0f}, {0.12f, 0.82f}, {0.2f, 0.5f}, {0.28f, 0.2f}, {0.55f, 0.02f}, {0.85f, -0.2f},
                            {0.98f, -0.42f}, {0.9f, -0.55f}, {0.6f, -0.45f}, {0.38f, -0.5f}, {0.26f, -0.72f},
                            {0.12f, -0.66f}, {0, -0.58f}})};
        case Element::Fire:  // a swept delta with flame notches
            return {Mirror({{0, 1.02f}, {0.1f, 0.8f}, {0.2f, 0.4f}, {0.42f, 0.05f}, {0.92f, -0.42f}, {0.95f, -0.62f},
                            {0.62f, -0.5f}, {0.5f, -0.74f}, {0.3f, -0.5f}, {0.16f, -0.8f}, {0, -0.62f}})};
        case Element::Thunder:  // zig-zag wings
            return {Mirror({{0, 1.0f}, {0.14f, 0.62f}, {0.22f, 0.38f}, {0.62f, 0.34f}, {0.42f, 0.1f}, {0.98f, -0.16f},
                            {0.98f, -0.34f}, {0.52f, -0.3f}, {0.64f, -0.76f}, {0.2f, -0.46f}, {0.14f, -0.7f},
                            {0, -0.6f}})};
        case Element::Poison:  // an organic hull with two pods
            // The pods reach x = 0.64 + 0.27 = 0.91 on each side. PaintShip puts its lenses on the
            // same centres, so move both together.
            return {Ellipse({0, 0.12f}, 0.3f, 0.86f),
                    Mirror({{0, 0.3f}, {0.58f, 0.02f}, {0.74f, -0.28f}, {0.58f, -0.5f}, {0, -0.32f}}),
                    Circle({0.64f, -0.26f}, 0.27f), Circle({-0.64f, -0.26f}, 0.27f)};
        case Element::Ice:  // crystal shards: forward spikes and a straight spar
            return {Mirror({{0, 1.05f}, {0.16f, 0.7f}, {0.2f, 0.36f}, {0.44f, 0.62f}, {0.5f, 0.3f}, {0.36f, 0.14f},
                            {0.92f, 0.12f}, {0.56f, -0.1f}, {0.82f, -0.52f}, {0.4f, -0.34f}, {0.28f, -0.74f},
                            {0.1f, -0.5f}, {0, -0.62f}})};
    }
    // Reached only for a value outside the five cases: the ship then has no hull outline, though
    // fins, flames and cockpit are still drawn.
    return {};
}

// Tail fins of the higher tiers, right side (the left is mirrored); tier 3
// adds a second, forward pair.
std::vector<Path> FinParts(int tier) {
    std::vector<Path> fins;
    // Tier 1 and below get no fins, tier 2 gets two paths, tier 3 and above get four.
    if (tier < 2) return fins;
    const Path aft{{0.2f, -0.42f}, {0.5f, -0.7f}, {0.56f, -1.02f}, {0.38f, -0.9f}, {0.16f, -0.66f}};
    fins.push_back(aft);
    fins.push_back(FlipX(aft));
    if (tier >= 3) {
        const Path fore{{0.18f, 0.22f}, {0.62f, 0.52f}, {0.74f, 0.42f}, {0.3f, 0.02f}};
        fins.push_back(fore);
        fins.push_back(FlipX(fore));
    }
    return fins;
}
}  // namespace

// Painted back to front: flames, fins and hull, element markings, rank stripes, cockpit. Later
// fills cover earlier ones, so the order of the blocks matters.
eng::Sprite PaintShip(Element e, int tier, int size) {
    // Both this scale and px follow size, so the drawing keeps its proportions: size 96 gives 31
    // and px 0.5.
    Pen p(size, 62.0f * size / 192.0f);
    const float px = size / 192.0f;  // stroke widths were drawn for 192 px
    const Color base = Of(e);
    const Color dark = Darker(DeepOf(e), 0.25f), light = Lighter(base, 0.1f);
    auto parts = ShipParts(e);
    // Inserting at the front puts the fins ahead of the hull parts in the list, in reverse order:
    // tier 3 yields fore left, fore right, aft left, aft right, then the hull.
    for (auto& fin : FinParts(tier)) parts.insert(parts.begin(), fin);
    // Engine flames under the hull.
    p.Fill(Ellipse({0.13f, -0.78f}, 0.07f, 0.16f), p.Radial({0.13f, -0.74f}, 0.18f, Lighter(base, 0.8f), base.WithAlpha(0)),
           eng::Blend::Add);
    // The left flame repeats the right one with x negated. Both reach up to y = -0.62, so Body has
    // to come after them to cover their upper ends.
    p.Fill(Ellipse({-0.13f, -0.78f}, 0.07f, 0.16f), p.Radial({-0.13f, -0.74f}, 0.18f, Lighter(base, 0.8f), base.WithAlpha(0)),
           eng::Blend::Add);
    p.Body(parts, p.Linear({0, 1}, light, {0, -0.8f}, dark), Lighter(base, 0.45f), 2.2f * px);

    // Element markings.
    const Color stripe = Lighter(base, 0.55f).WithAlpha(0.9f);
    // Coordinates here follow the outlines in ShipParts by hand; nothing links the two, so a
    // changed wing needs its marking changed too.
    switch (e) {
        case Element::Water:
            // Multiplying only x by s draws the right side first, then its mirror image.
            for (float s : {1.0f, -1.0f}) p.Stroke({{0.3f * s, 0.1f}, {0.62f * s, -0.12f}, {0.86f * s, -0.38f}}, 2.5f * px, stripe, false);
            break;
        case Element::Fire:
            for (float s : {1.0f, -1.0f})
                p.Fill({{0.28f * s, -0.05f}, {0.7f * s, -0.4f}, {0.52f * s, -0.38f}, {0.3f * s, -0.22f}}, Color::Hex(0xFFD29A, 0.85f));
            break;
        case Element::Thunder:
            for (float s : {1.0f, -1.0f})
                p.Stroke({{0.24f * s, 0.28f}, {0.5f * s, 0.24f}, {0.36f * s, 0.05f}, {0.8f * s, -0.22f}}, 2.5f * px, Color::Hex(0xFFF6C8), false);
            break;
        case Element::Poison:
            for (float s : {1.0f, -1.0f}) {
                // Radius 0.13 inside a pod of 0.27 leaves a wide ring of hull colour around the
                // lens.
                p.Fill(Circle({0.64f * s, -0.26f}, 0.13f), p.Radial({0.64f * s, -0.22f}, 0.14f, Color::Hex(0xEFFFD0), Color::Hex(0x6FBF2E)));
            }
            p.Stroke({{0, -0.3f}, {0, -0.7f}}, 3 * px, stripe, false);
            break;
        case Element::Ice:
            for (float s : {1.0f, -1.0f}) {
                // Each facet line ends just short of its spike: this one stops at (0.44, 0.55)
                // under the tip at (0.44, 0.62).
                p.Stroke({{0.14f * s, 0.2f}, {0.44f * s, 0.55f}}, 2 * px, Color::white().WithAlpha(0.8f), false);
                p.Stroke({{0.14f * s, 0.05f}, {0.84f * s, 0.1f}}, 2 * px, Color::white().WithAlpha(0.8f), false);
                p.Stroke({{0.14f * s, -0.2f}, {0.76f * s, -0.48f}}, 2 * px, Color::white().WithAlpha(0.6f), false);
            }
            break;
    }
    // Rank stripes down the spine: one for tier 2, three for tier 3.
    if (tier >= 2) {
        const Color gold = Color::Hex(0xFFE9A8, 0.95f);
        // The middle stripe is also wider on tier 3: 6 px against 4 at size 192, 3 against 2 at
        // size 96.
        p.Stroke({{0, 0.08f}, {0, -0.52f}}, (tier >= 3 ? 6 : 4) * px, gold, false);
        if (tier >= 3)
            for (float s : {1.0f, -1.0f}) p.Stroke({{0.1f * s, 0.6f}, {0.1f * s, -0.1f}}, 3 * px, gold, false);
    }
    // Cockpit glass.
    p.Fill(Ellipse({0, 0.36f}, 0.11f, 0.24f), Color::Hex(0x0A1030));
    // Smaller than the dark ellipse and set 0.02 higher, so the dark rim is thicker below. The
    // highlight is centred up and to the left.
    p.Fill(Ellipse({0, 0.38f}, 0.085f, 0.2f), p.Radial({-0.03f, 0.48f}, 0.26f, Color::white(), Lighter(base, 0.3f).WithAlpha(0.9f)));
    return p.Done(12 * px, base, tier >= 3 ? 1.7f : 1.3f);
}

// The core stays white whatever the element; the colour passed in reaches the sprite only through
// Done.
eng::Sprite PaintPlayerBullet(Color glow) {
    Pen p(64, 40);
    p.Fill(Box(-0.1f, -0.34f, 0.1f, 0.34f, 0.1f), Color::white());
    return p.Done(7, glow, 1.6f);
}

// Here the colour is in the shot itself: the gradient has the same 0.3 radius as the circle, so it
// goes from white at the centre to c at the edge.
eng::Sprite PaintEnemyBullet(Color c) {
    Pen p(64, 40);
    p.Fill(Circle({0, 0}, 0.3f), p.Radial({0, 0}, 0.3f, Color::white(), c));
    p.Stroke(Circle({0, 0}, 0.3f), 2, Lighter(c, 0.3f));
    return p.Done(8, c, 1.8f);
}

}  // namespace art
