#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBook.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/core/Log.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
// A 20 x 20 test sprite (0.2 world units): the left half red, the right half blue.
void RegisterTestSprites() {
    SpriteBook::Register("test_halves", [] {
        Canvas c(20, 20);
        c.Fill(Path{{0, 0}, {10, 0}, {10, 20}, {0, 20}}, Paint::Solid(Color(1, 0, 0)));
        c.Fill(Path{{10, 0}, {20, 0}, {20, 20}, {10, 20}}, Paint::Solid(Color(0, 0, 1)));
        Sprite s;
        s.image = c.ToImage();
        return s;
    });
    SpriteBook::Register("test_white", [] {
        Canvas c(20, 20);
        c.Fill(Path{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, Paint::Solid(Color::white()));
        Sprite s;
        s.image = c.ToImage();
        return s;
    });
}

struct RenderFixture : ::testing::Test {
    test::HeadlessWorld hw;
    std::unique_ptr<Renderer> renderer;
    Camera* cam = nullptr;

    void SetUp() override {
        RegisterTestSprites();
        renderer = std::make_unique<Renderer>(hw.world(), RenderSettings{RenderMode::Software, 1280, 720});
        ASSERT_EQ(renderer->mode(), RenderMode::Software);
    }
    void TearDown() override { renderer.reset(); }

    void Scene(const std::function<void()>& build) {
        hw.BuildScene("r", [&] {
            GameObject* c = NewObject("Camera");
            cam = c->AddComponent<Camera>();
            cam->orthographicSize = 5;
            cam->backgroundColor = Color::black();
            build();
        });
    }
    SpriteRenderer* Sprite(const std::string& name, Vector2 at, const std::string& layer = "Default", int order = 0) {
        GameObject* g = NewObject(name);
        g->transform().localPosition = at;
        auto* s = g->AddComponent<SpriteRenderer>(name);
        s->sortingLayerName = layer;
        s->sortingOrder = order;
        return s;
    }
    Image Frame() {
        renderer->DrawFrame();
        Image img;
        EXPECT_TRUE(renderer->ReadPixels(img));
        return img;
    }
};

void ExpectColor(const Image& img, Vector2 p, Color want, const char* what) {
    Color got = img.At(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_NEAR(got.r, want.r, 0.08f) << what << " at " << p.x << "," << p.y;
    EXPECT_NEAR(got.g, want.g, 0.08f) << what << " at " << p.x << "," << p.y;
    EXPECT_NEAR(got.b, want.b, 0.08f) << what << " at " << p.x << "," << p.y;
}
}  // namespace

TEST_F(RenderFixture, SpriteAtAWorldPointLandsOnItsScreenPixel) {
    Scene([&] { Sprite("test_halves", {2, 1}); });
    // Size 5 on 720 rows: 72 pixels per unit; (2, 1) is 144 right of and 72 above the centre.
    Image img = Frame();
    ExpectColor(img, {784 - 4, 288}, Color(1, 0, 0), "left half");
    ExpectColor(img, {784 + 4, 288}, Color(0, 0, 1), "right half");
    ExpectColor(img, {784 + 12, 288}, Color::black(), "past the sprite (0.1 units = 7.2 px)");
    ExpectColor(img, {640, 360}, Color::black(), "screen centre");

    // Moving the camera (a shake) moves the sprite the other way on screen.
    cam->transform().localPosition = {1, 0, 0};
    img = Frame();
    ExpectColor(img, {784 - 72 - 4, 288}, Color(1, 0, 0), "after the camera moved");
}

TEST_F(RenderFixture, FlipRotationTintAndScale) {
    SpriteRenderer *flipped = nullptr, *turned = nullptr, *tinted = nullptr, *big = nullptr;
    Scene([&] {
        flipped = Sprite("test_halves", {-4, 0});
        flipped->flipX = true;
        turned = Sprite("test_halves", {0, 0});
        turned->transform().localRotation = 90;  // counter-clockwise: the left half goes to the bottom
        tinted = Sprite("test_white", {4, 0});
        tinted->color = Color(0, 1, 0, 1);
        big = Sprite("test_white", {0, -3});
        big->transform().localScale = {5, 1, 1};
    });
    Image img = Frame();
    Vector2 f = cam->WorldToScreenPoint({-4, 0});
    ExpectColor(img, f + Vector2{-4, 0}, Color(0, 0, 1), "flipped left");
    ExpectColor(img, f + Vector2{4, 0}, Color(1, 0, 0), "flipped right");
    Vector2 t = cam->WorldToScreenPoint({0, 0});
    ExpectColor(img, t + Vector2{0, 4}, Color(1, 0, 0), "turned: bottom");
    ExpectColor(img, t + Vector2{0, -4}, Color(0, 0, 1), "turned: top");
    ExpectColor(img, cam->WorldToScreenPoint({4, 0}), Color(0, 1, 0), "tinted");
    Vector2 b = cam->WorldToScreenPoint({0, -3});
    ExpectColor(img, b + Vector2{30, 0}, Color::white(), "scaled 5x: 36 px each side");
    ExpectColor(img, b + Vector2{40, 0}, Color::black(), "beyond the scaled sprite");
}

TEST_F(RenderFixture, SortingLayersThenOrderThenCreation) {
    struct Case {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        bool firstOnTop;
    } cases[] = {
        {"Top", 0, "Default", 0, true},      // a later layer wins whatever the creation order
        {"Default", 5, "Default", 2, true},  // same layer: the higher order
        {"Default", 0, "Default", 0, false}, // a tie: the later one
        {"Background", 99, "Default", -99, false},
        {"RewardUI", 0, "Top", 10, true},
    };
    for (const Case& c : cases) {
        SpriteRenderer *a = nullptr, *b = nullptr;
        Scene([&] {
            a = Sprite("test_white", {0, 0}, c.firstLayer, c.firstOrder);
            a->color = Color(1, 0, 0);
            b = Sprite("test_white", {0, 0}, c.secondLayer, c.secondOrder);
            b->color = Color(0, 0, 1);
        });
        Image img = Frame();
        ExpectColor(img, {640, 360}, c.firstOnTop ? Color(1, 0, 0) : Color(0, 0, 1), c.firstLayer);
    }
}

TEST_F(RenderFixture, InactiveDisabledAndTransparentSpritesDrawNothing) {
    SpriteRenderer *off = nullptr, *disabled = nullptr, *clear = nullptr;
    Scene([&] {
        off = Sprite("test_white", {-2, 0});
        off->gameObject()->SetActive(false);
        disabled = Sprite("test_white", {0, 0});
        disabled->SetEnabled(false);
        clear = Sprite("test_white", {2, 0});
        clear->SetAlpha(0);
    });
    Image img = Frame();
    for (Vector2 w : {Vector2{-2, 0}, Vector2{0, 0}, Vector2{2, 0}})
        ExpectColor(img, cam->WorldToScreenPoint(w), Color::black(), "hidden sprite");
    EXPECT_EQ(renderer->stats().drawCalls, 0);
}

TEST_F(RenderFixture, SpriteBoundsFollowScaleAndRotation) {
    SpriteRenderer* s = nullptr;
    Scene([&] { s = Sprite("test_white", {1, 2}); });
    s->transform().localScale = {3, 1, 1};
    Bounds b = s->bounds();
    EXPECT_NEAR(b.extents.x, 0.3f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 0.1f, 1e-4f);
    s->transform().localRotation = 90;
    b = s->bounds();
    EXPECT_NEAR(b.extents.x, 0.1f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 0.3f, 1e-4f);
    EXPECT_TRUE(s->isVisible());
    s->transform().localPosition = {20, 2, 0};
    EXPECT_FALSE(s->isVisible());
}

TEST(Renderer, NullModeDrawsNothingAndRefusesScreenshots) {
    test::HeadlessWorld hw;
    Renderer r(hw.world(), RenderSettings{RenderMode::Null, 1280, 720});
    LogCapture log;
    EXPECT_FALSE(r.SaveScreenshot((hw.dataDir() / "x.png").string()));
    EXPECT_TRUE(log.Contains("no renderer"));
    EXPECT_FALSE(std::filesystem::exists(hw.dataDir() / "x.png"));
    hw.Step(2);  // frames run without drawing
}

TEST(SpriteBook, UnknownNameIsLoggedOnceAndDrawsNothing) {
    LogCapture log;
    EXPECT_EQ(SpriteBook::Find("no_such_sprite_here"), nullptr);
    EXPECT_EQ(SpriteBook::Find("no_such_sprite_here"), nullptr);
    EXPECT_EQ(log.Count("no_such_sprite_here"), 1);
}

// ---------------------------------------------------------------- effects

TEST(ParticleSystem, BurstsRateLifetimeAndClear) {
    test::HeadlessWorld hw;
    ParticleSystem* ps = nullptr;
    hw.BuildScene("p", [&] {
        ps = NewObject("fx")->AddComponent<ParticleSystem>();
        ps->rateOverTime = 30;
        ps->bursts = {{0, 12}};
        ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
    });
    ps->Simulate(0.001f);
    EXPECT_EQ(ps->particleCount(), 12);  // the burst at the cycle's start
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->bursts.clear();
    // A steady rate: 30 a second, each living half a second, so about 15 alive.
    for (int i = 0; i < 120; ++i) ps->Simulate(1.0f / 60);
    EXPECT_NEAR(ps->particleCount(), 15, 2);
    ps->Stop();
    for (int i = 0; i < 40; ++i) ps->Simulate(1.0f / 60);
    EXPECT_EQ(ps->particleCount(), 0);  // stopped: the live ones ran out
    ps->maxParticles = 5;
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 5);
}

