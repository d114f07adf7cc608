/*
 * Checks the small helpers used by gameplay code: angles, tick arithmetic, random positions,
 * screen bounds, tag lookup, shuffling and the frame rate label. Many of them read global state
 * such as the clock, the random engine, the screen size or the current scene. The tests therefore
 * fix that state first, through a headless world or a seed, and the screen fixture restores what
 * it changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/Clock.h"
#include "engine/store/DateTime.h"
#include "engine/ui/Label.h"
#include "foundation/core/HalfScreenSize.h"
#include "foundation/core/RylDebugInfo.h"
#include "foundation/core/RylTransformExtension.h"
#include "foundation/core/RylUtil.h"
#include "foundation/core/ShuffleList.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

// Index 0 is the base angle. Odd indexes then go up and even ones down, one step further with each
// pair: index 3 is 90 + 2 * 10 = 110 and index 4 is 90 - 2 * 10 = 70.
TEST(RylUtil, ShiftedAnglesAlternateSides) {
    const float expected[] = {90, 100, 80, 110, 70, 120};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(RylUtil::GetShiftedAngle(i, 90, 10), expected[i]) << i;
}

// Hours are the total and do not wrap at a day, so 25 hours stay 25, while minutes and seconds are
// what remains below the next larger unit. Division truncates toward zero, which gives each part
// of a negative span a minus sign.
TEST(RylUtil, TickParts) {
    constexpr int64_t h = DateTime::TicksPerHour, m = DateTime::TicksPerMinute, s = DateTime::TicksPerSecond;
    struct Case {
        int64_t ticks;
        int hours, minutes, seconds;
    };
    const Case cases[] = {
        {1 * h + 30 * m + 15 * s, 1, 30, 15},
        {25 * h, 25, 0, 0},
        {-(1 * h + 30 * m + 15 * s), -1, -30, -15},  // a stamp already past
        {59 * s + s - 1, 0, 0, 59},                   // fractions dropped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RylUtil::GetHours(c.ticks), c.hours) << c.ticks;
        EXPECT_EQ(RylUtil::GetMinutes(c.ticks), c.minutes) << c.ticks;
        EXPECT_EQ(RylUtil::GetSeconds(c.ticks), c.seconds) << c.ticks;
    }
}

TEST(RylUtil, TimeLeftCountsFromTheLocalClock) {
    test::HeadlessWorld hw;
    const int64_t now = Clock::Now().ticks;
    // Exact equality works because the world's clock moves only when the test advances it.
    EXPECT_EQ(RylUtil::GetTimeLeftInTicks(now, 1), DateTime::TicksPerDay);
    // The argument is in seconds, so this is one hour.
    hw.clock().Advance(3600);
    EXPECT_EQ(RylUtil::GetTimeLeftInTicks(now, 1), DateTime::TicksPerDay - DateTime::TicksPerHour);
    // A damaged stamp near the limit saturates instead of overflowing.
    EXPECT_EQ(RylUtil::GetTimeLeftInTicks(INT64_MAX - 5, 2), INT64_MAX - Clock::Now().ticks);
}

namespace {
// Stands in for the run screen. The helpers get the half sizes through the HalfScreenSize
// interface, from a component on the object named GameUIController.
struct FakeRunScreen : Behaviour<FakeRunScreen>, HalfScreenSize {
    float w = 8.0f, h = 4.5f;
    float GetHalfScreenWidth() const override { return w; }
    float GetHalfScreenHeight() const override { return h; }
};
}  // namespace

TEST(RylUtil, RandomPointsStayInTheirRectangles) {
    // The fixed seed makes the 2000 draws repeatable, so the counts checked at the end cannot vary
    // between runs.
    test::HeadlessWorld hw(42);
    hw.BuildScene("run", [] { NewObject("GameUIController")->AddComponent<FakeRunScreen>(); });
    int edges[3] = {0, 0, 0};
    for (int i = 0; i < 2000; ++i) {
        Vector2 spawn = RylUtil::GetSpawnPosition();
        ASSERT_LE(std::fabs(spawn.x), 7.0f);  // 8 - distance
        ASSERT_LE(std::fabs(spawn.y), 3.5f);
        // The last spawn point is also kept in a static, which has to match the returned value.
        EXPECT_EQ(RylUtil::spawnPosition, spawn);

        Vector2 move = RylUtil::GetNewMovePosition();
        ASSERT_LE(std::fabs(move.x), 8.0f);
        ASSERT_LE(std::fabs(move.y), 4.5f);

        Vector2 p = RylUtil::GetNewPosition();
        // Exact comparison is intended: an edge point has one coordinate set to the limit itself,
        // and only the other is random. A point in a bottom corner counts for the side edge, as
        // that is tested first.
        if (p.x == -8.0f && std::fabs(p.y) <= 4.5f) ++edges[0];
        else if (p.x == 8.0f && std::fabs(p.y) <= 4.5f) ++edges[1];
        else if (p.y == -4.5f && std::fabs(p.x) <= 8.0f) ++edges[2];
        else ADD_FAILURE() << "off the left, right and bottom edges: " << p.x << ", " << p.y;
    }
    // An even split would be about 667 for each edge, so 500 leaves room for chance but still
    // catches an edge that is rarely chosen.
    for (int e : edges) EXPECT_GT(e, 500);  // all three edges, never the top
}

TEST(RylUtil, RandomPointsWithoutARunScreenLogAndGiveTheOrigin) {
    test::HeadlessWorld hw;
    hw.BuildScene("run", [] { NewObject("GameUIController")->AddComponent<FakeRunScreen>(); });
    // A first success shows that the screen is found. After the scene is replaced, the helpers
    // must notice that it is gone and not go on using the old one.
    EXPECT_NE(RylUtil::GetNewPosition(), Vector2{});
    hw.BuildScene("menu", [] {});
    LogCapture log;
    EXPECT_EQ(RylUtil::GetSpawnPosition(), Vector2{});
    EXPECT_EQ(RylUtil::GetNewPosition(), Vector2{});
    // Two different functions failed, so the single entry shows that they share the once-only
    // report.
    EXPECT_EQ(log.Count("run screen"), 1);  // once, not on every call
}

namespace {
struct RylUtilScreen : ::testing::Test {
    test::HeadlessWorld hw;
    int oldW = Screen::width(), oldH = Screen::height();
    void TearDown() override {
        Screen::SetSize(oldW, oldH);
        // screenSize is static, so a value left behind would leak into other tests.
        RylUtil::screenSize = {};
    }
};
}  // namespace

TEST_F(RylUtilScreen, ScreenSizeComesFromTheMainCamera) {
    Screen::SetSize(1600, 900);
    hw.BuildScene("run", [] {
        GameObject* cam = NewObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {3, 2, -10};  // the size does not depend on where it looks
        cam->AddComponent<Camera>()->orthographicSize = 4.5f;
    });
    RylUtil::CalculateScreenSizeInUnits();
    // The half width is 4.5 * 1600 / 900 = 8, so these are half sizes, not full ones.
    EXPECT_NEAR(RylUtil::screenSize.x, 8.0f, 1e-4f);
    EXPECT_NEAR(RylUtil::screenSize.y, 4.5f, 1e-4f);

    hw.BuildScene("nocam", [] {});
    LogCapture log;
    RylUtil::CalculateScreenSizeInUnits();
    // Without a camera the size goes back to zero instead of keeping the 8 by 4.5 worked out
    // before.
    EXPECT_EQ(RylUtil::screenSize, Vector2{});
    EXPECT_TRUE(log.Contains("camera"));
}

// The enemy counts as inside when |x| < 8 - offset and |y| < 4.5 - offset, with the limits
// themselves excluded. A negative offset widens the area.
TEST_F(RylUtilScreen, IsEnemyInsideScreenIsStrict) {
    RylUtil::screenSize = {8.0f, 4.5f};
    GameObject* parent = nullptr;
    GameObject* e = nullptr;
    hw.BuildScene("run", [&] {
        parent = NewObject("formation");
        e = NewObject("enemy", parent);
    });
    parent->transform().localPosition = {1, 0, 0};  // the world position counts
    struct Case {
        Vector3 local;
        float offset;
        bool inside;
    };
    // The parent adds 1 to x. With offset 1 the limit is 7, so 5.99 becomes 6.99 and is inside,
    // while 6 becomes 7 and is not. With offset -0.5 the limits are 8.5 and 5, which lets in (8.4,
    // 4.9).
    const Case cases[] = {
        {{5.99f, 0, 0}, 1, true},   {{6, 0, 0}, 1, false},    // x = 7 on the line
        {{-8.99f, 0, 0}, 1, false}, {{-7.99f, 0, 0}, 1, true},
        {{0, 3.49f, 0}, 1, true},   {{0, -3.5f, 0}, 1, false},
        {{0, 0, 0}, -1, true},      {{7.4f, 4.9f, 0}, -0.5f, true},
    };
    for (const Case& c : cases) {
        e->transform().localPosition = c.local;
        EXPECT_EQ(RylUtil::IsEnemyInsideScreen(e->transform(), c.offset), c.inside)
            << c.local.x << ", " << c.local.y << " offset " << c.offset;
    }
}

TEST(RylUtil, TransformFromTagName) {
    test::HeadlessWorld hw;
    GameObject* player = nullptr;
    hw.BuildScene("s", [&] {
        player = NewObject("ship");
        player->tag = "Player";
    });
    EXPECT_EQ(RylUtil::GetTransformFromTagName("Player"), &player->transform());
    // An empty tag gives null, just like a tag that no object carries.
    EXPECT_EQ(RylUtil::GetTransformFromTagName(""), nullptr);
    EXPECT_EQ(RylUtil::GetTransformFromTagName("Boss"), nullptr);
}

TEST(RylTransformExtension, AnglesAreWorldAnglesAndScaleIsLocal) {
    test::HeadlessWorld hw;
    GameObject* child = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* p = NewObject("p");
        // The turned and scaled parent separates world from local values: a world angle of 90
        // needs a local angle of 60 here.
        p->transform().localRotation = 30;
        p->transform().localScale = {2, 2, 1};
        child = NewObject("c", p);
    });
    RylTransformExtension::SetEulerAngles(child->transform(), 0, 0, 90);
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-4);
    RylTransformExtension::SetEulerAnglesZAxis(child->transform(), -45);
    // Compared as an angle difference, because -45 and 315 are the same direction.
    EXPECT_NEAR(Mathf::DeltaAngle(child->transform().rotation(), -45), 0, 1e-4);
    RylTransformExtension::SetLocalScale(child->transform(), 0.5f, 0.25f, 1);
    EXPECT_EQ(child->transform().localScale, (Vector3{0.5f, 0.25f, 1}));
}

TEST(ShuffleList, ZeroOrOneItemDrawsNothing) {
    Random::InitState(7);
    // A copy of the engine's whole state. If it is unchanged afterwards, no number was drawn, so a
    // shuffle with nothing to do cannot shift later random results.
    const std::mt19937_64 before = Random::Engine();
    std::vector<int> none;
    std::vector<int> one{5};
    ShuffleList::Shuffle(none);
    ShuffleList::Shuffle(one);
    EXPECT_TRUE(Random::Engine() == before);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(ShuffleList, GivesAPermutationThatDependsOnTheSeed) {
    std::vector<int> base(20);
    std::iota(base.begin(), base.end(), 0);
    auto shuffled = [&](uint64_t seed) {
        // Seeding inside the lambda starts each shuffle from the same state, which is why seed 3
        // must give the same order twice.
        Random::InitState(seed);
        std::vector<int> v = base;
        ShuffleList::Shuffle(v);
        return v;
    };
    std::vector<int> a = shuffled(3);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), base.begin()));
    EXPECT_NE(a, base);
    EXPECT_EQ(shuffled(3), a);
}

TEST(RylDebugInfo, ShowsFramesPerSecondOfRealTimeOnceASecond) {
    test::HeadlessWorld hw;
    Label* label = nullptr;
    hw.BuildScene("s", [&] {
        GameObject* g = NewObject("Fps");
        label = g->AddComponent<Label>("--");
        g->AddComponent<RylDebugInfo>()->fpsText = label;
    });
    // The world runs at 60 frames a second, so 30 frames are half a second and the label keeps its
    // first text.
    hw.Step(30);
    EXPECT_EQ(label->text, "--");  // not a second yet
    Time::SetTimeScale(0.0f);     // real time, not game time
    // These 40 frames bring the total to 70, past the first full second, with game time stopped
    // throughout.
    hw.Step(40);
    const int fps = std::stoi(label->text);
    EXPECT_NEAR(fps, 60, 1);
    // The time scale is global, so it is set back to normal.
    Time::SetTimeScale(1.0f);
}
