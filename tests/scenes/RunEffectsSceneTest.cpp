// The run's screen effects as the whole run scene wires them: the flash at an
// enemy's death, the camera's nudge on a killing hit and the supernova of the
// active ship skill.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/GameController.h"
#include "combat/controls/MoveButton.h"
#include "combat/ui/GameUIController.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunInstances.h"
#include "tests/support/Shots.h"
#include "tests/support/RunScene.h"

namespace {

class RunEffectsScene : public ::testing::Test {
protected:
    // The saved values go in before the scene is built, so that it comes up as a resumed run at
    // wave 2 with enemies on their way. The UI controller is looked up only after two steps.
    void SetUp() override {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        GameData::Chapter = 0;
        GameData::GameWave = 2;
        PlayerData::PlayerHpData = 750;
        test::BuildWholeRunScene(hw);
        hw.Step(2);
        ui = GameUIController::Instance.Get();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override { test::ResetRunInstances(); }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    GameUIController* ui = nullptr;
};

TEST_F(RunEffectsScene, AnEnemysDeathFlashesTheScreenOnceAndTheFlashFades) {
    EnemyController* reg = EnemyController::Find();
    ASSERT_NE(reg, nullptr);
    // Two live enemies are needed, since the test kills one for each flash.
    ASSERT_TRUE(hw.StepUntil([&] { return reg->LiveCount() >= 2; }, 60 * 10));
    // Kills the first enemy still standing and tells whether there was one. The list can hold
    // empty handles and units already destroyed, so both are skipped; otherwise the second call
    // could hit the first victim again and light no flash. The comma expression deals the damage,
    // then returns true.
    auto kill = [&] {
        for (auto& h : reg->listEnemies)
            if (Bot* b = h.Get(); b && !b->destroyed) return b->TakeDamageOnly({1e9f}), true;
        return false;
    };
    ASSERT_TRUE(kill());
    hw.Step();
    ASSERT_TRUE(ui->flashScreen);
    eng::GameObject* flash = ui->flashScreen.Get();
    ASSERT_NE(flash->GetComponent<eng::UiRoot>(), nullptr);
    auto* veil = flash->GetComponentInChildren<eng::UiFrame>();
    ASSERT_NE(veil, nullptr);
    EXPECT_GT(veil->alpha(), 0.0f);
    // Half a second is enough for the veil to fade to exactly zero, so the later check above zero
    // can only come from the second death.
    hw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(veil->alpha(), 0.0f);
    // The next death lights the same flash again.
    ASSERT_TRUE(kill());
    hw.Step();
    EXPECT_EQ(ui->flashScreen.Get(), flash);
    EXPECT_GT(veil->alpha(), 0.0f);
}

TEST_F(RunEffectsScene, AKillingHitNudgesTheCameraAndItComesBack) {
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    const eng::Vector2 rest = cam->center();
    ui->CameraShake({3, 0});
    // The nudge rises and falls within a few frames, so the test keeps the largest offset and not
    // the last one. A shake of 3 moves the view by 0.6, a fifth of it.
    float furthest = 0;
    for (int f = 0; f < 6; ++f) {
        hw.Step();
        furthest = std::max(furthest, cam->center().x - rest.x);
    }
    EXPECT_NEAR(furthest, 0.6f, 0.05f);
    hw.StepSeconds(0.5);
    EXPECT_NEAR(cam->center().x, rest.x, 1e-4f);
    EXPECT_NEAR(cam->center().y, rest.y, 1e-4f);
    // The shake may move the camera only sideways and up or down; its depth has to stay at -10.
    EXPECT_FLOAT_EQ(cam->transform().localPosition.z, -10.0f);
}

TEST_F(RunEffectsScene, TheSupernovaSkillShowsItsBlastAtTheShip) {
    auto* button = eng::FindObjectOfType<MoveButton>();
    ASSERT_NE(button, nullptr);
    button->SelectSkill(2);
    hw.Step(3);
    eng::GameObject* nova = nullptr;
    // The name is matched by its start, so a copy with a suffix is found as well. The active check
    // leaves out objects that are switched off, such as a template.
    for (eng::GameObject* g : eng::AllObjects())
        if (g->name.rfind("SuperNova", 0) == 0 && g->activeInHierarchy()) nova = g;
    ASSERT_NE(nova, nullptr);
    // Counts the sprites with some opacity, because an object can be active and still draw
    // nothing.
    int lit = 0;
    for (auto* sr : nova->GetComponentsInChildren<eng::SpriteRenderer>())
        if (sr->color.a > 0) ++lit;
    EXPECT_GE(lit, 2);
    hw.StepSeconds(2.5);  // taken away after its 2.1 s
    // Searches all objects anew, as the pointer found earlier may belong to an object that is gone
    // by now.
    for (eng::GameObject* g : eng::AllObjects())
        EXPECT_FALSE(g->name.rfind("SuperNova", 0) == 0 && g->activeInHierarchy());
}

}  // namespace

namespace {

// Writes the supernova and the death flash as PNGs for a look, at two phone shapes:
//   PULSEWING_SHOTS=/tmp ./scenes_tests --gtest_also_run_disabled_tests --gtest_filter='RunEffectsLook*'
TEST(RunEffectsLook, DISABLED_Shots) {
    // Each size gets its own world, services and renderer, built and dropped within the round, so
    // nothing of one picture carries over to the next.
    for (eng::Vector2 size : {eng::Vector2{1920, 1080}, eng::Vector2{2400, 1080}}) {
        test::FakeServices fakes;
        test::HeadlessWorld hw;
        test::WithPhysics physics{hw};
        art::RegisterArtBook();
        const std::string out = test::ShotsDir(hw) + "/effects_" + std::to_string(int(size.x));
        eng::Renderer renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software, int(size.x), int(size.y)});
        eng::Ui ui(hw.world());
        ui.SetScreenSize(size);
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        GameData::GameWave = 2;
        PlayerData::PlayerHpData = 750;
        test::BuildWholeRunScene(hw);
        EnemyController* reg = EnemyController::Find();
        ASSERT_TRUE(hw.StepUntil([&] { return reg->LiveCount() >= 3; }, 60 * 10));
        hw.StepSeconds(1.0);
        eng::FindObjectOfType<MoveButton>()->SelectSkill(2);
        hw.StepSeconds(0.25);
        EXPECT_TRUE(renderer.SaveScreenshot(out + "_supernova.png"));
        // Longer than the supernova's 2.1 s, so the blast is gone before the flash is taken.
        hw.StepSeconds(2.5);
        for (auto& h : reg->listEnemies)
            if (Bot* b = h.Get(); b && !b->destroyed) {
                b->TakeDamageOnly({1e9f});
                break;
            }
        // One step only: the flash fades within half a second and is brightest near its start.
        hw.Step();
        EXPECT_TRUE(renderer.SaveScreenshot(out + "_flash.png"));
        // There is no fixture here to do this, and the next round builds a new run.
        test::ResetRunInstances();
    }
}

}  // namespace
