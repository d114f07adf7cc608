// The equipped skill's saved figures as the menu leaves them reach the run: a
// save that equipped the vortex without its figures strikes for the vortex's
// share once the menu has started, not for the default 0.
#include <gtest/gtest.h>

#include "combat/effects/AbilityEffects.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/save/PlayerData.h"
#include "meta/shipskill/ShipSkillShop.h"
#include "tests/support/EnemyFixture.h"

namespace {

TEST(EquippedSkillRunTest, AVortexEquippedWithoutItsFiguresStrikesForItsRankAfterTheMenuStarts) {
    enemytest::RunScene run;
    PlayerData::SetShipButtonSkillState(5, 1);
    PlayerData::SetShipButtonSkillRank(5, 2);
    PlayerData::ShipButtonSkillId = 5;
    ASSERT_EQ(PlayerData::ShipButtonSkillDamagePercent.Get(), 0.0f);
    ShipSkillShop::SyncEquipped();  // what every menu start does
    run.Build(false);

    Bot* unit = run.registry->GetEnemy(enemytest::StandingTemplate()->gameObject(), {0, 2, 0}, 0)->GetComponent<Bot>();

    eng::GameObject* vortex = eng::NewObject("Vortex");
    vortex->transform().localPosition = {0, 2, 0};
    vortex->AddComponent<Vortex>()->turnSpeed = 0;
    eng::GameObject* blade = eng::NewObject("Blade", vortex);
    blade->transform().localPosition = {0, 5, 0};
    blade->AddComponent<eng::CircleCollider2D>(0.3f)->isTrigger = true;
    auto* point = blade->AddComponent<VortexPoint>();
    point->scaleAmount = 0;
    run.hw.Step(2);
    point->damage = 100;
    blade->transform().localPosition = {0, 0, 0};
    run.hw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(unit->currentHp, 1000 - 100 * FiguresAtRank(5, 2).damagePercent / 100);
    EXPECT_LT(unit->currentHp, 1000);
}

}  // namespace
