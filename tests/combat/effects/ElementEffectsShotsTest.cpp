// The element effects on real enemy templates, written as PNGs for a look:
//   PULSEWING_SHOTS=/tmp ./combat_tests --gtest_also_run_disabled_tests --gtest_filter='ElementShots*'
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "art/ArtBook.h"
#include "combat/GameController.h"
#include "combat/effects/BotOnMainShipDamage.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunScene.h"

namespace {

// The lowest possible draw, which passes any chance above zero, so each struck unit gets its
// effect in every run.
float Certain() { return 0.0f; }

// Each element gets its own world, renderer and picture. The loop index serves both as mainShipId
// and as the place in names, so the order of names has to follow the ids.
TEST(ElementShots, DISABLED_EachElement) {
    const char* dir = std::getenv("PULSEWING_SHOTS");
    const char* names[] = {"water", "fire", "thunder", "poison", "ice"};
    for (int element = 0; element < 5; ++element) {
        test::HeadlessWorld hw;
        test::WithPhysics physics{hw};
        // Without the environment variable the pictures go to the headless world's own data
        // directory.
        const std::string out = dir ? dir : hw.dataDir().string();
        art::RegisterArtBook();
        eng::Renderer renderer(hw.world(), eng::RenderSettings{eng::RenderMode::Software, 1280, 720});
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        GameData::GameWave = 2;
        scenes::GamePlayBuild b = test::BuildRunScene(
            hw, {.standIns = test::RunStandIns{.cameraSize = 6.0f, .shipAt = {0, -20, 0}, .shipRadius = 0},
                 .sections = {scenes::AddEnemies, scenes::AddElementEffects}});
        GameController* game = GameController::Instance.Get();
        game->isPausing = true;  // the units hold still
        game->mainShipId = element;
        game->mainShipRank = 5;
        BotOnMainShipDamage::drawChance = &Certain;
        EnemyController* reg = eng::FindObjectOfType<EnemyController>();
        std::vector<Bot*> bots;
        const eng::Vector3 at[] = {{-4, 1, 0}, {-1.5f, 2, 0}, {1, 0.5f, 0}, {3.5f, 2, 0}, {-2.5f, -2, 0}, {2, -2.5f, 0}};
        for (const auto& p : at) bots.push_back(reg->GetEnemy(b.templates["Enemy000"], p, 180)->GetComponent<Bot>());
        hw.Step(2);
        // Set by hand on the live units, since the effects' strength is worked out from dmg.
        for (Bot* bot : bots) BotOnMainShipDamage::Of(bot)->dmg = 40;
        bots[2]->TakeDamage({5});
        bots[0]->TakeDamage({5});
        // LoseHp leaves 1 hit point and the hit of 0.5 leaves half of one, so the unit survives
        // the hit, takes the corrosion and dies of its tick. At rank 5 that death infects its
        // neighbours.
        if (element == 3) bots[4]->LoseHp({bots[4]->currentHp - 1});  // dies by its next tick and spreads
        if (element == 3) bots[4]->TakeDamage({0.5f});
        // For poison the wait has to outlast the first corrosion tick, half a second after the
        // hit, or the picture would show no spread.
        hw.Step(element == 2 ? 6 : 40);
        EXPECT_TRUE(renderer.SaveScreenshot(out + "/element_" + names[element] + ".png"));
        // The draw function, the hooks and the Instance are static, so they are put back before
        // the next turn builds a new world.
        BotOnMainShipDamage::drawChance = &eng::Random::Value;
        EnemyHooks::Reset();
        GameController::Instance = nullptr;
    }
}

}  // namespace
