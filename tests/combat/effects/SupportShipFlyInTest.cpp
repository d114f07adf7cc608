// The package wave's support ship flies in, and its panel opens only when the
// main ship reaches it.
#include <gtest/gtest.h>

#include "combat/GameController.h"
#include "combat/reward/RewardPanels.h"
#include "combat/ship/PlayerController.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/BridgeFixture.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

TEST(SupportShipFlyIn, ThePanelOpensWhenTheShipReachesTheCarrierNotAtTheWavesStart) {
    test::BridgeLaunch launch;
    test::WithPhysics physics{launch.hw};
    GameData::TutorialPlay = 0;
    GameData::NewGame = 0;
    GameData::GameWave = 5;
    test::BuildRunScene(launch.hw, [](scenes::GamePlayBuild& b) {
        scenes::AddRewardPanels(b);
        scenes::AddSupportShipFlyIn(b);
    });
    launch.hw.Step();
    GameController* game = GameController::Instance.Get();
    PackageSupportController* pack = PackageSupportController::Instance.Get();
    ASSERT_NE(pack, nullptr);
    eng::TweenPosition* flight = game->angleShipTweenPosition.Get();
    ASSERT_NE(flight, nullptr);
    eng::GameObject* carrier = flight->gameObject();
    EXPECT_FALSE(carrier->activeSelf());

    // What the spawner does on a package wave.
    carrier->SetActive(true);
    flight->ResetToBeginning();
    flight->PlayForward();
    CallHook(EnemyHooks::Get().packageWaveStarted);
    launch.hw.StepSeconds(3.0);
    EXPECT_FALSE(pack->isOpen());
    EXPECT_NEAR(carrier->transform().position().y, flight->to.y, 0.01f);

    // The ship flies into it.
    PlayerController::Instance->transform().SetPosition(carrier->transform().position());
    launch.hw.Step(3);
    EXPECT_TRUE(pack->isOpen());
    EXPECT_FALSE(carrier->activeSelf());
    EXPECT_NEAR(carrier->transform().position().y, flight->from.y, 0.01f);  // back at the start of its flight
    test::ResetRunInstances();
}

}  // namespace
