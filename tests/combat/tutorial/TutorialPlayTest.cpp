// The second battle tutorial in a test scene of its own: the guided combo
// turns as `turn` allows them, the collect button's reward, the screen-wrap
// lesson through the ship's wrap, and the end of its fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/tutorial/TutorialPlay.h"
#include "enemies/Bot.h"
#include "enemies/kinds/Enemy000.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

// What a test needs from the built scene. The objects belong to the scene and not to this struct.
// The position in slots is the dot number that the turn table uses.
struct Lesson {
    TutorialPlay* t = nullptr;
    std::vector<eng::Button*> slots;
};

// Starts switched off, so a later check that it is active proves that the tutorial turned it on.
eng::GameObject* Hidden(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* g = eng::NewObject(name, parent);
    g->SetActive(false);
    return g;
}

// The component with the widgets its handlers move: 32 dot buttons, the
// hands of the four turns (4, 4, 5 and 5), the captions and the continue.
Lesson BuildLesson(test::HeadlessWorld& hw, int turn) {
    Lesson l;
    hw.BuildScene("TutorialPlayTest", [&] {
        eng::GameObject* ui = eng::NewUiRoot("UI");
        l.t = eng::NewObject("TutorialPlay")->AddComponent<TutorialPlay>();
        // Set before the first step, so the component starts with the turn already chosen.
        l.t->turn = turn;
        for (int s = 0; s < 32; ++s) {
            auto* b = eng::NewObject("Dot" + std::to_string(s), ui)->AddComponent<eng::Button>();
            // Dots start off, so a dot found on later was opened by the tutorial.
            b->SetInteractable(false);
            l.slots.push_back(b);
            // The same button is kept twice: a handle for the component and a plain pointer for
            // the test.
            l.t->dotButtons.emplace_back(b);
        }
        for (int k : {4, 4, 5, 5}) {
            HandInfo info;
            // One hand per tap: the counts 4, 4, 5 and 5 match the number of dots in the rows of
            // the turn table.
            for (int i = 0; i < k; ++i) info.hand.emplace_back(Hidden("Hand", ui));
            l.t->handInfos.push_back(info);
        }
        l.t->chuThichChonPulse = eng::NewObject("Caption", ui)->AddComponent<eng::Label>("", 30);
        l.t->pulseTableDescriptionLabel = eng::NewObject("Description", ui)->AddComponent<eng::Label>("", 30);
        l.t->tapToContinueButton = Hidden("TapToContinue", ui);
        l.t->handTapToContinue = Hidden("HandTapToContinue", ui);
        l.t->selectPulseTable = Hidden("Select", ui);
        l.t->pulseTableButton = eng::NewObject("PulseTableButton", ui)->AddComponent<eng::Button>();
        l.t->youHereText = Hidden("YouHere", ui);
        l.t->winText = Hidden("Win", ui);
        l.t->coin = Hidden("Coin", ui);
        l.t->gem = Hidden("Gem", ui);
        l.t->battleText = Hidden("Battle", ui);
    });
    hw.Step();
    return l;
}

class TutorialPlayTest : public ::testing::Test {
protected:
    void TearDown() override { test::ResetRunInstances(); }
    test::HeadlessWorld hw;
};

TEST_F(TutorialPlayTest, GuidedTurnsFollowTheTable) {
    // One guided turn: its handler, the dots in the order they must be tapped, the event count
    // once it is done, and the caption shown when it begins.
    struct TurnRow {
        void (TutorialPlay::*tap)();
        std::vector<int> slots;
        int next;
        std::string caption;
    };
    const std::vector<TurnRow> table{
        {&TutorialPlay::OnDotSelectButton, {2, 11, 20, 29}, 20, ""},
        {&TutorialPlay::OnDotSelectButtonTurn2, {10, 19, 28, 5}, 30, "Cool? Let's make double-node combo"},
        {&TutorialPlay::OnDotSelectButtonTurn3, {5, 29, 18, 27, 4}, 40, "Tap node to un-assign and make  triple-node combo"},
        {&TutorialPlay::OnDotSelectButtonTurn4, {11, 19, 27, 26, 12}, 45, "Tap node to un-assign and make  quad-node combo"},
    };
    // Turn 0 plays the first row only and turn 3 plays the four of them, the two ends of the
    // range.
    for (int turn : {0, 3}) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        Lesson l = BuildLesson(hw, turn);
        TutorialPlay& t = *l.t;
        EXPECT_FALSE(t.pulseTableButton->interactable());  // off until the table is chosen
        t.OnPulseTableButton();
        t.OnPulseTableButton();  // once
        for (size_t k = 0; k < table.size(); ++k) {
            const TurnRow& row = table[k];
            if (static_cast<int>(k) > turn) {
                // A turn `turn` leaves out never runs.
                const int before = t.eventCount;
                (t.*row.tap)();
                // The handler was called and had to do nothing, so the count is the same as
                // before.
                EXPECT_EQ(t.eventCount, before);
                continue;
            }
            if (!row.caption.empty()) {
                EXPECT_EQ(t.chuThichChonPulse->text, row.caption);
            }
            for (size_t i = 0; i < row.slots.size(); ++i) {
                SCOPED_TRACE("turn row " + std::to_string(k) + " tap " + std::to_string(i));
                // Before a tap, its dot is on and its hand is showing. The tap hides the hand, and
                // the next round of the loop finds the next pair ready.
                EXPECT_TRUE(l.slots[static_cast<size_t>(row.slots[i])]->interactable());
                EXPECT_TRUE(t.handInfos[k].hand[i]->activeSelf());
                // Continue must not be on offer while taps are still due.
                EXPECT_FALSE(t.tapToContinueButton->activeSelf());
                // Another turn's handler does not take this turn's tap.
                (t.*table[(k + 1) % table.size()].tap)();
                (t.*row.tap)();
                EXPECT_FALSE(t.handInfos[k].hand[i]->activeSelf());
            }
            // The last turn's last button goes off (an earlier turn's may open the next turn).
            if (static_cast<int>(k) == turn) {
                EXPECT_FALSE(l.slots[static_cast<size_t>(row.slots.back())]->interactable());
            }
            // The count ends at a fixed value per turn: with turn 3 it passes 20, 30 and 40 and
            // stops at 45.
            EXPECT_EQ(t.eventCount, row.next);
        }
        EXPECT_TRUE(t.tapToContinueButton->activeSelf());
        EXPECT_TRUE(t.handTapToContinue->activeSelf());
        // Continue gives the time back that the table's selection took.
        hw.world().SetTimeScale(0);
        t.OnTapToContinueButton();
        // The test stopped time itself just before, so a scale of 1 can only come from the
        // handler.
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_FALSE(t.handTapToContinue->activeSelf());
        // The next round builds a new lesson in the same world, so the instances of this one are
        // cleared first.
        test::ResetRunInstances();
    }
}

