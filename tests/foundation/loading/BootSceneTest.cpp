/*
 * Runs the real boot scene and follows it to the scene it loads: the old tutorial on a first
 * launch, the menu when TutorialPlay is 0. Each test calls Boot() itself, so saved values can be
 * set before the scene starts, and then steps the world in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiSprite.h"
#include "foundation/loading/Loading.h"
#include "foundation/loading/LoadingScreen.h"
#include "foundation/save/GameData.h"
#include "foundation/sound/SoundManager.h"
#include "scenes/Scenes.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct BootScene : ::testing::Test {
    test::HeadlessWorld hw;
    void Boot() {
        scenes::RegisterAll(hw.world());
        ASSERT_TRUE(hw.world().ActivateSceneNow(scenes::kBoot));
    }
    const std::string& scene() const { return SceneManager::ActiveSceneName(); }
    float Fill() const {
        GameObject* g = FindObjectByName("Fill");
        // -1 lies outside the range of a fill, so a missing bar fails the checks against 0 instead
        // of passing as an empty one.
        return g ? g->GetComponent<UiSprite>()->fillAmount : -1.0f;
    }
};
}  // namespace

TEST_F(BootScene, FirstLaunchShowsAnEmptyBarForASecondThenLoadsTheTutorial) {
    Boot();
    hw.Step();
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // With the step above this makes 59 frames, about 0.98 s.
    hw.Step(58);  // just under 1 s
    EXPECT_EQ(scene(), scenes::kBoot);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    int frames = 0;
    float lastFill = 0;
    while (scene() == scenes::kBoot && frames < 20) {
        hw.Step();
        ++frames;
        // The step may just have changed the scene; Fill() would then find no bar, return -1 and
        // fail the check.
        if (scene() == scenes::kBoot) {
            EXPECT_GE(Fill(), lastFill);  // the bar follows the load
            lastFill = Fill();
        }
    }
    EXPECT_EQ(scene(), scenes::kTutorialOld);
    EXPECT_GT(lastFill, 0.0f);
    // 59 frames have passed before the loop, so the load may take at most 7 more.
    EXPECT_LE(59 + frames, 66);
}

TEST_F(BootScene, ALaterLaunchGoesToTheMenu) {
    GameData::TutorialPlay = 0;
    Boot();
    EXPECT_TRUE(hw.StepUntil([&] { return scene() != scenes::kBoot; }, 120));
    EXPECT_EQ(scene(), scenes::kGameMenu);
}

TEST_F(BootScene, ThePersistentObjectsOutliveTheBootScene) {
    Boot();
    hw.Step();
    Loading* fader = Loading::Instance();
    LoadingScreen* overlay = LoadingScreen::Instance();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_TRUE(fader && overlay && sound);
    GameObject* bridge = FindObjectByName("KZBridge");
    ASSERT_NE(bridge, nullptr);
    Handle<GameObject> bridgeHandle(bridge);
    ASSERT_TRUE(hw.StepUntil([&] { return scene() == scenes::kTutorialOld; }, 120));
    EXPECT_EQ(Loading::Instance(), fader);
    EXPECT_EQ(LoadingScreen::Instance(), overlay);
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_TRUE(bridgeHandle);
    EXPECT_EQ(sound->soundSources.size(), 20u);
    // This object is not persistent, so it goes with the boot scene.
    EXPECT_EQ(FindObjectByName("LoadingStartScene"), nullptr);

    // The placeholders change scene through the fader, end to end.
    fader->LoadScene(scenes::kGamePlay);
    EXPECT_TRUE(hw.StepUntil([&] { return scene() == scenes::kGamePlay; }, 180));
    fader->LoadScene(scenes::kGameMenu);  // ignored: still fading out
    // Long enough for a wrongly accepted request to show, as a fade-in takes only about 60 frames.
    hw.Step(150);
    EXPECT_EQ(scene(), scenes::kGamePlay);
}
