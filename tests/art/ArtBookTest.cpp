/*
 * Registers the painted sprites and inspects their pixels: clear corners, filled centres, distinct
 * outlines, element colours and nine-slice borders. Outline tests turn each sprite into a mask
 * with Mask and compare the masks in pairs by the share of pixels they have in common. The limits
 * are tolerances on painted images, so a change to the artwork can fail a test without any change
 * in logic.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/ArtBook.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteBook.h"

using namespace eng;

namespace {
struct ArtBook : ::testing::Test {
    void SetUp() override { art::RegisterArtBook(); }
};

// An unknown name fails the test but does not stop it. The static empty sprite keeps the returned
// reference valid for the caller.
const Sprite& Get(const std::string& name) {
    const Sprite* s = SpriteBook::Find(name);
    EXPECT_NE(s, nullptr) << name;
    static Sprite empty;
    return s ? *s : empty;
}

// The opaque pixels in a 256 x 256 frame centred on the sprite's pivot
// (trimmed images differ in size).
std::vector<bool> Mask(const Sprite& s) {
    const int n = 256;
    std::vector<bool> m(static_cast<size_t>(n) * n);
    const Image& img = s.image;
    // Moves the pivot to the frame's centre at 128, 128. An image 100 wide with its pivot at 0.5
    // starts at x = 128 - 50 = 78.
    int ox = n / 2 - static_cast<int>(std::lround(s.pivot.x * img.width));
    int oy = n / 2 - static_cast<int>(std::lround(s.pivot.y * img.height));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            int fx = x + ox, fy = y + oy;
            // Pixels falling outside the frame are dropped. The 0.6 threshold keeps faint glow
            // from counting as outline.
            if (fx >= 0 && fy >= 0 && fx < n && fy < n) m[static_cast<size_t>(fy) * n + fx] = img.At(x, y).a > 0.6f;
        }
    return m;
}
}  // namespace

TEST_F(ArtBook, EverySpritePaintsWithinItsImage) {
    for (const std::string& name : art::SpriteNames()) {
        const Sprite& s = Get(name);
        ASSERT_FALSE(s.image.empty()) << name;
        if (name == "white") continue;  // a plain square, edge to edge
        // Nothing (glow included) is cut off at the image's edge: its corners stay clear.
        const Image& img = s.image;
        for (auto [x, y] : {std::pair{0, 0}, {img.width - 1, 0}, {0, img.height - 1}, {img.width - 1, img.height - 1}}) {
            EXPECT_LT(img.At(x, y).a, 0.05f) << name << " corner " << x << "," << y;
        }
        Color mid = img.At(img.width / 2, img.height / 2);
        // Hollow in the middle by design: rings, the pause bars, the table cells,
        // the joystick's base and the core bubble.
        if (name != "fx_ring" && name != "enemy_ring" && name != "icon_pause" && name != "icon_pulse_table" &&
            name != "joy_base" && name != "fx_core") {
            EXPECT_GT(mid.a, 0.4f) << name << " centre";
        }
    }
}

TEST_F(ArtBook, ShipsDifferInOutlineNotOnlyInColour) {
    std::vector<std::vector<bool>> masks;
    for (int e = 0; e < 5; ++e) masks.push_back(Mask(Get(art::ShipSprite(static_cast<art::Element>(e)))));
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            ASSERT_EQ(masks[a].size(), masks[b].size());
            int both = 0, either = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            // Shared pixels divided by pixels in either mask: 8000 of 10000 gives 0.8 and passes,
            // 9000 of 10000 gives 0.9 and fails. Identical outlines give 1.
            EXPECT_LT(static_cast<float>(both) / either, 0.85f) << "ships " << a << " and " << b;
        }
}

TEST_F(ArtBook, EachShipIsMostlyItsElementsColour) {
    for (int e = 0; e < 5; ++e) {
        const Image& img = Get(art::ShipSprite(static_cast<art::Element>(e))).image;
        float r = 0, g = 0, b = 0, n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                Color c = img.At(x, y);
                // Faint edge and glow pixels would pull the mean away from the hull's colour.
                if (c.a < 0.6f) continue;
                r += c.r, g += c.g, b += c.b, n += 1;
            }
        // Guards the divisions below against a sprite with no solid pixel.
        ASSERT_GT(n, 0);
        Color mean(r / n, g / n, b / n);
        int nearest = -1;
        float best = 1e9f;
        for (int k = 0; k < 5; ++k) {
            Color p = art::Palette::kElement[k];
            // Compare hue-ish: colours normalised by brightness.
            float sm = mean.r + mean.g + mean.b, sp = p.r + p.g + p.b;
            // Each channel is taken as a share of the sum, so a darker shade of one hue matches
            // it: (0.2, 0.4, 0.6) and (0.1, 0.2, 0.3) have the same shares and distance 0.
            float d = std::pow(mean.r / sm - p.r / sp, 2.f) + std::pow(mean.g / sm - p.g / sp, 2.f) +
                      std::pow(mean.b / sm - p.b / sp, 2.f);
            if (d < best) best = d, nearest = k;
        }
        // The ship's own element must be the nearest of the five palette colours; no absolute
        // closeness is demanded.
        EXPECT_EQ(nearest, e) << art::ShipSprite(static_cast<art::Element>(e));
    }
}

TEST_F(ArtBook, PanelsAndButtonsAreNineSliced) {
    for (const char* name : {"panel", "button", "button_green", "bar_back", "bar_fill"}) {
        const Sprite& s = Get(name);
        EXPECT_TRUE(s.sliced()) << name;
        // Opposite borders must leave at least one pixel between them, or no middle would remain
        // to stretch.
        EXPECT_LT(s.border[0] + s.border[2], s.image.width) << name;
        EXPECT_LT(s.border[1] + s.border[3], s.image.height) << name;
    }
    // The panel is the dark translucent blue of the palette inside its rim.
    const Sprite& p = Get("panel");
    Color inside = p.image.At(p.image.width / 2, p.image.height / 2);
    EXPECT_NEAR(inside.a, 0.87f, 0.06f);
    EXPECT_LT(inside.r + inside.g, inside.b * 2.5f);
}


// A player learns the kinds by their outline: no two enemy kinds (nor two
// bosses) share most of their silhouette.
TEST_F(ArtBook, EnemyKindsDifferInOutline) {
    std::vector<std::string> kinds = {"enemy_dart", "enemy_saucer", "enemy_mine", "enemy_wasp", "enemy_ring",
                                      "enemy_turret"};
    std::vector<std::string> bosses;
    // Names starting with boss_ go to the bosses and the others join the six listed above. The two
    // groups are compared only within themselves, so a boss may resemble a common enemy.
    for (const std::string& n : art::EnemyKindSpriteNames())
        (n.rfind("boss_", 0) == 0 ? bosses : kinds).push_back(n);
    for (const auto* group : {&kinds, &bosses}) {
        std::vector<std::vector<bool>> masks;
        for (const auto& n : *group) masks.push_back(Mask(Get(n)));
        // Starting b after a compares each pair once and never a mask with itself.
        for (size_t a = 0; a < masks.size(); ++a)
            for (size_t b = a + 1; b < masks.size(); ++b) {
                int both = 0, either = 0;
                for (size_t i = 0; i < masks[a].size(); ++i) {
                    both += masks[a][i] && masks[b][i];
                    either += masks[a][i] || masks[b][i];
                }
                EXPECT_LT(static_cast<float>(both) / either, 0.85f) << (*group)[a] << " and " << (*group)[b];
            }
    }
}
