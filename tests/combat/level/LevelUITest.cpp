/*
 * Puts the experience bar, the wave advance and the star pickup in a headless scene and checks
 * what they leave in the save and on the controllers. Build writes the save values first, then
 * makes the controllers and the bar and runs two frames, so a test begins with a bar that has read
 * its save. From there a test sets the shared state by hand (endWave, expCount, allowCheckWave,
 * isPausing), steps frames and reads the outcome. The star tests add a template and a ship, and
 * call the star's trigger directly.
 */
#include <string>
#include <utility>

#include "combat/GameController.h"
#include "combat/level/LevelUI.h"
#include "combat/level/StarExp.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"
#include "combat/ui/GameUIController.h"
#include "enemies/EnemyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/GameData.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"

#include <gtest/gtest.h>

namespace {

class LevelUITest : public ::testing::Test {
protected:
    void Build(int wave, int level = 1, float savedExp = 0, bool newGame = false) {
        GameData::TutorialPlay = 0;
        GameData::NewGame = newGame ? 1 : 0;
        GameData::GameWave = wave;
        GameData::PlayerLevel = level;
        GameData::CurrentExp = savedExp;
        GameData::Chapter = 0;
        hw.BuildScene("Run", [&] {
            game = eng::NewObject("GameController")->AddComponent<GameController>();
            ui = eng::NewObject("GameUIController")->AddComponent<GameUIController>();
            ui->selectSkill = eng::NewObject("SelectSkill");
            reg = eng::NewObject("EnemyController")->AddComponent<EnemyController>();
            eng::GameObject* root = eng::NewUiRoot();
            eng::GameObject* bar = eng::NewObject("LevelUI", root);
            bar_ = bar->AddComponent<LevelUI>();
            bar_->fillImage = bar->AddComponent<eng::UiSprite>("bar_fill");
            bar_->lvText = eng::NewObject("Text", bar)->AddComponent<eng::Label>();
        });
        hw.Step(2);
    }
    // The star template is a static that StarAndShip points at an object of this test's world. It
    // is cleared here so that the next test does not start with a template from a world that is
    // gone.
    void TearDown() override {
        StarExp::starTemplate = nullptr;
        test::ResetRunInstances();
    }
    // The stars' template and a ship that collects them.
    std::pair<eng::GameObject*, eng::CircleCollider2D*> StarAndShip() {
        eng::GameObject* t = eng::NewTemplate("Star");
        t->AddComponent<StarExp>();
        StarExp::starTemplate = t;
        eng::GameObject* ship = eng::NewObject("Ship");
        ship->tag = "Player";
        return {t, ship->AddComponent<eng::CircleCollider2D>(0.5f)};
    }

