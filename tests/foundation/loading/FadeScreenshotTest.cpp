/*
 * Draws a scene change with the software renderer and checks real pixels before, during and after
 * it. The renderer hands its UI pass to Ui, and both use a 640 by 360 screen, which is what the
 * sample points refer to. Each Shot saves a PNG in the test's data folder, loads it again and
 * offers its pixels through At().
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "art/ArtBook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "foundation/loading/Loading.h"
#include "scenes/Scenes.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Rgb {
    int r, g, b;
};

// Takes a PNG screenshot and reads back a few pixels of it.
struct Shot {
    // Stays null when saving, loading or converting fails. At() does not check it, so a test must
    // do so first. The destructor frees it.
    SDL_Surface* img = nullptr;
    Shot(Renderer& r, const std::string& path) {
        if (!r.SaveScreenshot(path)) return;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        // One fixed 32-bit format lets At() read each pixel as a Uint32, whatever format the PNG
        // was loaded in.
        img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Shot() {
        if (img) SDL_FreeSurface(img);
    }
    Rgb At(int x, int y) const {
        // The pitch is the row length in bytes and may include padding. Divided by 4 it gives
        // pixels: 2560 bytes are 640 pixels.
        Uint32 px = static_cast<const Uint32*>(img->pixels)[y * (img->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(px, img->format, &r, &g, &b, &a);
        return {r, g, b};
    }
};

// A scene whose whole screen is one bright colour, under the fader.
void BrightScene(Color c) {
    GameObject* ui = NewUiRoot("SceneUI", 0);
    NewObject("Ground", ui)->AddComponent<UiFrame>(Vector2{1920, 1080}, c, Color::clear(), 0);
}

bool IsCover(Rgb p) {  // the fader's dark navy sides
    // Neither scene colour can pass: white has red 255, and the green scene has red 60 and green
    // 255.
    return p.r < 40 && p.g < 45 && p.b > 35 && p.b < 80;
}
}  // namespace

TEST(FadeScreenshot, TheCoverShowsWhileTheSceneChanges) {
    test::HeadlessWorld hw;
    art::RegisterSprites();
    Renderer renderer(hw.world(), RenderSettings{RenderMode::Software, 640, 360});
    Ui ui(hw.world());
    ui.SetScreenSize({640, 360});
    renderer.SetUiPass([&ui](UiCanvas& c) { ui.Draw(c); });
    hw.world().RegisterScene("b", [] { BrightScene(Color::Hex(0x3CFF8F)); });
    Loading* fader = nullptr;
    hw.BuildScene("a", [&] {
        BrightScene(Color::white());
        fader = scenes::BuildLoading()->GetComponent<Loading>();
    });
    hw.Step(2);
    const std::string dir = hw.dataDir().string();
    {
        Shot before(renderer, dir + "/before.png");
        ASSERT_NE(before.img, nullptr);
        Rgb p = before.At(160, 180);
        EXPECT_GT(p.r + p.g + p.b, 700);  // the white scene
    }

    fader->LoadScene("b");
    ASSERT_TRUE(hw.StepUntil([] { return SceneManager::ActiveSceneName() == "b"; }, 180));
    // 20 frames are a third of a second, well inside the second for which the cover holds after
    // the switch.
    hw.Step(20);  // the new scene is there, still under the cover
    {
        Shot covered(renderer, dir + "/covered.png");
        ASSERT_NE(covered.img, nullptr);
        // The points lie in both halves and near two opposite corners, so a side that is missing
        // or has already moved is noticed.
        for (Rgb p : {covered.At(160, 180), covered.At(480, 180), covered.At(40, 40), covered.At(600, 320)})
            EXPECT_TRUE(IsCover(p)) << p.r << "," << p.g << "," << p.b;
    }

    hw.Step(150);  // the fade-out is over
    {
        Shot after(renderer, dir + "/after.png");
        ASSERT_NE(after.img, nullptr);
        Rgb p = after.At(160, 180);
        // The scene colour is 60, 255, 143. The cover would fail the green check, the white scene
        // the red one.
        EXPECT_GT(p.g, 200);
        EXPECT_LT(p.r, 120);  // the green scene
    }
}
