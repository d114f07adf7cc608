// The units of the run scene look for the ship (the walkers' push, the
// closers' pull, the hunting bosses' look-ahead) on the layers of its
// colliders: a mask that misses them leaves those moves dead.
#include <gtest/gtest.h>

#include "enemies/Bot.h"
#include "enemies/EnemySpawner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

TEST(RunUnitsScene, EveryUnitKindLooksForTheShipOnItsLayer) {
    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    test::RunSceneOptions options;
    options.sections.push_back(scenes::AddEnemies);
    test::BuildRunScene(hw, options);
    const eng::GameObject* ship = eng::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(ship->GetComponent<eng::Collider2D>(), nullptr);
    auto* spawner = eng::FindObjectOfType<EnemySpawner>(true);
    ASSERT_NE(spawner, nullptr);
    int units = 0;
    for (auto& h : spawner->botPrefabs) {
        const eng::GameObject* t = h.Get();
        const Bot* bot = t ? t->GetComponent<Bot>() : nullptr;
        if (!bot) continue;
        ++units;
        EXPECT_NE(bot->playerLayerMask & eng::LayerMask::Of(ship->layer), 0u) << t->name;
    }
    EXPECT_GE(units, 26);  // the formation kinds and the bosses
    test::ResetRunInstances();
}

}  // namespace
