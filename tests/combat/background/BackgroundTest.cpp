/*
 * Checks how the backdrop fills the view, which map a saved chapter shows, when drifting items
 * appear and how the camera follows a target. The scale and index rules are tested as plain static
 * functions with tables of cases. The scene tests then run the components over real frames, where
 * the run's pause flag and the saved chapter come into play.
 */
#include <gtest/gtest.h>

#include "combat/background/Background.h"
#include "combat/background/BgAutoScaleFit.h"

TEST(BgAutoScaleFitTest, CoversTheViewFromTheUnscaledSize) {
    struct Case {
        float h, w, hgt;
        eng::Vector2 size, want;
    } cases[] = {
        {10, 2000, 1000, {1, 1}, {40, 20}},        // a 2:1 screen, camera size 10
        {10, 1920, 1080, {3.2f, 1.8f}, {11.111f, 11.111f}},
        {5, 1280, 720, {0, 2}, {1, 5}},            // no width: that axis keeps scale 1
    };
    for (const Case& c : cases) {
        // The view is 2h high and 2h * width / height wide, and each axis is divided by the
        // sprite's size. For the second case that is 20 * 1920 / 1080 / 3.2 = 11.111 across and 20
        // / 1.8 = 11.111 up; for the third, 10 / 2 = 5 up.
        eng::Vector2 s = BgAutoScaleFit::FitScale(c.h, c.w, c.hgt, c.size);
        EXPECT_NEAR(s.x, c.want.x, 1e-3f);
        EXPECT_NEAR(s.y, c.want.y, 1e-3f);
    }
}

TEST(BackgroundTest, SavedChapterOutsideTheMapsIsClamped) {
    // With four maps the valid indices run from 0 to 3, so 99 becomes 3 and -50 becomes 0. Without
    // maps there is no index to clamp to, hence the separate -1 below.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 3}, {99, 3}, {-1, 0}, {-50, 0}};
    for (auto [saved, want] : cases) EXPECT_EQ(Background::MapIndex(saved, 4), want) << saved;
    EXPECT_EQ(Background::MapIndex(1, 0), -1);  // no maps at all
}

// ---- in a scene
#include "art/ArtBook.h"
#include "combat/GameController.h"
#include "combat/background/BackgroundItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/GameData.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"

namespace {
class BackgroundSceneTest : public ::testing::Test {
protected:
    void SetUp() override { art::RegisterArtBook(); }
    void TearDown() override { test::ResetRunInstances(); }