TEST_F(TutorialPlayTest, CollectPaysOnce) {
    Lesson l = BuildLesson(hw, 0);
    // Earlier tests may have left coins and gems behind, so the reward is measured from what is
    // there now.
    const double coins = PlayerData::Coin, gems = PlayerData::Gem;
    l.t->OnCollectButton();
    l.t->OnCollectButton();  // a second tap while the menu loads
    // Two taps, one reward: 500 and not 1000.
    EXPECT_EQ(PlayerData::Coin.Get(), coins + 500);
    EXPECT_EQ(PlayerData::Gem.Get(), gems + 10);
    EXPECT_EQ(GameData::TutorialPlay.Get(), 0);
    EXPECT_TRUE(l.t->collected());
}

TEST_F(TutorialPlayTest, FightEndsWhenItsEnemiesAreGoneThenTheRewardShows) {
    Lesson l = BuildLesson(hw, 0);
    eng::LogCapture log;
    eng::GameObject* gone = eng::NewObject("Gone");
    // Stands for the last enemy of the fight, since SpawnEnemy has no template to make one from.
    l.t->botEndTutList.emplace_back(gone->AddComponent<Enemy000>());
    l.t->SpawnEnemy();  // no template: only the battle text
    EXPECT_TRUE(l.t->battleText->activeSelf());
    hw.StepSeconds(2.1);
    EXPECT_TRUE(l.t->allowCheckEnd);
    // The check is running by now, but the enemy is still there, so the fight must go on.
    EXPECT_EQ(log.Count("End Tutorial"), 0);
    // Its entry stays in the list and merely reads as empty. An end check that waited for the list
    // itself to be empty would never pass.
    eng::Destroy(gone);  // destroyed without leaving the list
    hw.Step(2);
    // Two steps and a count of exactly one: the end is not announced again on the second.
    EXPECT_EQ(log.Count("End Tutorial"), 1);
    EXPECT_TRUE(l.t->winText->activeSelf());
    hw.StepSeconds(3.1);
    EXPECT_FALSE(l.t->winText->activeSelf());
    // The reward takes the place of the win text, about three seconds after the end.
    EXPECT_TRUE(l.t->coin->activeSelf() && l.t->gem->activeSelf());
}

TEST_F(TutorialPlayTest, ShipLeavingThroughTheRightEdgeEndsTheWrapLesson) {
    TutorialPlay* lesson = nullptr;
    // Runs while the run scene is being built, so the lesson is there from the first step together
    // with the real ship.
    test::BuildRunScene(hw, [&](scenes::GamePlayBuild&) {
        lesson = eng::NewObject("TutorialPlay")->AddComponent<TutorialPlay>();
        lesson->youHereText = Hidden("YouHere", nullptr);
        lesson->throughScreenTut = eng::NewObject("ThroughScreenTut");
        lesson->battleText = Hidden("Battle", nullptr);
    });
    hw.Step(2);
    ASSERT_NE(lesson, nullptr);
    lesson->ThroughScreenTutorial();
    // The call only arms the check; the lesson now waits for the ship to wrap.
    EXPECT_TRUE(lesson->allowCheckThroughScreen);
    eng::GameObject* ship = eng::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    ship->transform().SetPosition({1000, 0, 0});  // far past the right edge
    // The ship's own wrap has to happen and the lesson has to notice it, so two steps are given.
    hw.Step(2);
    EXPECT_FALSE(lesson->allowCheckThroughScreen);
    EXPECT_TRUE(lesson->youHereText->activeSelf());
    EXPECT_FALSE(lesson->throughScreenTut->activeSelf());
    EXPECT_TRUE(lesson->battleText->activeSelf());  // the fight began
    hw.StepSeconds(1.1);
    // The text goes off by itself after about a second.
    EXPECT_FALSE(lesson->youHereText->activeSelf());
}

}  // namespace
