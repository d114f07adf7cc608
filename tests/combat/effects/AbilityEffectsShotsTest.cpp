// The ability effects in the run scene, written as PNGs for a look:
//   PULSEWING_SHOTS=/tmp ./combat_tests --gtest_also_run_disabled_tests --gtest_filter='AbilityShots*'
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "art/ArtBook.h"
#include "combat/GameController.h"
#include "combat/controls/PlayerAbilities.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/Shots.h"
#include "tests/support/RunScene.h"

namespace {

// The saved PNG is the only thing checked here; how the effects look is left to whoever opens the
// picture. ThunderDischarge comes from its prefab, while the other abilities are switched on
// through the run's own controllers.
TEST(AbilityShots, DISABLED_AllAtOnce) {
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    test::ShotRig shots(hw);
    eng::Renderer& renderer = shots.renderer;
    const std::string& out = shots.out;
    GameData::TutorialPlay = 0;
    GameData::NewGame = 0;
    GameData::GameWave = 2;
    PlayerData::ShipButtonSkillDamagePercent = 1.0f;
    test::BuildWholeRunScene(hw);
    hw.Step(3);
    GameController* game = GameController::Instance.Get();
    PlayerController* ship = PlayerController::Instance.Get();
    // A fatal check, because the lines below go through game at once; an EXPECT would carry on
    // into a null pointer.
    ASSERT_NE(game, nullptr);
    game->playerAbilities->repulsiveForce->SetActive(true);
    game->playerAbilities->electricalAnomoly->SetActive(true);
    game->playerAbilities->relativityField->SetActive(true);
    game->playerAbilities->burningCircuit->SetActive(true);
    ship->Reflector();
    ship->Vortex();
    eng::Instantiate(game->thunderDischargePrefab.Get(), {6, 2, 0}, 0);
    // By the timings in AbilityEffectsTest.cpp, a reflector strikes after 6.267 s and a vortex
    // ends after eight, so both are still up at 2.5 s.
    hw.StepSeconds(2.5);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/abilities.png"));
    // The Instance fields are static and outlive this world, so they are cleared for the next test
    // in the process.
    GameController::Instance = nullptr;
    PlayerController::Instance = nullptr;
    GameUIController::Instance = nullptr;
}

}  // namespace
