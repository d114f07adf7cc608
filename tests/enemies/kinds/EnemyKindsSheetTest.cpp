// A contact sheet of every enemy kind on its run template, named, written as
// a PNG for a look:
//   PULSEWING_SHOTS=/tmp ./enemies_tests --gtest_also_run_disabled_tests --gtest_filter='EnemyKindsSheet*'
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "art/ArtBook.h"
#include "combat/GameController.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunScene.h"

namespace {

TEST(EnemyKindsSheet, DISABLED_EveryKind) {
    // Null when the variable is unset, and a string must not be made from null, so the data
    // directory takes its place below.
    const char* dir = std::getenv("PULSEWING_SHOTS");
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    const std::string out = dir ? dir : hw.dataDir().string();
    art::RegisterArtBook();
    // The picture is 900 pixels high, but labels are placed in reference pixels, 1080 to the view
    // height.
    eng::Renderer renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software, 1600, 900});
    eng::Ui uiSystem(hw.world());
    GameData::TutorialPlay = 0;
    GameData::NewGame = 0;
    GameData::GameWave = 2;
    scenes::GamePlayBuild b = test::BuildRunScene(
        hw, {.standIns = test::RunStandIns{.cameraSize = 7.0f, .shipAt = {0, -40, 0}, .shipRadius = 0},
             .sections = {scenes::AddEnemies}});
    eng::GameObject* ui = b.ui;
    // The pause goes through the controller that the scene build has put in Instance, so this must
    // come after the build.
    GameController* game = GameController::Instance.Get();
    game->isPausing = true;  // the units hold still
    EnemyController* reg = eng::FindObjectOfType<EnemyController>();
    const char* kinds[] = {"Enemy000", "Enemy002", "Enemy003", "Enemy004", "Enemy006", "Enemy007",
                           "Enemy008", "Enemy009", "Enemy010", "Enemy011", "Enemy012", "Enemy013",
                           "Enemy014", "Enemy015", "Enemy017", "Enemy018", "Enemy019", "Enemy020",
                           "Enemy021", "Enemy022", "Enemy023", "Enemy024", "Enemy025"};
    constexpr int kColumns = 6;
    // The camera's half height is 7, so 14 units fill 1080 reference pixels, about 77 to a unit.
    const float unit = 1080.0f / 14.0f;  // reference pixels per world unit
    int i = 0;
    for (const char* k : kinds) {
        const float x = -10.0f + 4.0f * static_cast<float>(i % kColumns);
        // The division is on integers and gives the row: 23 kinds in six columns fill four rows,
        // the last at y = -5.6 with its names at -6.75, just inside the lower edge at -7.
        const float y = 4.6f - 3.4f * static_cast<float>(i / kColumns);
        ++i;
        auto it = b.templates.find(k);
        // A kind without a template stops the sheet, as the iterator is used on the next line.
        ASSERT_NE(it, b.templates.end()) << k;
        // Units come from the registry, not from a bare copy, so they are set up as in a run.
        ASSERT_NE(reg->GetEnemy(it->second, {x, y, 0}, 0), nullptr) << k;
        eng::GameObject* name = eng::NewObject(std::string("Name") + k, ui);
        name->transform().localPosition = {x * unit, (y - 1.15f) * unit, 0};
        // Skips the five letters of "Enemy", so "Enemy013" is labelled 013.
        name->AddComponent<eng::Label>(k + 5, 26)->color = eng::Color(0.85f, 0.9f, 1.0f, 1.0f);
    }
    hw.Step(20);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/enemy_kinds.png"));
    // The hooks and the controller instance are static and outlive this test's world, so both are
    // cleared for the tests after it.
    EnemyHooks::Reset();
    GameController::Instance = nullptr;
}

}  // namespace
