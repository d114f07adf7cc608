// The roulette, the taken-skill file and the continue offer wired as the run
// scene builds them (the run hub, the ship, the run screen and the skills).
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "art/ArtBook.h"
#include "combat/GameController.h"
#include "combat/hud/DieCounter.h"
#include "combat/hud/ShowDamage.h"
#include "combat/level/LevelUI.h"
#include "combat/ship/PlayerController.h"
#include "combat/skills/Inventory.h"
#include "combat/skills/SelectSkillController.h"
#include "combat/skills/SkillSelect.h"
#include "combat/skills/YourSkillSlot.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"
#include "tests/support/Shots.h"

#include <gtest/gtest.h>

namespace {

using Ints = std::vector<int>;

// Shared by the roulette and continue tests. A test first sets the saved values and the skill
// file, then calls Build, which starts a run from them. Clearing the run instances and calling
// Build again stands for a quit and a resume, as the static saved values and the file both stay.
class RunSkillsScene : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::TutorialPlay = 0;
        GameData::Chapter = 0;
        PlayerData::Gem = 0;
    }
    void TearDown() override {
        test::ResetRunInstances();
    }
    // Not part of SetUp, because the run reads its saved state as it starts: whatever a test wants
    // in it must be written before this call.
    void Build() {
        test::BuildRunScene(hw, scenes::AddExperienceAndSkills);
        hw.Step();
        game = GameController::Instance.Get();
        ui = GameUIController::Instance.Get();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before Build
    // reads it.
    void WriteStory(const std::string& text) { std::ofstream(eng::DataFolder::PathOf("/StoryInfo.txt")) << text; }
    std::string ReadStory() {
        std::ifstream in(eng::DataFolder::PathOf("/StoryInfo.txt"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Steps until every column has landed a card that takes a tap.
    bool WaitForLanding() {
        return hw.StepUntil([this] {
            // A missing column counts as not landed. After 600 steps the wait gives up and returns
            // false, so callers assert on it before they touch a card.
            for (auto& c : game->selectSkillControllers)
                if (!c || !c->landedCard()) return false;
            return true;
        }, 600);
    }
    // Needs a landed card, as the pointer is not checked: call WaitForLanding first.
    int LandedId(int column) {
        return game->selectSkillControllers[column]->landedCard()->GetComponent<SkillSelect>()->id;
    }
    // Goes through the button and not the handler, so a button that has been switched off ignores
    // the tap.
    void Tap(int column) { game->selectSkillControllers[column]->landedCard()->GetComponent<eng::Button>()->Click(); }

    test::HeadlessWorld hw;
    GameController* game = nullptr;
    GameUIController* ui = nullptr;
};

TEST_F(RunSkillsScene, TheFirstPickOfANewRunIsSavedAppliedAndLeadsToThePulseTable) {
    GameData::NewGame = 1;
    WriteStory(R"({"Items":[3,4]})");  // an abandoned run's picks
    Build();
    // A new run empties the file as it starts, before a pick is made.
    EXPECT_EQ(ReadStory(), R"({"Items":[]})");
    ASSERT_TRUE(WaitForLanding());
    EXPECT_TRUE(ui->isSelectKillPanel);
    EXPECT_TRUE(game->isPausing);
    // Skill 14 has a row in the skill table but no effects, so it must not land in a column.
    for (int c = 0; c < 3; ++c) EXPECT_NE(LandedId(c), 14);

    eng::LogCapture log;
    // The id and the second button are fetched before the tap, while the landed cards are sure to
    // be there.
    const int id = LandedId(0);
    eng::Button* second = game->selectSkillControllers[1]->landedCard()->GetComponent<eng::Button>();
    Tap(0);
    EXPECT_FALSE(second->interactable());
    second->Click();  // a second column in the same opening takes nothing
    EXPECT_TRUE(log.Contains("skill: " + std::to_string(id) + " picked"));
    // The file holds the new pick alone; the abandoned run's 3 and 4 are gone.
    EXPECT_EQ(ReadStory(), "{\"Items\":[" + std::to_string(id) + "]}");
    EXPECT_EQ(Inventory::instance->listSkill, Ints{id});
    EXPECT_EQ(DailyQuestData::UseAbilities, 1);
    EXPECT_FALSE(ui->isSelectKillPanel);
    EXPECT_FALSE(ui->isLevelUp);
    // The pick used up the opening's only turn, which is why the panel closed.
    EXPECT_EQ(game->allowSelectSkillCount, 0);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);  // the pulse-table overlay is up
    EXPECT_TRUE(game->isPausing);
}

TEST_F(RunSkillsScene, AnExtraPickReSpinsTheColumnsAndKeepsTheRunPaused) {
    GameData::NewGame = 1;
    Build();
    ASSERT_TRUE(WaitForLanding());
    game->allowSelectSkillCount = 2;  // the extra-pick video was watched
    Tap(0);
    // One of the two picks is left, so the run must not start moving between them.
    EXPECT_TRUE(game->isPausing);
    EXPECT_EQ(game->allowSelectSkillCount, 1);
    // The columns spin again after the first pick, so the second needs its own wait.
    ASSERT_TRUE(WaitForLanding());
    EXPECT_TRUE(ui->isSelectKillPanel);
    // This tap takes the count from 1 to 0, and the panel closes with two skills in the list.
    Tap(2);
    EXPECT_EQ(Inventory::instance->listSkill.size(), 2u);
    EXPECT_FALSE(ui->isSelectKillPanel);
}

// The level is saved as the level-up begins, its pick a few seconds later: a
// quit in between must not leave the level without its skill.
TEST_F(RunSkillsScene, APickOwedByALevelUpIsOfferedAgainAfterAQuit) {
    GameData::NewGame = 0;
    GameData::GameWave = 3;
    WriteStory(R"({"Items":[5]})");
    Build();
    hw.Step(3);
    ASSERT_TRUE(LevelUI::Instance);
    // 50 points are enough to go from level 1 to level 2.
    LevelUI::Instance->AddExp(50);
    hw.Step(10);  // the level is saved; the roulette is still 1 s away
    ASSERT_EQ(GameData::PlayerLevel, 2);
    // This is the gap under test: the level is saved and its pick has not been offered.
    EXPECT_FALSE(ui->isSelectKillPanel);

    test::ResetRunInstances();  // quit, and resume
    // NewGame is still 0, so the second run keeps the file and finds the pick it owes.
    Build();
    ASSERT_TRUE(WaitForLanding());
    EXPECT_TRUE(ui->isSelectKillPanel);
    EXPECT_TRUE(game->isPausing);
    const int id = LandedId(1);
    Tap(1);
    // The pick is added behind the 5 that the run already had.
    EXPECT_EQ(ReadStory(), "{\"Items\":[5," + std::to_string(id) + "]}");
    // The debt is kept in the save and cleared by the pick; if it stayed, the next resume would
    // offer a skill again.
    EXPECT_EQ(GameData::SkillPicksOwed, 0);
    EXPECT_FALSE(game->isPausing);

    test::ResetRunInstances();  // and once paid, a resume offers nothing more
    Build();
    // Steps well past the start, so that a late offer would show up.
    hw.Step(120);
    EXPECT_FALSE(ui->isSelectKillPanel);
    EXPECT_FALSE(game->isPausing);
}

TEST_F(RunSkillsScene, AResumedRunReplaysItsSavedSkillsAndSkipsJunk) {
    GameData::NewGame = 0;
    GameData::GameWave = 3;
    // 99 and 0 are not skill ids and are dropped. The rest keep their order and the repeat: 5, 1,
    // 1.
    WriteStory(R"({"Items":[5,99,1,0,1]})");
    eng::LogCapture log;
    Build();
    hw.Step(3);
    Inventory* inv = Inventory::instance.Get();
    ASSERT_NE(inv, nullptr);
    EXPECT_TRUE(inv->replayed());
    EXPECT_EQ(inv->listSkill, (Ints{5, 1, 1}));
    // Replaying does more than fill the list: the effects are applied to the game again, here the
    // bullet time of skill 5 and the health bonus.
    EXPECT_TRUE(game->bulletTime);
    EXPECT_FLOAT_EQ(game->increaseHpPercent, 0.25f);
    EXPECT_TRUE(log.Contains("skipping unknown skill id 99"));
    ASSERT_GE(inv->yourSkillSlots.size(), 3u);
    // The slots on show follow the list, so the first holds 5 and the third the second 1.
    EXPECT_EQ(inv->yourSkillSlots[0]->skill.id, 5);
    EXPECT_EQ(inv->yourSkillSlots[2]->skill.id, 1);
    EXPECT_FALSE(inv->yourSkillSlots[3]->filled);
    // A resumed run opens no roulette.
    hw.StepSeconds(1);
    EXPECT_FALSE(ui->isSelectKillPanel);

    // The roulette still offers the repeatable one but never the "once" one again.
    ASSERT_FALSE(game->selectSkillControllers[0]->listSkill.empty());
    for (auto& card : game->selectSkillControllers[0]->listSkill)
        EXPECT_NE(card->GetComponent<SkillSelect>()->id, 5);
}

TEST_F(RunSkillsScene, ADamagedSkillFileIsAnEmptyListWithALogLine) {
    GameData::NewGame = 0;
    GameData::GameWave = 3;
    // The text stops in the middle of the list. The 5 could still be read, but a file that does
    // not parse gives up all its picks.
    WriteStory("{\"Items\":[5,");
    eng::LogCapture log;
    Build();
    hw.Step(3);
    EXPECT_TRUE(Inventory::instance->listSkill.empty());
    EXPECT_TRUE(log.Contains("StoryInfo.txt"));
}

TEST_F(RunSkillsScene, DamageNumbersRiseOverTheirPointFadeAndEndAtTheirTime) {
    GameData::NewGame = 0;
    Build();
    ShowDamage* show = ShowDamage::Instance.Get();
    ASSERT_NE(show, nullptr);
    // The same point for three kinds: a plain hit, a hit with both flags set, and a heal. Hits
    // print a minus and heals a plus.
    show->Show(14, {100, 50}, {});
    show->Show(100, {100, 50}, {true, true});
    show->Show(12, {100, 50}, hud::HealKind());
    ASSERT_EQ(show->liveNumbers(), 3u);
    std::vector<std::string> texts;
    for (size_t i = 0; i < 3; ++i) texts.push_back(show->NumberAt(i).text);
    EXPECT_EQ(texts, (std::vector<std::string>{"-14", "-100", "+12"}));
    EXPECT_EQ(show->NumberAt(1).fontSize, 50);
    EXPECT_EQ(show->NumberAt(0).position, eng::Vector2(100, 50));
    EXPECT_FLOAT_EQ(show->NumberAt(0).color.a, 1);
    // Half the time on, the tweens are through: risen by the spread's height and faded out.
    hw.StepSeconds(show->duration * 0.5 + 0.05);
    const ShowDamage::Shown risen = show->NumberAt(0);
    // The height gained is exact, while the sideways shift can be anything up to moveAmount.x
    // either way.
    EXPECT_FLOAT_EQ(risen.position.y, 50 + show->moveAmount.y);
    EXPECT_LE(std::fabs(risen.position.x - 100), show->moveAmount.x);
    EXPECT_FLOAT_EQ(risen.color.a, 0);
    // With the first half this makes duration + 0.1 s, just past the end of the three numbers.
    hw.StepSeconds(show->duration * 0.5 + 0.05);
    EXPECT_EQ(show->liveNumbers(), 0u);
    // This number starts under the old duration and keeps it when the field changes below.
    show->OnTakeDamage({7}, {0, 0, 0});
    EXPECT_EQ(show->liveNumbers(), 1u);
    // A shorter duration ends a later number first: each still goes at its own time.
    show->duration = 0.5f;
    show->OnTakeDamage({8}, {0, 0, 0});
    // After 0.6 s the 8, shown for 0.5 s, is gone although it came last. The 7 stays until its own
    // time, which passes within the next 0.5 s.
    hw.StepSeconds(0.6);
    ASSERT_EQ(show->liveNumbers(), 1u);
    EXPECT_EQ(show->NumberAt(0).text, "-7");
    hw.StepSeconds(0.5);
    EXPECT_EQ(show->liveNumbers(), 0u);
}

class ContinueOfferScene : public RunSkillsScene {
protected:
    // Starts a resumed run and opens the offer as the ship's death would. Returns null when the
    // panel did not open, so callers assert first.
    DieCounter* Open() {
        GameData::NewGame = 0;
        GameData::GameWave = 7;
        Build();
        ui->ActiveDieCounter();
        hw.Step();
        return ui->diePanel ? ui->diePanel->GetComponent<DieCounter>() : nullptr;
    }
};

TEST_F(ContinueOfferScene, PayingRevivesOnceAndADoubleTapPaysOnce) {
    // One short of the price of 20.
    PlayerData::Gem = 19;
    DieCounter* die = Open();
    ASSERT_NE(die, nullptr);
    die->coinButton->Click();
    EXPECT_FALSE(die->offer().resolved());  // 19 gems: nothing
    EXPECT_EQ(PlayerData::Gem, 19);

    PlayerData::Gem = 40;
    // 40 gems would cover two payments, so a lack of gems cannot be what stops the second one.
    die->coinButton->Click();
    die->coinButton->Click();
    // Calling the handlers directly gets round the disabled button: the offer itself has to refuse
    // once it is settled, for paying and for declining alike.
    die->OnButtonCoin();
    die->OnButtonNoThanks();
    EXPECT_EQ(PlayerData::Gem, 20);
    EXPECT_EQ(GameData::DieCounterCount, 1);
    EXPECT_EQ(DailyQuestData::CrystalSpend, 20);
    EXPECT_EQ(DailyQuestData::Revive, 1);
    EXPECT_FALSE(die->coinButton->interactable());
    EXPECT_FALSE(ui->runEnd().ended());
    hw.StepSeconds(0.5);
    EXPECT_FALSE(ui->diePanel);  // closed after 0.3 s
    // Longer than the ten seconds the countdown had to run, so a countdown still alive would have
    // ended the run by now.
    hw.StepSeconds(11);
    EXPECT_FALSE(ui->runEnd().ended());  // the countdown died with the panel
}

TEST_F(ContinueOfferScene, TheCountdownEndsTheRunOnceAndShowsDeclineFromFiveSeconds) {
    DieCounter* die = Open();
    ASSERT_NE(die, nullptr);
    EXPECT_EQ(die->dieCounterText->text, "10");
    EXPECT_FALSE(die->noTksButton->activeSelf());
    hw.StepSeconds(5.1);
    // 5.1 s in, the decline button has appeared; it is off when the panel opens.
    EXPECT_TRUE(die->noTksButton->activeSelf());
    eng::LogCapture log;
    // Brings the total to 10.1 s, just past the end of the countdown.
    hw.StepSeconds(5);
    EXPECT_TRUE(ui->runEnd().ended());
    EXPECT_TRUE(log.Contains("result=declined"));
    // The log would say so if something tried to end the run a second time.
    EXPECT_FALSE(log.Contains("already reached"));
}

// Writes the roulette and the continue offer as PNGs for a look:
//   PULSEWING_SHOTS=/tmp ./combat_tests --gtest_also_run_disabled_tests --gtest_filter='*Shots*'
TEST_F(ContinueOfferScene, DISABLED_Shots) {
    test::ShotRig shots(hw);
    eng::Renderer& renderer = shots.renderer;
    const std::string& out = shots.out;
    PlayerData::Gem = 35;
    DieCounter* die = Open();
    ASSERT_NE(die, nullptr);
    // Late enough for the decline button to be in the picture.
    hw.StepSeconds(5.5);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/continue.png"));
}

TEST_F(RunSkillsScene, DISABLED_Shots) {
    test::ShotRig shots(hw);
    eng::Renderer& renderer = shots.renderer;
    const std::string& out = shots.out;
    GameData::NewGame = 0;
    GameData::GameWave = 3;
    WriteStory(R"({"Items":[5,1,1,19,12,27]})");
    Build();
    hw.Step(3);
    // A resumed run with no pick owed opens no roulette, so it is opened by hand.
    ui->SelectSkillTable();
    // Short enough to catch the columns while they still turn.
    hw.StepSeconds(0.7);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/roulette_spin.png"));
    ASSERT_TRUE(WaitForLanding());
    ui->ShowRerollButton(true);
    hw.StepSeconds(1.5);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/roulette.png"));
    Tap(1);
    hw.StepSeconds(1.0);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/announce.png"));
    ui->OnPauseButton();
    hw.Step(30);
    EXPECT_TRUE(renderer.SaveScreenshot(out + "/pause_skills.png"));
}

}  // namespace