// Records where dots are drawn.
struct DotRecorder : RenderContext {
    CameraView camera;
    std::vector<Vector2> dots;
    const CameraView& view() const override { return camera; }
    void DrawSprite(const Sprite&, Vector2, float, Vector2, Color, bool, bool, BlendMode) override {}
    void DrawStrip(const std::vector<StripPoint>&, BlendMode, bool) override {}
    void DrawDot(Vector2 p, float, Color, BlendMode) override { dots.push_back(p); }
    void FillView(Color, Color) override {}
    void DrawBackdrop(const Sprite&) override {}
};

// An emitter that sends each particle straight up at 2 a second, drawn
// whole all its life, emitting only when told.
static ParticleSystem* UpEmitter(test::HeadlessWorld& hw, float lifetime) {
    ParticleSystem* ps = nullptr;
    hw.BuildScene("p", [&] {
        ps = NewObject("fx")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->shapeAngle = 0;
        ps->startSpeedMin = ps->startSpeedMax = 2.0f;
        ps->startLifetimeMin = ps->startLifetimeMax = lifetime;
        ps->colorOverLifetimeEnd = Color::white();
        ps->sizeOverLifetimeEnd = 1.0f;
    });
    return ps;
}

TEST(ParticleSystem, TheDeadLeaveAndTheLivingKeepTheirOwnMotion) {
    test::HeadlessWorld hw;
    ParticleSystem* ps = UpEmitter(hw, 0.5f);
    ps->gravity = 4.0f;
    ps->drag = 0.5f;
    ps->Emit(1);
    for (int i = 0; i < 18; ++i) ps->Simulate(1.0f / 60);  // the first is 0.3 s old
    ps->Emit(1);
    for (int i = 0; i < 18; ++i) ps->Simulate(1.0f / 60);  // the first dies at 0.5 s
    ASSERT_EQ(ps->particleCount(), 1);
    DotRecorder r;
    ps->Draw(r);
    ASSERT_EQ(r.dots.size(), 1u);
    // The younger one, 0.3 s out: up at 2 a second, slowed by drag, pulled down by gravity.
    float v = 2.0f, y = 0.0f;
    for (int i = 0; i < 18; ++i) {
        v = (v - 4.0f / 60) * (1.0f - 0.5f / 60);
        y += v / 60;
    }
    EXPECT_NEAR(r.dots[0].x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(r.dots[0].y, y);
}

TEST(ParticleSystem, OnceCycleStopsAfterItsParticlesDie) {
    test::HeadlessWorld hw;
    ParticleSystem* ps = nullptr;
    hw.BuildScene("p", [&] {
        ps = NewObject("fx")->AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.2f;
        ps->rateOverTime = 0;
        ps->bursts = {{0, 8}};
        ps->startLifetimeMin = ps->startLifetimeMax = 0.3f;
    });
    hw.Step(1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 8);
    hw.StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // Spent, the world stops calling it; a play or an emit brings it back.
    EXPECT_TRUE(ps->idle());
    ps->Play();
    hw.Step(1);
    EXPECT_EQ(ps->particleCount(), 8);
    hw.StepSeconds(0.5);
    EXPECT_TRUE(ps->idle());
    ps->Emit(3);
    EXPECT_FALSE(ps->idle());
    hw.StepSeconds(0.5);  // the emitted ones age and die in the world's steps
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->idle());
}

