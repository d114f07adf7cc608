/*
 * Pins down how a camera turns world units into pixels, what it counts as visible, and which
 * camera is the main one. Each test builds a headless scene with MakeCamera, then asks the camera
 * for numbers or asks Camera::main() for its choice. The screen size is shared state that the
 * projection depends on, so tests with pixel or width figures hold a ScreenSize for as long as
 * they read the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
// Screen size is process-wide; every test puts it back.
struct ScreenSize {
    ScreenSize(int w, int h) { Screen::SetSize(w, h); }
    // Goes back to a fixed 1280 x 720, not to the size found on entry, so one guard inside another
    // would not restore the outer size.
    ~ScreenSize() { Screen::SetSize(1280, 720); }
};

// The camera comes back untagged; tests that need a preferred one set the tag themselves.
Camera* MakeCamera(float size, Vector2 at) {
    GameObject* g = NewObject("Camera");
    g->transform().localPosition = at;
    auto* c = g->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
}
}  // namespace

TEST(Camera, HalfWidthIsSizeTimesWidthOverHeight) {
    struct Case {
        int w, h;
        float size, halfWidth;
    } cases[] = {
        {1280, 720, 5.0f, 5.0f * 16 / 9}, {1920, 1080, 8.0f, 8.0f * 16 / 9},  // 16:9
        {1440, 720, 5.0f, 10.0f},         {2000, 1000, 3.5f, 7.0f},           // 2:1
    };
    test::HeadlessWorld hw;
    for (const Case& c : cases) {
        ScreenSize s(c.w, c.h);
        // The same world is rebuilt for each case. Neighbouring cases differ in size, so a main
        // camera left over from the case before would fail the half-height check.
        hw.BuildScene("cam", [&] { MakeCamera(c.size, {}); });
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        EXPECT_FLOAT_EQ(cam->HalfHeight(), c.size) << c.w << "x" << c.h;
        EXPECT_NEAR(cam->HalfWidth(), c.halfWidth, 1e-4f) << c.w << "x" << c.h;
    }
}

TEST(Camera, WorldToScreenAndBackRoundTrips) {
    test::HeadlessWorld hw;
    struct Case {
        int w, h;
        float size;
        Vector2 cam;
    } cases[] = {{1280, 720, 5, {0, 0}}, {1440, 720, 7.5f, {3, -2}}, {800, 600, 2, {-10.5f, 4.25f}}};
    // The last point lies outside all three views, so the round trip also demands that off-screen
    // points are not clamped.
    const Vector2 points[] = {{0, 0}, {1.5f, -2.25f}, {-8.8f, 4.9f}, {100, -50}};
    for (const Case& c : cases) {
        ScreenSize s(c.w, c.h);
        hw.BuildScene("cam", [&] { MakeCamera(c.size, c.cam); });
        Camera* cam = Camera::main();
        // The camera's centre is the screen's centre; its top-right corner the screen's.
        Vector2 mid = cam->WorldToScreenPoint(c.cam);
        EXPECT_NEAR(mid.x, c.w / 2.0f, 1e-3f);
        EXPECT_NEAR(mid.y, c.h / 2.0f, 1e-3f);
        // World y goes up and screen y goes down, so the top-right corner is row 0. For 1440 x
        // 720, size 7.5 and a camera at (3, -2), the corner (18, 5.5) lands on pixel (1440, 0).
        Vector2 corner = cam->WorldToScreenPoint(c.cam + Vector2{cam->HalfWidth(), cam->HalfHeight()});
        EXPECT_NEAR(corner.x, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(corner.y, 0.0f, 1e-2f);
        for (Vector2 p : points) {
            Vector2 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
        }
    }
}

TEST(Camera, MovingTheCameraMovesTheViewAndTheVisibilityTest) {
    ScreenSize s(1280, 720);
    test::HeadlessWorld hw;
    hw.BuildScene("cam", [] { MakeCamera(5, {}); });
    Camera* cam = Camera::main();
    const float edge = cam->HalfWidth();  // 8.888...
    // The second pair is half the box's size: the left side sits at edge + 0.01 here and at edge -
    // 0.01 for the touching box. The box above starts at 5.1, past the half height of 5.
    Bounds justOutside{{edge + 0.51f, 0}, {0.5f, 0.5f}};
    Bounds touching{{edge + 0.49f, 0}, {0.5f, 0.5f}};
    Bounds above{{0, 5.6f}, {0.5f, 0.5f}};
    EXPECT_FALSE(cam->IsVisible(justOutside));
    EXPECT_TRUE(cam->IsVisible(touching));
    EXPECT_FALSE(cam->IsVisible(above));
    // A shake is a moved camera: the same box comes into view.
    cam->transform().localPosition = {0.2f, 0.3f, 0};
    // No step runs after the move, so the view must follow the transform at once: its right edge
    // gains 0.2 and its top rises to 5.3.
    EXPECT_TRUE(cam->IsVisible(justOutside));
    EXPECT_TRUE(cam->IsVisible(above));
    Vector2 p = cam->WorldToScreenPoint({0.2f, 0.3f});
    EXPECT_NEAR(p.x, 640, 1e-3f);
    EXPECT_NEAR(p.y, 360, 1e-3f);
}

TEST(Camera, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    test::HeadlessWorld hw;
    Camera *first = nullptr, *tagged = nullptr;
    hw.BuildScene("cams", [&] {
        // Created before the tagged one, so creation order alone would give the wrong answer.
        first = MakeCamera(3, {});
        tagged = MakeCamera(4, {});
        tagged->gameObject()->tag = "MainCamera";
    });
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, MainFollowsCamerasComingAndGoing) {
    test::HeadlessWorld hw;
    Camera *spare = nullptr, *tagged = nullptr;
    hw.BuildScene("cams", [&] {
        spare = MakeCamera(3, {});
        tagged = MakeCamera(4, {});
        tagged->gameObject()->tag = "MainCamera";
    });
    Destroy(tagged->gameObject());
    EXPECT_EQ(Camera::main(), spare);  // at once, before the end of the frame
    spare->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    spare->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), spare);
    Camera* later = MakeCamera(5, {});
    // The tag is set after the component was added and after main() had already answered with the
    // spare, so an earlier answer must not stick.
    later->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), later);
    hw.Step();
    EXPECT_EQ(Camera::main(), later);
}