    test::HeadlessWorld hw;
};

TEST_F(BackgroundSceneTest, AScaledSpriteIsFittedFromItsUnscaledSize) {
    eng::GameObject* sprite = nullptr;
    hw.BuildScene("Fit", [&] {
        eng::GameObject* cam = eng::NewObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<eng::Camera>()->orthographicSize = 10;
        sprite = eng::NewObject("Map");
        // Starting at scale 2 exposes a fit that measures the sprite as already scaled: it would
        // come out at half the expected value.
        sprite->transform().localScale = {2, 2, 1};
        sprite->AddComponent<BgAutoScaleFit>()->sr = sprite->AddComponent<eng::SpriteRenderer>("white");
    });
    hw.Step(2);
    const eng::Vector2 size = sprite->GetComponent<eng::SpriteRenderer>()->size();
    // The size is a divisor in the checks below, and a sprite without width would keep scale 1
    // instead of being fitted.
    ASSERT_GT(size.x, 0);
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    // The 20 is the full view height, twice the camera's orthographic size of 10.
    EXPECT_NEAR(sprite->transform().localScale.x, 20 * aspect / size.x, 1e-3f);
    EXPECT_NEAR(sprite->transform().localScale.y, 20 / size.y, 1e-3f);
}

TEST_F(BackgroundSceneTest, ChapterShowsItsMapAndPauseStopsNewItems) {
    GameData::Chapter = 2;
    GameData::TutorialPlay = 1;  // the run starts unpaused
    Background* bg = nullptr;
    std::vector<eng::GameObject*> maps;
    hw.BuildScene("Run", [&] {
        eng::GameObject* cam = eng::NewObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<eng::Camera>()->orthographicSize = 10;
        eng::NewObject("GameController")->AddComponent<GameController>();
        eng::GameObject* root = eng::NewObject("Background");
        bg = root->AddComponent<Background>();
        // One second between items keeps the test short, while the planet time of 1000 is longer
        // than the whole test.
        bg->timeLife = 1;
        bg->timePlanetLife = 1000;
        for (int c = 0; c < 4; ++c) {
            Background::MapInfo info;
            maps.push_back(eng::NewObject("Map", root));
            // All maps start hidden, so the one found active later was switched on by Background.
            maps.back()->SetActive(false);
            info.backgroundMap = maps.back();
            eng::GameObject* t = eng::NewTemplate("Cloud");
            t->AddComponent<eng::BoxCollider2D>(eng::Vector2{1, 1});
            t->AddComponent<BackgroundItem>()->cloud = true;
            info.backgroundObjects.push_back(t);
            bg->mapList.push_back(std::move(info));
        }
    });
    hw.Step(2);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(maps[c]->activeSelf(), c == 2) << c;
    ASSERT_TRUE(bg->bgItem);
    BackgroundItem* first = bg->bgItem.Get();
    // The first cloud starts above the view and is kept through its grace time.
    EXPECT_GE(first->randomScale, 1);
    EXPECT_LE(first->randomScale, 3);
    // The count already includes the four maps and the first item, so it serves as a baseline and
    // not as a number of items.
    const int children = static_cast<int>(bg->transform().childCount());
    GameController::Instance->isPausing = true;
    const eng::Vector3 before = first->transform().position();
    // Three seconds would be time for several new items at one per second, so an unchanged child
    // count shows that the pause holds them back.
    hw.StepSeconds(3);
    EXPECT_EQ(static_cast<int>(bg->transform().childCount()), children);
    EXPECT_NE(first->transform().position().y, before.y);  // drifting goes on
    EXPECT_TRUE(first->gameObject()->activeSelf());
    GameController::Instance->isPausing = false;
    // Just over one item interval, enough for at least one new child once the run moves again.
    hw.StepSeconds(1.1);
    EXPECT_GT(static_cast<int>(bg->transform().childCount()), children);
    // The chapter is static and would otherwise carry over into later tests.
    GameData::Chapter = 0;
}
}  // namespace

#include "combat/background/LookCamera.h"

namespace {
// The delay value acts as a height above the target: with the target at y = -4 and a delay of 3
// the camera settles at -1. The x coordinate is followed without an offset.
TEST_F(BackgroundSceneTest, LookCameraSettlesAboveItsTargetUnrotated) {
    eng::GameObject* cam = nullptr;
    LookCamera* look = nullptr;
    hw.BuildScene("Follow", [&] {
        eng::GameObject* target = eng::NewObject("Target");
        target->transform().localPosition = {10, -4, 0};
        cam = eng::NewObject("Main Camera");
        // A tilt is set on purpose, so that the zero rotation checked below must come from
        // LookCamera.
        cam->transform().localRotation = 30;
        look = cam->AddComponent<LookCamera>();
        look->target = target;
        look->speed = 2;
        look->delay = 3;
    });
    hw.Step(3);
    EXPECT_EQ(cam->transform().rotation(), 0);
    // The camera approaches over time, so the test allows six seconds before asking for a position
    // within 0.01.
    hw.StepSeconds(6);
    EXPECT_NEAR(cam->transform().position().x, 10, 0.01f);
    EXPECT_NEAR(cam->transform().position().y, -1, 0.01f);
    look->target = eng::Handle<eng::GameObject>{};
    const eng::Vector3 at = cam->transform().position();
    hw.Step(10);  // no target: nothing moves
    EXPECT_EQ(cam->transform().position().x, at.x);
}
}  // namespace