// A once cycle of bursts alone ends with the last spark of its last burst, not
// at the cycle's end; a steady rate or a loop keeps it playing.
TEST(ParticleSystem, ABurstAloneEndsWithItsLastSpark) {
    struct Case {
        const char* what;
        float rate;
        bool loop;
        std::vector<ParticleBurst> bursts;
        bool playingAtHalf;  // 0.5 s in, its sparks (0.3 s each) of the first burst dead
    } cases[] = {
        {"one burst", 0, false, {{0, 8}}, false},
        {"a later burst still to come", 0, false, {{0, 8}, {0.6f, 4}}, true},
        {"a steady rate", 5, false, {{0, 8}}, true},
        {"a loop", 0, true, {{0, 8}}, true},
    };
    for (const Case& c : cases) {
        test::HeadlessWorld hw;
        ParticleSystem* ps = nullptr;
        hw.BuildScene("p", [&] {
            ps = NewObject("fx")->AddComponent<ParticleSystem>();
            ps->loop = c.loop;
            ps->rateOverTime = c.rate;
            ps->bursts = c.bursts;
            ps->startLifetimeMin = ps->startLifetimeMax = 0.3f;
        });
        hw.StepSeconds(0.5);
        EXPECT_EQ(ps->isPlaying(), c.playingAtHalf) << c.what;
        EXPECT_EQ(ps->idle(), !c.playingAtHalf) << c.what;
        if (c.loop) continue;
        hw.StepSeconds(1.0);
        EXPECT_FALSE(ps->isPlaying()) << c.what;
        EXPECT_EQ(ps->particleCount(), 0) << c.what;
    }
}