    test::HeadlessWorld hw;
    GameController* game = nullptr;
    GameUIController* ui = nullptr;
    EnemyController* reg = nullptr;
    LevelUI* bar_ = nullptr;
};

TEST_F(LevelUITest, TheWaveAdvanceClearsThePauseOnceAndAdvancesWhenEveryStarIsIn) {
    Build(3);
    game->isPausing = true;
    reg->endWave = true;
    // One star still in flight: enough to hold the wave at 3, but not to stop the pause from being
    // cleared.
    reg->expCount = 1;
    ui->allowCheckWave = true;
    hw.Step();
    EXPECT_FALSE(game->isPausing);  // on the edge into the advance
    game->isPausing = true;         // the ship died while the stars fly
    hw.Step(30);
    EXPECT_TRUE(game->isPausing);
    EXPECT_EQ(GameData::GameWave, 3);

    // With the last star in, a single frame advances the wave and uses up both flags, so the same
    // wave end cannot count again.
    reg->expCount = 0;
    hw.Step();
    EXPECT_EQ(GameData::GameWave, 4);
    EXPECT_FALSE(reg->endWave);
    EXPECT_FALSE(ui->allowCheckWave);

    // Wave 4 goes on through the portal, never through the bar.
    reg->endWave = true;
    ui->allowCheckWave = true;
    hw.Step(10);
    EXPECT_EQ(GameData::GameWave, 4);
}

TEST_F(LevelUITest, AWaveThatLeftNoStarStillAdvances) {
    Build(7);
    ui->allowCheckWave = false;  // nothing was collected this wave
    reg->expCount = 0;
    reg->endWave = true;
    hw.Step();
    EXPECT_EQ(GameData::GameWave, 8);
    // ... but not while a level-up waits for its pick.
    reg->endWave = true;
    // endWave and a zero star count would advance as they did above; the pending pick alone holds
    // the wave at 8.
    ui->isLevelUp = true;
    hw.Step(5);
    EXPECT_EQ(GameData::GameWave, 8);
}

TEST_F(LevelUITest, NoAdvanceAndNoUnpauseOnceTheRunHasEnded) {
    Build(6);
    ui->LevelComplete(RunResult::Dead);
    // Set after LevelComplete, so the pause checked below is this one. The flags that follow are
    // those that advanced wave 3 in the first test, which leaves the ended run as the reason
    // nothing moves.
    game->isPausing = true;
    reg->endWave = true;
    reg->expCount = 0;
    ui->allowCheckWave = true;
    hw.Step(10);
    EXPECT_TRUE(game->isPausing);
    EXPECT_EQ(GameData::GameWave, 6);
}

TEST_F(LevelUITest, AFullBarLevelsUpKeepsTheOverflowSavedAndOpensThePick) {
    Build(2);
    eng::LogCapture log;
    ASSERT_FLOAT_EQ(bar_->targetExp(), 40);
    // AddExp takes the target off the saved total but does not add its own amount to it: 36 + 50 =
    // 86 is saved beforehand, the level costs 40, and 46 remains. The bar itself restarts at 0
    // against the new target of 80.
    GameData::CurrentExp = 86;  // what the ship's TakeExp saved for the two stars
    bar_->AddExp(36);
    EXPECT_TRUE(ui->allowCheckWave);
    bar_->AddExp(50);
    EXPECT_TRUE(ui->isLevelUp);
    EXPECT_EQ(GameData::PlayerLevel, 2);
    EXPECT_FLOAT_EQ(GameData::CurrentExp, 46);
    EXPECT_FLOAT_EQ(bar_->fill(), 0);
    EXPECT_FLOAT_EQ(bar_->targetExp(), 80);
    EXPECT_EQ(bar_->lvText->text, "Level 2");
    EXPECT_TRUE(log.Contains("level: 2"));

    // Experience during the level-up is banked until the pick.
    bar_->AddExp(20);
    EXPECT_FLOAT_EQ(bar_->tempExp(), 20);
    EXPECT_FALSE(ui->isSelectKillPanel);
    // The pick opens about a second after the level-up, not in the same call, and pauses the game
    // when it does.
    hw.StepSeconds(1.05);
    EXPECT_TRUE(ui->isSelectKillPanel);
    EXPECT_TRUE(game->isPausing);
    // Moves the banked 20 into the bar: 20 / 80 = 0.25.
    bar_->AddTempExp();
    EXPECT_FLOAT_EQ(bar_->fill(), 0.25f);
}

TEST_F(LevelUITest, AResumedRunRebuildsItsBar) {
    Build(6, 2, 30);
    EXPECT_FLOAT_EQ(bar_->fill(), 30.0f / 80.0f);
    EXPECT_EQ(bar_->lvText->text, "Lv. 2");
}

TEST_F(LevelUITest, AtTheCapTheBarIsFullAndReadsLevelMax) {
    Build(6, 11, 0);
    hw.Step();
    EXPECT_TRUE(ui->isLevelMax);
    // At the cap the target is 0, so the fill cannot come from a division by it; it stays at 1 and
    // further experience starts no level-up.
    EXPECT_FLOAT_EQ(bar_->targetExp(), 0);
    bar_->AddExp(500);
    hw.Step();
    EXPECT_FLOAT_EQ(bar_->fill(), 1);
    EXPECT_EQ(bar_->lvText->text, "Level Max");
    EXPECT_FALSE(ui->isLevelUp);
}

TEST_F(LevelUITest, AStarIsCountedOnceWhateverTouchesItTwice) {
    Build(3);
    auto [t, shipCol] = StarAndShip();
    reg->expCount = 2;  // the enemies counted two stars
    StarExp* star = StarExp::Drop({1, 1, 0}, 0, 25);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->exp, 25);
    star->OnTriggerEnter2D(shipCol);
    // A repeated contact in the same state: the count goes from 2 to 1 and must not reach 0, or
    // the wave would advance with a star still out.
    star->OnTriggerEnter2D(shipCol);
    EXPECT_TRUE(star->collected());
    EXPECT_EQ(reg->expCount, 1);
}

// Stars drop all through a fight: a collected one waits in its pool and the
// next drop is that same object, fresh (not collected, its own worth).
TEST_F(LevelUITest, ACollectedStarIsReusedFreshByTheNextDrop) {
    Build(3);
    auto [t, shipCol] = StarAndShip();
    reg->expCount = 2;
    StarExp* first = StarExp::Drop({1, 1, 0}, 0, 25);
    ASSERT_NE(first, nullptr);
    eng::GameObject* go = first->gameObject();
    first->OnTriggerEnter2D(shipCol);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(eng::Pool::Of(t)->available(), 1u);
    StarExp* second = StarExp::Drop({2, 2, 0}, 0, 40);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject(), go);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(second->collected());
    EXPECT_EQ(second->exp, 40);
    EXPECT_EQ(eng::Vector2(go->transform().position()), eng::Vector2(2, 2));
    // The reused star counts again: 2 before the first pickup, 1 after it, 0 now.
    second->OnTriggerEnter2D(shipCol);
    EXPECT_EQ(reg->expCount, 0);
}

}  // namespace
