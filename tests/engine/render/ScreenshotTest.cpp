#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "scenes/showcase/Showcase.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Rgb {
    int r, g, b;
};
Rgb PixelOf(SDL_Surface* s, int x, int y) {
    Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
    return {r, g, b};
}
}  // namespace

// The showcase drawn headless into a PNG: the file is a full frame with real
// content, and a sprite placed at a known world point is where the camera puts it.
TEST(Screenshot, ShowcaseRendersHeadlessToPng) {
    test::HeadlessWorld hw;
    Renderer renderer(hw.world(), RenderSettings{RenderMode::Software, 1280, 720});
    Ui ui(hw.world());
    ui.SetScreenSize({1280, 720});
    hw.BuildScene(scenes::kShowcaseScene, scenes::BuildShowcase);
    hw.Step(120);

    auto path = (hw.dataDir() / "showcase.png").string();
    ASSERT_TRUE(renderer.SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 1280);
    EXPECT_EQ(img->h, 720);

    // Not blank: many colours, and a fair share of bright pixels over the dark ground.
    std::set<int> colours;
    int bright = 0;
    for (int y = 0; y < img->h; y += 2)
        for (int x = 0; x < img->w; x += 2) {
            Rgb p = PixelOf(img, x, y);
            colours.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
            if (p.r + p.g + p.b > 300) ++bright;
        }
    EXPECT_GT(colours.size(), 400u);
    EXPECT_GT(bright, 1500);

    // The deep-space ground in the bottom-left corner.
    Rgb corner = PixelOf(img, 4, 715);
    EXPECT_LT(corner.r + corner.g + corner.b, 90);
    EXPECT_GE(corner.b, corner.r);

    // The node: white at its centre, cyan a little to the side, inside its rim.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    Vector2 at = cam->WorldToScreenPoint(scenes::kShowcaseNodePosition);
    EXPECT_NEAR(at.x, 640 + (-7.2f) * 72, 0.01f);
    EXPECT_NEAR(at.y, 360 + 0.9f * 72, 0.01f);
    Rgb centre = PixelOf(img, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(centre.r, 220);
    EXPECT_GT(centre.g, 220);
    EXPECT_GT(centre.b, 220);
    Rgb body = PixelOf(img, static_cast<int>(at.x) + 12, static_cast<int>(at.y));
    EXPECT_GT(body.g, body.r + 60) << body.r << "," << body.g << "," << body.b;
    EXPECT_GT(body.b, body.r + 60);
    SDL_FreeSurface(img);
}