// Without drag or gravity a particle is drawn on its straight line; gravity
// set while it flies bends it from where it is, and cleared, it goes straight on.
TEST(ParticleSystem, StraightMoversStayOnTheirLineAndBendFromWhereTheyAre) {
    test::HeadlessWorld hw;
    ParticleSystem* ps = UpEmitter(hw, 1.0f);
    auto drawnY = [&] {
        DotRecorder r;
        ps->Draw(r);
        EXPECT_EQ(r.dots.size(), 1u);
        return r.dots.empty() ? 0.0f : r.dots[0].y;
    };
    ps->Emit(1);
    for (int i = 0; i < 18; ++i) ps->Simulate(1.0f / 60);
    float y = drawnY();
    EXPECT_NEAR(y, 2.0f * 0.3f, 1e-5f);
    ps->gravity = 4.0f;
    ps->Simulate(1.0f / 60);
    const float v = 2.0f - 4.0f / 60;
    EXPECT_NEAR(drawnY(), y + v / 60, 1e-5f);
    y = drawnY();
    ps->gravity = 0;
    for (int i = 0; i < 6; ++i) ps->Simulate(1.0f / 60);
    EXPECT_NEAR(drawnY(), y + v * 0.1f, 1e-5f);
}

// Straight movers that died before the last of theirs are neither counted nor
// drawn, and they make room for new ones under the cap.
TEST(ParticleSystem, TheEarlyDeadOfAStraightBurstAreGoneForCountDrawAndRoom) {
    test::HeadlessWorld hw;
    ParticleSystem* ps = nullptr;
    hw.BuildScene("p", [&] {
        ps = NewObject("fx")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->startLifetimeMin = 0.1f;
        ps->startLifetimeMax = 0.5f;
        ps->colorOverLifetimeEnd = Color::white();
        ps->sizeOverLifetimeEnd = 1.0f;
    });
    ps->Emit(40);
    for (int i = 0; i < 18; ++i) ps->Simulate(1.0f / 60);
    const int live = ps->particleCount();
    EXPECT_GT(live, 0);
    EXPECT_LT(live, 40);
    DotRecorder r;
    ps->Draw(r);
    EXPECT_EQ(static_cast<int>(r.dots.size()), live);
    ps->maxParticles = live + 2;
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), live + 2);
    for (int i = 0; i < 60; ++i) ps->Simulate(1.0f / 60);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->idle());
}

