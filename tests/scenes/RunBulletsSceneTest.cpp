// The run scene's searches between the ship's side and the units look on the
// layers the other side is on: the bullets' area searches (homing, blasts,
// mines) on the units', the units' looks for the ship (the walkers' push, the
// closers' pull, the hunting bosses' look-ahead) on the ship's. A unit kind
// or a mask on another layer would leave those moves dead.
#include <gtest/gtest.h>

#include <vector>

#include "combat/bullets/PlayerBomb.h"
#include "combat/bullets/PlayerBullet.h"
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

class RunBulletsScene : public ::testing::Test {
protected:
    void SetUp() override {
        test::RunSceneOptions options;
        options.sections.push_back(scenes::AddBullets);
        options.sections.push_back(scenes::AddEnemies);
        build_ = test::BuildRunScene(hw_, options);
        auto* spawner = eng::FindObjectOfType<EnemySpawner>(true);
        ASSERT_NE(spawner, nullptr);
        for (auto& h : spawner->botPrefabs)
            if (const eng::GameObject* t = h.Get(); t && (t->tag == "Enemy" || t->tag == "Boss")) units_.push_back(t);
        ASSERT_GE(units_.size(), 26u);  // the formation kinds and the bosses
    }
    void TearDown() override { test::ResetRunInstances(); }

    test::FakeServices fakes_;
    test::HeadlessWorld hw_;
    test::WithPhysics physics_{hw_};
    scenes::GamePlayBuild build_;
    std::vector<const eng::GameObject*> units_;
};

TEST_F(RunBulletsScene, TheBulletsAreaSearchesSeeEveryUnitKind) {
    ASSERT_TRUE(build_.templates.count("PlayerBullet"));
    const auto* bullet = build_.templates["PlayerBullet"]->GetComponent<PlayerBullet>();
    ASSERT_NE(bullet, nullptr);
    for (const eng::GameObject* t : units_)
        EXPECT_NE(bullet->enemyLayerMask & eng::LayerMask::Of(t->layer), 0u) << t->name;
}

TEST_F(RunBulletsScene, EveryUnitKindLooksForTheShipOnItsLayer) {
    const eng::GameObject* ship = eng::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(ship->GetComponent<eng::Collider2D>(), nullptr);
    for (const eng::GameObject* t : units_) {
        const Bot* bot = t->GetComponent<Bot>();
        ASSERT_NE(bot, nullptr) << t->name;
        EXPECT_NE(bot->playerLayerMask & eng::LayerMask::Of(ship->layer), 0u) << t->name;
    }
}

}  // namespace
