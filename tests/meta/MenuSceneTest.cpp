// The menu hub in the headless world: the start-up order and the resume
// prompt, the gate of the first launch, the badges, the flash, the back key
// and the transitions that re-check the quest rows.
#include <gtest/gtest.h>

#include "engine/ui/Tween.h"
#include "meta/menu/ButtonMobile.h"
#include "meta/menu/MenuHooks.h"
#include "meta/menu/SmoothScale.h"
#include "tests/support/MenuFixture.h"

namespace {

using menutest::MenuTest;

TEST_F(MenuTest, ResumePromptShowsExactlyForAnUnfinishedRunWithHealth) {
    struct Case {
        int newGame;
        float hp;
        bool prompt;
    } cases[] = {{0, 50.0f, true}, {1, 50.0f, false}, {0, 0.0f, false}, {0, -3.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "NewGame " << c.newGame << " hp " << c.hp);
        GameData::NewGame = c.newGame;
        PlayerData::PlayerHpData = c.hp;
        Build();
        EXPECT_EQ(controller().resumePromptShown(), c.prompt);
        EXPECT_EQ(ui.Find("Menu/ResumePrompt")->activeInHierarchy(), c.prompt);
        // No health left always makes the next run fresh.
        if (c.hp <= 0) {
            EXPECT_EQ(GameData::NewGame.Get(), 1);
        }
    }
}

TEST_F(MenuTest, TheResumePromptIsModalAndConfirmSpendsNothing) {
    GameData::NewGame = 0;
    PlayerData::PlayerHpData = 40.0f;
    GameData::Chapter = 1;
    GameData::HighestChapter = 2;
    Build();
    hw.StepSeconds(0.5);
    const int energy = PlayerData::Energy;
    // Play behind the prompt is out of reach: no map, "Campaign" untouched.
    ui.Tap("Menu/Carousel/Main/TitleMenu/Play");
    hw.Step(2);
    EXPECT_FALSE(Open("WorldMap"));
    EXPECT_EQ(GameData::Chapter.Get(), 1);

    TapAndSettle("Menu/ResumePrompt/Confirm");
    EXPECT_TRUE(log.Contains("menu: resume confirm"));
    EXPECT_EQ(PlayerData::Energy.Get(), energy);
    EXPECT_EQ(GameData::NewGame.Get(), 0);
}

TEST_F(MenuTest, CancelStartsFreshAndHidesThePrompt) {
    GameData::NewGame = 0;
    PlayerData::PlayerHpData = 40.0f;
    Build();
    hw.StepSeconds(0.5);
    TapAndSettle("Menu/ResumePrompt/Cancel");
    EXPECT_EQ(GameData::NewGame.Get(), 1);
    EXPECT_FALSE(ui.Find("Menu/ResumePrompt")->activeInHierarchy());
    EXPECT_TRUE(log.Contains("menu: resume cancel"));
}

TEST_F(MenuTest, GatedHandlersDoNothingDuringTheFirstLaunch) {
    GameData::TutorialPlay = 1;
    Build();
    for (const char* button : {"Play", "Settings", "Quest", "Shop", "Masteries", "Drones", "Video", "Starter"}) {
        SCOPED_TRACE(button);
        ui.Tap(std::string("Menu/") + (std::string(button) == "Settings" ? "TopBar/" : "Carousel/Main/TitleMenu/") + button);
        hw.StepSeconds(0.3);
    }
    EXPECT_FALSE(log.Contains("menu: panel"));
    // Ungated ones still work.
    hub().OnButtonEnergyOn();
    EXPECT_TRUE(Open("Energy"));
}

TEST_F(MenuTest, EveryMainPageButtonOpensAPanelAndEveryCloseReturns) {
    Build();
    int checks = 0;
    hub().hooks.checkDailyQuestRows.AddListener([&] { ++checks; });
    struct Case {
        const char* button;
        const char* panel;  // the object that shows
        const char* log;
    } cases[] = {
        {"TopBar/Settings", "Settings", "settings"}, {"Carousel/Main/TitleMenu/Quest", "Quest", "quest"},
        {"Carousel/Main/TitleMenu/Shop", "Shop", "shop"}, {"Carousel/Main/TitleMenu/Masteries", "Masteries", "masteries"},
        {"Carousel/Main/TitleMenu/Skill", "Skill", "skill"}, {"Carousel/Main/TitleMenu/Video", "Video", "video"},
        {"Carousel/Main/TitleMenu/Daily", "Daily", "daily"}, {"Carousel/Main/TitleMenu/Starter", "Starter", "starter"},
        {"TopBar/Coin", "Coin", "coin"}, {"TopBar/Gem", "Gem", "gem"}, {"TopBar/Energy", "Energy", "energy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TapAndSettle(std::string("Menu/") + c.button);
        EXPECT_TRUE(Open(c.panel));
        EXPECT_TRUE(log.Contains(std::string("menu: panel ") + c.log + " open"));
        TapAndSettle(std::string("Menu/") + c.panel + "/Close");
        EXPECT_FALSE(Open(c.panel));
        EXPECT_TRUE(log.Contains(std::string("menu: panel ") + c.log + " close"));
    }
    // The panels that cover the main page re-check the rows when they open and close.
    EXPECT_GE(checks, 2 * 7);
    // A closed panel's tweens are back at their start.
    EXPECT_NEAR(hub().bgSkillTweenAlpha->tweenFactor(), 0.0f, 1e-5f);
    EXPECT_NEAR(hub().bgSkillTweenScale->tweenFactor(), 0.0f, 1e-5f);
    // The hangars are carousel pages.
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Ship", 1.0);
    EXPECT_EQ(hub().page(), 0);
    TapAndSettle("Menu/Carousel/ShipHangar/Close", 1.0);
    EXPECT_EQ(hub().page(), 1);
    TapAndSettle("Menu/Carousel/Main/TitleMenu/Drones", 1.0);
    EXPECT_EQ(hub().page(), 2);
    EXPECT_TRUE(log.Contains("menu: panel drones open"));
}

TEST_F(MenuTest, OneBackPressClosesTheTopPanelOnlyAndQuitsOnlyFromTheMainPage) {
    Build();
    TapAndSettle("Menu/TopBar/Settings");
    hub().OnButtonEnergyOn();  // a panel over a panel
    hw.Step(2);
    Back(20);  // held for a third of a second
    EXPECT_FALSE(Open("Energy"));
    EXPECT_TRUE(Open("Settings"));
    EXPECT_EQ(platform.quits, 0);
    Back(20);
    hw.StepSeconds(0.5);
    EXPECT_FALSE(Open("Settings"));
    EXPECT_EQ(platform.quits, 0);
    Back();
    EXPECT_EQ(platform.quits, 1);
    EXPECT_TRUE(log.Contains("menu: quit key=back"));
    // The keyboard's Home key is no device key.
    input.InjectKey(eng::Key::Home, true);
    hw.Step(2);
    EXPECT_EQ(platform.quits, 1);
    input.InjectKey(eng::Key::DeviceHome, true);
    hw.Step(2);
    EXPECT_EQ(platform.quits, 2);
}

// A masteries or skill slot as its screen would make it.
class FakeSlot : public eng::Behaviour<FakeSlot>, public UpgradeBadgeSlot {
public:
    Amount cost = 0;
    bool byCoin = true;
    bool warning = false;
    bool EvaluateWarning(Amount coins, Amount gems) override {
        warning = static_cast<float>(cost) <= static_cast<float>(byCoin ? coins : gems);
        return warning;
    }
};

TEST_F(MenuTest, BadgesShowWhenAnUpgradeIsAffordable) {
    Build();
    // The fake alone: the screens' own slots judge their own prices.
    controller().masteriesSlotss.clear();
    controller().shipButtonSkillSlots.clear();
    auto* slot = eng::NewObject("Slot")->AddComponent<FakeSlot>();
    controller().masteriesSlotss.push_back(slot);
    slot->byCoin = false;
    slot->cost = 30;
    PlayerData::Gem = 30;  // the counters' listener re-evaluates
    EXPECT_TRUE(controller().warningMasteries->activeSelf());
    PlayerData::Gem = 29;
    EXPECT_FALSE(controller().warningMasteries->activeSelf());
    EXPECT_FALSE(controller().warningSkill->activeSelf());
}

TEST_F(MenuTest, AnInterruptedFlashLeavesNoLabelColoured) {
    Build();
    controller().WarningResource(true);
    hw.StepSeconds(0.3);
    controller().WarningResource(false);
    EXPECT_EQ(controller().coin->color, eng::Color::white());
    hw.StepSeconds(2.5);
    EXPECT_EQ(controller().coin->color, eng::Color::white());
    EXPECT_EQ(controller().gem->color, eng::Color::white());
    EXPECT_FALSE(controller().gemTweenColor->enabled());
}

TEST_F(MenuTest, ControlSideOptionDisablesTheSideInUse) {
    Build();
    EXPECT_FALSE(controller().moveOption1->interactable());
    EXPECT_TRUE(controller().moveOption2->interactable());
    controller().OnMoveOption2Button();
    EXPECT_EQ(PlayerData::PlayerControlId.Get(), 1);
    EXPECT_EQ(PlayerData::PlayerChangeSetting.Get(), 1);
    EXPECT_TRUE(controller().moveOption1->interactable());
    EXPECT_FALSE(controller().moveOption2->interactable());
}

TEST(SmoothScale, NarrowsWithTheDistanceFromTheMiddle) {
    EXPECT_EQ(SmoothScale::WidthAt(0, 262, 0.4f), 262);
    EXPECT_EQ(SmoothScale::WidthAt(262, 262, 0.4f), 157);  // 157.2
    EXPECT_EQ(SmoothScale::WidthAt(-900, 262, 0.4f), 157);
    EXPECT_EQ(SmoothScale::WidthAt(5, 10, 1.0f), 5);
    EXPECT_EQ(SmoothScale::WidthAt(3, 10, 0.5f), 8);  // 8.5 rounds to even
}

}  // namespace