// A steady emitter that never empties, minutes on: its sparks still live their
// lifetimes and fly on their lines.
TEST(ParticleSystem, ASteadyEmitterMinutesOnKeepsItsSparksTimesAndLines) {
    test::HeadlessWorld hw;
    ParticleSystem* ps = nullptr;
    hw.BuildScene("p", [&] {
        ps = NewObject("fx")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 30;
        ps->shapeAngle = 0;  // straight up
        ps->startSpeedMin = ps->startSpeedMax = 2.0f;
        ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
        ps->colorOverLifetimeEnd = Color::white();
        ps->sizeOverLifetimeEnd = 1.0f;
    });
    ps->Play();
    for (int i = 0; i < 60 * 200; ++i) ps->Simulate(1.0f / 60);
    EXPECT_NEAR(ps->particleCount(), 15, 2);
    DotRecorder r;
    ps->Draw(r);
    for (Vector2 d : r.dots) {
        EXPECT_GE(d.y, 0.0f);
        EXPECT_LE(d.y, 2.0f * 0.5f + 1e-4f);
    }
    ps->Stop();
    int frames = 0;
    while (ps->particleCount() > 0 && frames < 100) {
        ps->Simulate(1.0f / 60);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);  // the youngest, born in the last step or two, lives its half second
}

TEST(TrailRenderer, OldPointsFallOffAndClearEmpties) {
    test::HeadlessWorld hw;
    TrailRenderer* tr = nullptr;
    hw.BuildScene("t", [&] {
        GameObject* g = NewObject("bullet");
        tr = g->AddComponent<TrailRenderer>();
        tr->time = 0.25f;
        tr->minVertexDistance = 0.01f;
    });
    for (int i = 0; i < 30; ++i) {
        tr->transform().localPosition = {0, i * 0.1f, 0};
        hw.Step();
    }
    // A quarter second at 60 frames: about 15 points, not 30.
    EXPECT_LE(tr->positionCount(), 17);
    EXPECT_GE(tr->positionCount(), 14);
    for (int i = 30; i < 300; ++i) {  // a long flight: the count holds
        tr->transform().localPosition = {0, i * 0.1f, 0};
        hw.Step();
    }
    EXPECT_LE(tr->positionCount(), 17);
    EXPECT_GE(tr->positionCount(), 14);
    hw.StepSeconds(0.5);  // standing still, the old points fall off: only the head's is left
    EXPECT_EQ(tr->positionCount(), 1);
    tr->Clear();
    EXPECT_EQ(tr->positionCount(), 0);
    hw.Step();  // standing still adds one point, not a jump
    EXPECT_EQ(tr->positionCount(), 1);
}

