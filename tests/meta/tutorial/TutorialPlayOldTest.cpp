// The first-launch tutorial in its own scene, headless: its steps in order on
// the run's components in tutorial mode, driven through the scene's bindings.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/pulse/DotButton.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/pulse/Pulse.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/LoadWave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "foundation/loading/LoadingStartScene.h"
#include "foundation/save/GameData.h"
#include "meta/tutorial/TutorialPlayOld.h"
#include "scenes/Scenes.h"
#include "scenes/tutorial/TutorialOldScene.h"
#include "tests/support/FakeServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/UiHelpers.h"

namespace {

bool Shown(const eng::Handle<eng::GameObject>& h) { return h && h->activeInHierarchy(); }

class TutorialOldTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenes::RegisterAll(hw.world());
        ASSERT_EQ(GameData::TutorialPlay.Get(), 1);  // a fresh folder
        hw.BuildScene(scenes::kTutorialOld, scenes::BuildTutorialOld);
        hw.Step(2);
        t = TutorialPlayOld::Instance.Get();
        ASSERT_NE(t, nullptr);
    }
    void TearDown() override { test::ResetRunInstances(); }

    // The battle's enemies, as the registry lists them.
    std::vector<Bot*> Enemies() {
        std::vector<Bot*> out;
        if (EnemyController* reg = EnemyController::Find())
            for (auto& h : reg->listEnemies)
                if (Bot* b = h.Get(); b && !b->destroyed) out.push_back(b);
        return out;
    }
    void KillAll() {
        for (Bot* b : Enemies()) b->DestroyIt();
    }
    TestJoy* Stick() { return PlayerMovement::Instance->ActiveJoystick(); }
    MoveButton* SkillButton() { return PlayerMovement::Instance->ActiveSkillButton(); }

    test::FakeServices fakes;
    test::HeadlessWorld hw;
    test::UiHarness ui{hw};
    eng::LogCapture log;
    TutorialPlayOld* t = nullptr;
};

