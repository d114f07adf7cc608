// The run fires and lives with the equipped ship ("MainShip"), whichever ship
// the per-ship selector was last left on (the hangar moves it to every ship
// it shows).
#include <gtest/gtest.h>

#include "combat/life/Unit.h"
#include "combat/ship/PlayerController.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunScene.h"

namespace {

struct Case {
    const char* what;
    int selectorBefore;  // -1: never written (a fresh save)
};

TEST(EquippedShipScene, DamageAndHpAreTheEquippedShips) {
    const Case cases[] = {{"fresh save", -1}, {"hangar left on water", 0}, {"hangar left on poison", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::HeadlessWorld hw;
        GameData::TutorialPlay = 0;
        eng::Prefs::SetFloat("MsFireDmg", 595);
        eng::Prefs::SetFloat("MsFireHp", 8175);
        eng::Prefs::SetFloat("MsPoisonDmg", 7);
        if (c.selectorBefore >= 0) GameData::CurrentMainShipId = c.selectorBefore;
        // "MainShip" unset: the fire ship, its default.
        test::BuildRunScene(hw, [](scenes::GamePlayBuild& b) { scenes::AddShipLife(b); });
        hw.Step(2);
        PlayerController* pc = PlayerController::Instance.Get();
        Unit* unit = Unit::Instance.Get();
        ASSERT_TRUE(pc && unit);
        EXPECT_FLOAT_EQ(pc->baseDamage(), 595);
        EXPECT_FLOAT_EQ(pc->playerDamage(), 595);
        EXPECT_GE(unit->maxHp, 8175);
    }
}

}  // namespace