TEST(LightningBolt, PinnedEndsJaggedMiddleFreshShapesAndLifetime) {
    test::HeadlessWorld hw;
    LightningBolt* bolt = nullptr;
    hw.BuildScene("l", [&] {
        bolt = NewObject("bolt")->AddComponent<LightningBolt>();
        bolt->segments = 10;
        bolt->amplitude = 0.3f;
        bolt->lifetime = 0.2f;
        bolt->refreshInterval = 0.05f;
    });
    bolt->SetPoints({-2, 0, 0}, {2, 0, 0});
    auto first = bolt->points();
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first.front(), Vector2(-2, 0));
    EXPECT_EQ(first.back(), Vector2(2, 0));
    float offMax = 0;
    for (auto p : first) offMax = std::max(offMax, std::fabs(p.y));
    EXPECT_GT(offMax, 0.01f);
    EXPECT_LE(offMax, 0.3f + 1e-4f);
    hw.Step(4);
    EXPECT_NE(bolt->points(), first);  // re-drawn
    EXPECT_TRUE(bolt->isShowing());
    hw.StepSeconds(0.2);
    EXPECT_FALSE(bolt->isShowing());
    bolt->Trigger();
    EXPECT_TRUE(bolt->isShowing());
}

TEST_F(RenderFixture, LinesAreDrawnBetweenTheirPoints) {
    LineRenderer* line = nullptr;
    Scene([&] {
        line = NewObject("line")->AddComponent<LineRenderer>();
        line->positions = {{-2, 1, 0}, {2, 1, 0}};
        line->startWidth = line->endWidth = 0.2f;
        line->startColor = line->endColor = Color(0, 1, 0);
        line->glow = false;
        line->blend = BlendMode::Alpha;
    });
    Image img = Frame();
    ExpectColor(img, cam->WorldToScreenPoint({0, 1}), Color(0, 1, 0), "on the line");
    ExpectColor(img, cam->WorldToScreenPoint({1.9f, 1}), Color(0, 1, 0), "near its end");
    ExpectColor(img, cam->WorldToScreenPoint({0, 1.3f}), Color::black(), "beside it");
    ExpectColor(img, cam->WorldToScreenPoint({2.3f, 1}), Color::black(), "past its end");
}

// The UI contract on the renderer: reference rectangles land scaled on the
// window, fills cut the sprite, clips hold, text measures in reference pixels.
TEST_F(RenderFixture, UiCanvasScalesFillsAndClips) {
    Scene([] {});
    renderer->SetUiPass([](UiCanvas& c) {
        UiSpriteDraw bar;
        bar.sprite = "test_white";
        bar.rect = {0, 0, 960, 108};  // the top-left quarter of the width, a tenth of the height
        bar.color = Color(1, 0, 0);
        bar.fillAmount = 0.5f;
        c.DrawSprite(bar);
        c.PushClip({960, 540, 960, 540});
        UiSpriteDraw all;
        all.sprite = "test_white";
        all.rect = {0, 540, 1920, 540};
        all.color = Color(0, 0, 1);
        c.DrawSprite(all);
        c.PopClip();
        c.DrawPanel({600, 300, 300, 150}, Color(0, 1, 0), Color(1, 1, 1), 20, 4);
    });
    Image img = Frame();
    // 1280 x 720 is two thirds of the reference: the bar is 640 x 72, half filled.
    ExpectColor(img, {100, 36}, Color(1, 0, 0), "filled part");
    ExpectColor(img, {330, 36}, Color::black(), "unfilled part");
    ExpectColor(img, {100, 80}, Color::black(), "below the bar");
    ExpectColor(img, {1000, 600}, Color(0, 0, 1), "inside the clip");
    ExpectColor(img, {300, 600}, Color::black(), "clipped away");
    ExpectColor(img, {500, 250}, Color(0, 1, 0), "panel fill");
    ExpectColor(img, {401, 250}, Color(1, 1, 1), "panel rim");
    ExpectColor(img, {401, 201}, Color::black(), "rounded corner");

    Vector2 m = renderer->uiCanvas().MeasureText("Hello", 36, false);
    EXPECT_GT(m.x, 36 * 2);  // five letters of 36 px type
    EXPECT_LT(m.x, 36 * 4);
    EXPECT_NEAR(m.y, 42, 6);  // one line, in reference pixels
    Vector2 two = renderer->uiCanvas().MeasureText("Hello\nHello", 36, false);
    EXPECT_NEAR(two.y, 2 * m.y, 2);
    EXPECT_NEAR(two.x, m.x, 1);
}
