/*
 * Tests the two ways to change scene behind a cover, the Loading fader and the LoadingScreen
 * percentage overlay, and the helpers PersistAcrossScenes and RandomBgLoading. The fader switches
 * only when its one-second fade-in is over and the load has reached 0.9; then it holds the cover,
 * fades the centre, fades the sides and turns the cover off. Its tests route Loading::sceneLoader
 * through the fixture, so they can read the running load and hold it back. Times are counted in
 * steps of 1/60 s.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "foundation/loading/Loading.h"
#include "foundation/loading/LoadingScreen.h"
#include "foundation/loading/PersistAcrossScenes.h"
#include "foundation/loading/RandomBgLoading.h"
#include "scenes/Scenes.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
// Scene "a" holds the fader (as the boot scene does); "b" and "c" are plain.
struct SceneFader : ::testing::Test {
    test::HeadlessWorld hw;
    Loading* fader = nullptr;
    // The same load object the fader is waiting on, so a test that writes its progress changes
    // what the fader sees.
    std::shared_ptr<SceneLoad> lastLoad;

    void SetUp() override {
        hw.world().RegisterScene("b", [] { NewObject("in-b"); });
        hw.world().RegisterScene("c", [] { NewObject("in-c"); });
        hw.BuildScene("a", [this] { fader = scenes::BuildLoading()->GetComponent<Loading>(); });
        // Still starts the real asynchronous load, but keeps the result for the test. It must be
        // in place before the first LoadScene call.
        Loading::sceneLoader = [this](const std::string& name) {
            lastLoad = SceneManager::LoadSceneAsync(name);
            return lastLoad;
        };
        hw.Step();
    }
    // The hook is static and captures this fixture, so if it stayed set, a later test would call
    // into a destroyed object.
    void TearDown() override { Loading::sceneLoader = nullptr; }

    const std::string& scene() const { return SceneManager::ActiveSceneName(); }
    GameObject* cover() const { return fader->tween.Get(); }
    // Steps until the scene changes; the number of frames it took.
    int FramesUntilScene(const std::string& name, int max = 600) {
        // Counting from 1 includes the step in which the scene changed. A timeout gives -1, which
        // is why callers check for a result above 0.
        for (int i = 1; i <= max; ++i) {
            hw.Step();
            if (scene() == name) return i;
        }
        return -1;
    }
};
}  // namespace

TEST_F(SceneFader, ALoadThatIsReadyFirstWaitsForTheFadeIn) {
    fader->LoadScene("b");
    EXPECT_TRUE(cover()->activeSelf());
    EXPECT_FALSE(fader->isDone);
    hw.Step(5);
    EXPECT_GE(lastLoad->progress, 0.9f);  // ready after a few frames...
    EXPECT_EQ(scene(), "a");               // ...but held until the fade-in is over
    const int frames = FramesUntilScene("b");
    EXPECT_TRUE(fader->isDone);
    // The 5 frames already stepped belong to the same fade-in, so they are added before comparing
    // with 60.
    EXPECT_NEAR(5 + frames, 60, 2);  // 1 s of 1/60 s frames
    EXPECT_NE(FindObjectByName("in-b"), nullptr);
    EXPECT_EQ(Loading::Instance(), fader);  // persistent
}

TEST_F(SceneFader, AFadeInThatEndsFirstWaitsForTheLoad) {
    fader->LoadScene("b");
    // Hold the load below 0.9 for 2 s.
    for (int i = 0; i < 120; ++i) {
        hw.Step();
        // Written again after each step, because a step adds about 0.3: from 0.5 the load gets to
        // about 0.8 and never to 0.9.
        lastLoad->progress = 0.5f;
    }
    EXPECT_TRUE(fader->isDone);
    EXPECT_EQ(scene(), "a");
    const int frames = FramesUntilScene("b");
    EXPECT_GE(frames, 1);
    // From 0.5 the load needs two steps, to about 0.8 and then 0.9; the third leaves room for the
    // switch itself.
    EXPECT_LE(frames, 3);  // as soon as the load reaches 0.9
}

TEST_F(SceneFader, TheCoverHoldsOneSecondThenTheCentreLeadsTheSidesByATenth) {
    fader->LoadScene("b");
    ASSERT_GT(FramesUntilScene("b"), 0);
    TweenAlpha* centre = fader->imageCenterTweenAlpha.Get();
    TweenAlpha* side = fader->leftBgTweenAlpha.Get();
    TweenPosition* slide = fader->rightBgTweenPosition.Get();
    ASSERT_TRUE(centre && side && slide);
    // Fully covering when the scene switches.
    EXPECT_FLOAT_EQ(side->tweenFactor(), 1.0f);
    EXPECT_FLOAT_EQ(slide->tweenFactor(), 1.0f);
    EXPECT_FLOAT_EQ(centre->tweenFactor(), 1.0f);

    // -1 means not seen yet. Each variable keeps the first frame, counted from the switch, in
    // which its change shows.
    int centreFrame = -1, sideFrame = -1, hiddenFrame = -1;
    // The whole fade-out takes about 1 + 0.1 + 1 s, or 126 frames, so 240 is only a stop for a
    // cover that never goes away.
    for (int f = 1; f <= 240 && hiddenFrame < 0; ++f) {
        hw.Step();
        if (centreFrame < 0 && centre->tweenFactor() < 1.0f) centreFrame = f;
        if (sideFrame < 0 && side->tweenFactor() < 1.0f) sideFrame = f;
        // The slide belongs to the sides: it must not start before their fade does.
        if (sideFrame < 0) {
            EXPECT_FLOAT_EQ(slide->tweenFactor(), 1.0f) << f;
        }
        if (!cover()->activeSelf()) hiddenFrame = f;
    }
    EXPECT_NEAR(centreFrame, 60, 2);              // 1 s after the switch
    EXPECT_NEAR(sideFrame - centreFrame, 6, 1);   // 0.1 s later
    EXPECT_NEAR(hiddenFrame - sideFrame, 60, 2);  // off 1 s after the sides began
    EXPECT_FALSE(fader->busy());
}

TEST_F(SceneFader, ASecondRequestWhileLoadingIsIgnoredAndLogged) {
    LogCapture log;
    fader->LoadScene("b");
    // Still inside the 60-frame fade-in, so the fader is busy when the second request comes.
    hw.Step(10);
    fader->LoadScene("c");
    EXPECT_TRUE(log.Contains("ignored"));
    ASSERT_GT(FramesUntilScene("b"), 0);
    // Covers the fade-out of about 126 frames and another 60 for a fade-in, so a request that was
    // queued instead of dropped would show up as scene "c".
    hw.Step(200);
    EXPECT_EQ(scene(), "b");
    EXPECT_EQ(FindObjectByName("in-c"), nullptr);
    // Once the fade-out is over a new request works.
    fader->LoadScene("c");
    EXPECT_GT(FramesUntilScene("c"), 0);
}

TEST_F(SceneFader, AnUnknownSceneIsLoggedAndNothingChanges) {
    LogCapture log;
    fader->LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains("Nowhere"));
    // The request is refused before the cover is shown or the fader becomes busy; otherwise the
    // valid request below would be ignored.
    EXPECT_FALSE(cover()->activeSelf());
    EXPECT_FALSE(fader->busy());
    hw.Step(120);
    EXPECT_EQ(scene(), "a");
    fader->LoadScene("b");
    EXPECT_GT(FramesUntilScene("b"), 0);
}

TEST_F(SceneFader, ASecondFaderInALaterSceneDestroysItselfAndTheFirstKeepsWorking) {
    Handle<GameObject> second;
    // The handle is filled while the scene is being built and reads empty once the new fader has
    // destroyed itself.
    hw.world().RegisterScene("menu", [&] { second = scenes::BuildLoading(); });
    fader->LoadScene("menu");
    ASSERT_GT(FramesUntilScene("menu"), 0);
    EXPECT_FALSE(second);  // destroyed on waking
    EXPECT_EQ(Loading::Instance(), fader);
    // Lets the fade-out end, since a busy fader would ignore the next request.
    hw.Step(150);
    EXPECT_EQ(FindObjectsOfType<Loading>(true).size(), 1u);
    fader->LoadScene("b");
    EXPECT_GT(FramesUntilScene("b"), 0);
}

TEST_F(SceneFader, TheTimelineRunsInGameTime) {
    // Stopped time holds the switch: the fade-in's second never ends.
    fader->LoadScene("b");
    Time::SetTimeScale(0.0f);
    // At normal speed this would be 3 s, three times the fade-in.
    hw.Step(180);
    EXPECT_EQ(scene(), "a");
    EXPECT_FALSE(fader->isDone);
    EXPECT_TRUE(cover()->activeSelf());
    Time::SetTimeScale(1.0f);
    const int frames = FramesUntilScene("b");
    // The full second is still to come, because none of the stopped frames counted.
    EXPECT_NEAR(frames, 60, 2);

    // Stopped after the switch: the cover stays until time runs again.
    Time::SetTimeScale(0.0f);
    hw.Step(300);
    EXPECT_TRUE(cover()->activeSelf());
    EXPECT_FLOAT_EQ(fader->leftBgTweenAlpha->tweenFactor(), 1.0f);
    Time::SetTimeScale(1.0f);
    hw.Step(150);
    EXPECT_FALSE(cover()->activeSelf());
    EXPECT_FALSE(fader->busy());
}

namespace {
// The scene holds the overlay and no fader, so these tests show that LoadingScreen can load a
// scene by itself.
struct LoadingScreenOverlay : ::testing::Test {
    test::HeadlessWorld hw;
    LoadingScreen* screen = nullptr;
    void SetUp() override {
        hw.world().RegisterScene("b", [] { NewObject("in-b"); });
        hw.BuildScene("a", [this] { screen = scenes::BuildLoadingScreen()->GetComponent<LoadingScreen>(); });
        hw.Step();
    }
};
}  // namespace

TEST_F(LoadingScreenOverlay, UpdateLoadingShowsAWholePercentage) {
    // The argument is the share of the way to 0.9, not the raw progress: 0.45 / 0.9 is 0.5, shown
    // as 50%.
    screen->UpdateLoading(0.45f / 0.9f);
    EXPECT_EQ(screen->percentText->text, "50%");
    EXPECT_FLOAT_EQ(screen->fillLoading->fillAmount, 0.5f);
    screen->UpdateLoading(1.0f);
    EXPECT_EQ(screen->percentText->text, "100%");
}

TEST_F(LoadingScreenOverlay, LoadSceneShowsTheProgressThenHides) {
    screen->LoadScene("b");
    EXPECT_TRUE(screen->loading->activeSelf());
    // Starts with the text that LoadScene sets before any step; after that only changes are added,
    // so a text shown for several frames appears once.
    std::vector<std::string> shown{screen->percentText->text};
    for (int i = 0; i < 10 && SceneManager::ActiveSceneName() != "b"; ++i) {
        hw.Step();
        if (shown.back() != screen->percentText->text) shown.push_back(screen->percentText->text);
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "b");
    hw.Step();
    // The load goes through 0.3, 0.6 and 0.9. Divided by 0.9, the middle one is 66.7%, so 67%
    // shows that the text is rounded and not cut off.
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "33%", "67%", "100%"}));
    EXPECT_FALSE(screen->loading->activeSelf());
    EXPECT_FALSE(screen->busy());
    EXPECT_EQ(LoadingScreen::Instance(), screen);
}

TEST(PersistAcrossScenes, OnlyTheFirstCarrierSurvives) {
    test::HeadlessWorld hw;
    Handle<GameObject> first, later;
    hw.BuildScene("a", [&] {
        first = NewObject("Music");
        first->AddComponent<PersistAcrossScenes>();
    });
    hw.BuildScene("b", [&] {
        later = NewObject("SomethingElse");  // a different object: still destroyed
        later->AddComponent<PersistAcrossScenes>();
    });
    EXPECT_TRUE(first);
    EXPECT_FALSE(later);
    // The copy that was destroyed must not clear or replace the kept instance.
    EXPECT_EQ(PersistAcrossScenes::instance(), first->GetComponent<PersistAcrossScenes>());
}

TEST(RandomBgLoading, PicksOneOfItsPicturesEachTimeItIsShown) {
    test::HeadlessWorld hw(5);
    UiSprite* image = nullptr;
    RandomBgLoading* bg = nullptr;
    hw.BuildScene("a", [&] {
        GameObject* g = NewObject("Bg");
        image = g->AddComponent<UiSprite>("none");
        bg = g->AddComponent<RandomBgLoading>();
        bg->bgUI = image;
        bg->bg = {"p0", "p1", "p2"};
    });
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        // A picture is picked when the object becomes active, so each off and on is one pick. With
        // even odds, 60 picks miss one of the three pictures about once in ten billion runs.
        bg->gameObject()->SetActive(false);
        bg->gameObject()->SetActive(true);
        seen.insert(image->spriteName);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"p0", "p1", "p2"}));

    bg->bg.clear();  // nothing to pick: the picture stays
    LogCapture log;
    bg->gameObject()->SetActive(false);
    bg->gameObject()->SetActive(true);
    // The picture must still be one picked earlier, not an empty name.
    EXPECT_TRUE(seen.count(image->spriteName));
    EXPECT_TRUE(log.Contains("no pictures"));
}