TEST_F(TutorialOldTest, StepsInOrderFromFirstLaunchToThePortal) {
    // 1. Opens on the steering hint of the side; the scanner waits.
    EXPECT_EQ(log.Count("tutorial: start side=" + std::to_string(t->side())), 1);
    const auto events = fakes.analytics.events();
    EXPECT_NE(std::find(events.begin(), events.end(), "player_tutorial_start"), events.end());
    const auto side = static_cast<size_t>(t->side());
    EXPECT_TRUE(Shown(t->useJoystickToMove[side]));
    EXPECT_FALSE(Shown(t->useJoystickToMove[1 - side]));
    EXPECT_FALSE(Shown(t->pulseTable));
    ASSERT_TRUE(t->dotScanRun);
    EXPECT_FALSE(t->dotScanRun->Running());

    // 2. Three seconds of steering: the skill hint. A skill press before it is not the step.
    SkillButton()->OnPointerDownEvent.Invoke();
    EXPECT_EQ(t->step(), "steer");
    Stick()->OnTutorialEvent.Invoke();
    EXPECT_FALSE(Shown(t->useJoystickToMove[side]));
    EXPECT_TRUE(Shown(t->useSkillButton[side]) && Shown(t->tapToUseSkill[side]));

    // 3 and 4. The skill's press shows the table; four nodes inside the 4 x 4
    // square 3 s later; formation 3 seven seconds after that.
    SkillButton()->OnPointerDownEvent.Invoke();
    EXPECT_TRUE(Shown(t->pulseTable));
    hw.StepSeconds(2.9);
    EXPECT_TRUE(t->pulseList.empty());
    hw.StepSeconds(0.15);
    ASSERT_EQ(t->pulseList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Pulse* p = t->pulseList[i].Get();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->tutorial);
        EXPECT_EQ(p->j, static_cast<int>(i));
        const eng::Vector3 at = p->transform().position();
        EXPECT_LE(std::fabs(at.x), 2.0f);
        EXPECT_LE(std::fabs(at.y), 2.0f);
    }
    hw.StepSeconds(6.8);
    EXPECT_TRUE(Enemies().empty());
    hw.StepSeconds(0.3);
    EXPECT_EQ(Enemies().size(), 4u);
    EXPECT_EQ(EnemyController::Find()->tutorialSpawnCount, 1);
    EXPECT_TRUE(t->dotScanRun->Running());

    // 5. The first wave cleared: the table step 6 s (and the nodes' 1 s) later, with the game stopped.
    KillAll();
    hw.StepSeconds(6.9);
    EXPECT_NE(t->step(), "table");
    hw.StepSeconds(0.2);
    EXPECT_EQ(t->step(), "table");
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(t->tapToPulseTable));
    ASSERT_TRUE(t->pulseTableButton && t->pulseTableButton->interactable());

    // 6 and 7. The table opens; each guided tap moves the hand on; the eighth shows continue.
    t->pulseTableButton->Click();
    EXPECT_FALSE(Shown(t->tapToPulseTable));
    ASSERT_EQ(t->dotButtonsForTut.size(), 8u);
    ASSERT_TRUE(t->continueButton);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(t->handTuts[static_cast<size_t>(i)]));
        EXPECT_FALSE(Shown(t->tapToContinue));
        EXPECT_FALSE(t->continueButton->interactable());
        t->dotButtonsForTut[static_cast<size_t>(i)]->Click();
        hw.Step();
    }
    EXPECT_TRUE(Shown(t->tapToContinue));
    EXPECT_TRUE(t->continueButton->interactable());
    t->dotButtonsForTut[7]->Click();  // a ninth tap changes nothing
    EXPECT_EQ(log.Count("tutorial: step dot-8"), 1);

    // 8. Continue gives the time back; OK comes 2 s later even when the game
    // is stopped again meanwhile (the pause panel, a hidden window).
    t->continueButton->Click();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    hw.world().SetTimeScale(0);
    hw.StepSeconds(1.9);
    EXPECT_FALSE(Shown(t->okButton));
    hw.StepSeconds(0.2);
    EXPECT_TRUE(Shown(t->okButton));
    hw.world().SetTimeScale(1);

    // 9. OK: the second wave (formation 0) with every slot open again.
    t->okButton->GetComponent<eng::Button>()->Click();
    hw.Step(2);
    EXPECT_EQ(EnemyController::Find()->tutorialSpawnCount, 2);
    EXPECT_EQ(Enemies().size(), 5u);
    for (auto& d : t->dotButtons) EXPECT_TRUE(d->dotButton->interactable());

    // 10. The second wave cleared: the portal at the centre; entering it ends the tutorial.
    KillAll();
    hw.Step(4);
    LoadWave* lw = LoadWave::Instance.Get();
    ASSERT_TRUE(lw && lw->loadWave);
    EXPECT_LT(eng::Vector2(lw->loadWave->transform().position()).Magnitude(), 1e-4f);
    EXPECT_EQ(t->step(), "portal");
    eng::GameObject* ship = eng::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    lw->loadWave->GetComponent<BlackHole>()->OnTriggerEnter2D(ship->GetComponent<eng::Collider2D>());
    EXPECT_EQ(GameData::TutorialPlay.Get(), 0);
    EXPECT_EQ(log.Count("tutorial: end"), 1);
    EXPECT_EQ(LoadingStartScene::FirstScene(), "GameMenu");  // the next launch opens the menu
    // The steps came in the order the tutorial teaches them.
    const std::vector<std::string> order{"steer", "skill", "pulse-table", "nodes", "first-wave", "table",
                                         "open-table", "dot-1", "dot-8", "tap-to-continue", "continue",
                                         "ok", "second-wave", "portal"};
    size_t at = 0;
    for (const auto& line : log.Lines()) {
        if (at < order.size() && line == "tutorial: step " + order[at]) ++at;
    }
    EXPECT_EQ(at, order.size());
}

}  // namespace
