/*
 * Checks two helpers against real engine objects: spawning copies through the object pool, and
 * deciding from 2D collider bounds whether something is in the main camera's view. The visibility
 * tests share a fixture that fixes the screen size, and therefore the view's width, then move
 * objects just inside or outside its edge. Screen size is global, so the fixture puts the old one
 * back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/core/RylObjectPool.h"
#include "foundation/core/RylUtil.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

TEST(RylObjectPool, SpawnsFromThePoolAtThePlaceGivenAndNothingForNoTemplate) {
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    hw.BuildScene("run", [&] {
        tmpl = NewTemplate("Bullet");
        // An unusual template position shows that the spawn position replaces it and is not added
        // to it.
        tmpl->transform().localPosition = {9, 9, 0};
    });
    RylObjectPool* pool = RylObjectPool::Instance();
    GameObject* a = pool->GetObjectPoolGo(tmpl, {1, 2, 0}, 45);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().position(), (Vector3{1, 2, 0}));
    EXPECT_NEAR(a->transform().rotation(), 45, 1e-4);
    EXPECT_TRUE(a->activeInHierarchy());
    Pool::Return(a);
    GameObject* b = pool->GetObjectPoolGo(tmpl, {-3, 0, 0}, 0);
    EXPECT_EQ(b, a);  // the returned copy is reused
    EXPECT_EQ(b->transform().position(), (Vector3{-3, 0, 0}));
    EXPECT_EQ(pool->GetObjectPoolGo(nullptr, {}, 0), nullptr);
    // The pool is reached through static calls, so it is emptied here to keep this test's copies
    // from reaching a later one.
    Pool::Clear();
}

namespace {
struct Visibility : ::testing::Test {
    test::HeadlessWorld hw;
    // Read when the fixture is constructed, before SetUp changes the size.
    int oldW = Screen::width(), oldH = Screen::height();
    // The half width is 5 * 1280 / 720 = 8.89.
    void SetUp() override { Screen::SetSize(1280, 720); }  // view: 8.89 x 5 half size
    void TearDown() override { Screen::SetSize(oldW, oldH); }
    void Scene(bool camera) {
        hw.BuildScene("run", [camera] {
            if (!camera) return;
            GameObject* cam = NewObject("Main Camera");
            cam->tag = "MainCamera";
            cam->AddComponent<Camera>()->orthographicSize = 5;
        });
    }
};
}  // namespace

TEST_F(Visibility, ColliderOnTheObjectOrAParentAgainstTheView) {
    Scene(true);
    GameObject* ship = NewObject("Ship");
    ship->AddComponent<BoxCollider2D>(Vector2{1, 1});
    GameObject* gun = NewObject("Gun", ship);  // no collider of its own: the parent's counts
    struct Case {
        float x;
        bool visible;
    };
    // The box reaches 0.5 to each side. At 9.3 its near edge is at 8.8, inside the view's 8.89; at
    // 9.5 it is at 9.0, outside.
    for (Case c : {Case{0, true}, Case{9.3f, true}, Case{9.5f, false}, Case{-9.5f, false}}) {
        ship->transform().localPosition = {c.x, 0, 0};
        EXPECT_EQ(RylUtil::IsObjectVisible(ship), c.visible) << c.x;
        EXPECT_EQ(RylUtil::IsObjectVisible(gun), c.visible) << c.x;
    }
}

TEST_F(Visibility, BackgroundsUseTheColliderOnAChild) {
    Scene(true);
    GameObject* bg = NewObject("Background");
    NewObject("Tile", bg)->AddComponent<BoxCollider2D>(Vector2{4, 4});
    // The tile reaches 2 up and down, so at 6.5 its lower edge is at 4.5, below the view's top at
    // 5. At 7.5 it is at 5.5 and out of view.
    bg->transform().localPosition = {0, 6.5f, 0};
    // True means that the background still meets the view, despite the function's name.
    EXPECT_TRUE(RylUtil::DestroyBackground(bg));
    bg->transform().localPosition = {0, 7.5f, 0};
    EXPECT_FALSE(RylUtil::DestroyBackground(bg));
    EXPECT_FALSE(RylUtil::IsObjectVisible(bg));  // not from a child
}

TEST_F(Visibility, NoColliderOrNoCameraLogsOnceAndReportsNotVisible) {
    Scene(true);
    GameObject* ship = NewObject("Ship");
    ship->AddComponent<CircleCollider2D>(0.5f);
    EXPECT_TRUE(RylUtil::IsObjectVisible(ship));  // all is well: the next absence is news
    GameObject* bare = NewObject("Bare");
    LogCapture log;
    EXPECT_FALSE(RylUtil::IsObjectVisible(bare));
    EXPECT_FALSE(RylUtil::IsObjectVisible(bare));
    EXPECT_EQ(log.Count("no 2D collider"), 1);
    EXPECT_FALSE(RylUtil::IsObjectVisible(nullptr));

    Scene(false);
    // The scene was rebuilt, so the ship is created again and the old pointer is not used.
    ship = NewObject("Ship");
    ship->AddComponent<CircleCollider2D>(0.5f);
    EXPECT_FALSE(RylUtil::IsObjectVisible(ship));
    EXPECT_TRUE(log.Contains("no main camera"));
}
