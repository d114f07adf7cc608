#include <gtest/gtest.h>

#include <algorithm>

#include "art/ArtBook.h"
#include "engine/render/SpriteBook.h"

// The backdrop pieces are translucent by design (the map spans its whole
// image): each chapter's must paint something and stay dim enough that
// ships and bullets read above it.
TEST(BackgroundSprites, EveryChapterPaintsDimPieces) {
    art::RegisterArtBook();
    const std::pair<const char*, int> kinds[] = {{"map", 1}, {"cloud", 2}, {"planet", 2}, {"rock", 3}};
    for (int c = 0; c < 4; ++c)
        for (auto [kind, variants] : kinds)
            for (int v = 0; v < variants; ++v) {
                const std::string name = art::BackgroundSprite(kind, c, v);
                const eng::Sprite* s = eng::SpriteBook::Find(name);
                ASSERT_TRUE(s) << name;
                ASSERT_FALSE(s->image.empty()) << name;
                float maxAlpha = 0, sumAlpha = 0;
                for (int y = 0; y < s->image.height; ++y)
                    for (int x = 0; x < s->image.width; ++x) {
                        float a = s->image.At(x, y).a;
                        maxAlpha = std::max(maxAlpha, a);
                        sumAlpha += a;
                    }
                EXPECT_GT(maxAlpha, 0.1f) << name;
                if (std::string(kind) == "map" || std::string(kind) == "cloud") {
                    EXPECT_LT(sumAlpha / (s->image.width * s->image.height), 0.35f) << name;
                }
            }
}
