// The ship's bullets in the run scene: their area searches (homing, blasts,
// mines) look on the layers of the units they hit, so a unit kind put on
// another layer would be missed by all of them.
#include <gtest/gtest.h>

#include "combat/bullets/PlayerBomb.h"
#include "combat/bullets/PlayerBullet.h"
#include "enemies/EnemySpawner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

TEST(RunBulletsScene, TheBulletsAreaSearchesSeeEveryUnitKind) {
    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    test::RunSceneOptions options;
    options.sections.push_back(scenes::AddBullets);
    options.sections.push_back(scenes::AddEnemies);
    scenes::GamePlayBuild b = test::BuildRunScene(hw, options);
    ASSERT_TRUE(b.templates.count("PlayerBullet"));
    const auto* bullet = b.templates["PlayerBullet"]->GetComponent<PlayerBullet>();
    ASSERT_NE(bullet, nullptr);
    auto* spawner = eng::FindObjectOfType<EnemySpawner>(true);
    ASSERT_NE(spawner, nullptr);
    int units = 0;
    for (auto& h : spawner->botPrefabs) {
        const eng::GameObject* t = h.Get();
        if (!t || (t->tag != "Enemy" && t->tag != "Boss")) continue;
        ++units;
        EXPECT_NE(bullet->enemyLayerMask & eng::LayerMask::Of(t->layer), 0u) << t->name;
    }
    EXPECT_GE(units, 26);  // the formation kinds and the bosses
    test::ResetRunInstances();
}

}  // namespace
