// The boss gift and support-package panels credit once per opening, whether
// tapped twice in a frame, tapped again while closing, or taken whole by video.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/GameController.h"
#include "combat/reward/RewardPanels.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/BridgeFixture.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace {

// Compares whole lines, so a message that merely contains the text is not counted.
int CountLines(const eng::LogCapture& log, const std::string& line) {
    const auto& l = log.Lines();
    return static_cast<int>(std::count(l.begin(), l.end(), line));
}

// One complete run, made anew for each case so that no credit or open panel carries over. The
// saved coins, gems and quest count are zeroed before the scene is built, which lets the tests
// compare them with plain totals.
struct PanelRun {
    test::BridgeLaunch launch;
    GameController* game = nullptr;

    PanelRun() {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        GameData::GameWave = 10;
        GameData::Chapter = 0;
        PlayerData::CoinClear = 0;
        PlayerData::GemClear = 0;
        DailyQuestData::UseAbilities = 0;
        test::BuildRunScene(launch.hw, scenes::AddRewardPanels);
        launch.hw.Step();
        game = GameController::Instance.Get();
    }
    // Runs before the launch member is destroyed, so the instances are reset while their world
    // still exists.
    ~PanelRun() {
        test::ResetRunInstances();
    }
    // Reports the rewarded video as watched to the end, from a worker, then steps frames so the
    // game can handle the result. Callers check rewards only after this returns.
    void Video() {
        launch.fakes.ads.rewarded.FinishOnWorker(true);
        launch.hw.Step(5);
    }
};

// At wave 10 in chapter 0 the last argument moves the gift from 72 to 91 coins. The panel test
// below uses those two values as the limits for the amount it finds.
TEST(SpecialGift, CoinGiftFollowsWaveAndChapter) {
    EXPECT_EQ(SpecialGiftSlot::CoinFor(10, 0, 40.0f), 72);
    EXPECT_EQ(SpecialGiftSlot::CoinFor(10, 0, 50.0f), 91);
    EXPECT_EQ(SpecialGiftSlot::CoinFor(10, 2, 40.0f), 291);
    EXPECT_EQ(minor::Name(7), "");
}

// The orders of input both panel tests go through. The first two take a single reward; the last
// two take everything by video, and the final one adds late taps.
enum class Take { DoubleTap, TapWhileClosing, ByVideo, VideoThenTap };

TEST(RewardPanels, GiftCreditsOncePerOpening) {
    const struct {
        const char* name;
        Take take;
    } cases[] = {{"two taps in a frame", Take::DoubleTap},
                 {"a tap on another gift while closing", Take::TapWhileClosing},
                 {"claim all", Take::ByVideo},
                 {"claim all, then a tap", Take::VideoThenTap}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelRun run;
        eng::LogCapture log;
        SpecialGiftController* gift = SpecialGiftController::Instance.Get();
        ASSERT_NE(gift, nullptr);
        ASSERT_EQ(gift->specialGiftSlots.size(), 3u);
        gift->Show();
        // The gift panel needs about a second before it counts as open and can be tapped.
        run.launch.hw.StepSeconds(1.1f);
        ASSERT_TRUE(gift->isOpen());
        SpecialGiftSlot *coin = nullptr, *gem = nullptr, *skill = nullptr;
        for (auto& s : gift->specialGiftSlots) {
            if (s->rewardInfo == SpecialGiftSlot::RewardInfo::Coin) coin = s.Get();
            if (s->rewardInfo == SpecialGiftSlot::RewardInfo::Gem) gem = s.Get();
            if (s->rewardInfo == SpecialGiftSlot::RewardInfo::Skill) skill = s.Get();
        }
        ASSERT_TRUE(coin && gem && skill);
        // The amounts are read from the slots before anything is taken, since the coin amount is
        // only known to lie between 72 and 91.
        const int coins = coin->coin, gems = gem->gem;
        EXPECT_GE(coins, 72);
        EXPECT_LE(coins, 91);
        // Fixes the skill so that its effect shows in one number, a speedIncrease higher by 0.15.
        skill->randomSkill = 2;  // bullet speed: easy to read back
        const float speed = run.game->speedIncrease;
        const bool all = c.take == Take::ByVideo || c.take == Take::VideoThenTap;

        if (all) {
            // Set before the click, so that a video is ready when the button asks for one.
            run.launch.fakes.ads.rewarded.loaded = true;
            gift->claimAllButton->Click();
            EXPECT_FALSE(coin->button->interactable()) << "no single take while the video plays";
            // A click on the locked slot while the video plays. If it counted, the coins would be
            // credited twice, for example 144 instead of 72.
            coin->button->Click();
            run.Video();
        } else {
            coin->button->Click();
            EXPECT_FALSE(coin->button->interactable());
            EXPECT_FALSE(gift->claimAllButton->interactable());
            // No frame is stepped between the two clicks, so the lock must already hold when the
            // first one returns.
            if (c.take == Take::DoubleTap) coin->button->Click();
        }
        if (c.take == Take::TapWhileClosing || c.take == Take::VideoThenTap) {
            run.launch.hw.Step();
            gem->button->Click();
            skill->button->Click();
        }
        run.launch.hw.Step(3);

        EXPECT_EQ(PlayerData::CoinClear.Get(), coins);
        // A single take credits coins alone, so the late tap on the gem slot must leave this at 0;
        // the video credits all three gifts.
        EXPECT_EQ(PlayerData::GemClear.Get(), all ? gems : 0);
        EXPECT_FLOAT_EQ(run.game->speedIncrease, speed + (all ? 0.15f : 0.0f));
        // One line per opening, even when the video hands over three gifts.
        EXPECT_EQ(CountLines(log, "gift: taken"), 1);
        EXPECT_TRUE(run.game->specialGiftRewarded);
        EXPECT_FALSE(gift->isOpen());
    }
}

TEST(RewardPanels, PackageCreditsOncePerOpeningAndAsksForOneInterstitial) {
    const struct {
        const char* name;
        Take take;
    } cases[] = {{"two taps in a frame", Take::DoubleTap},
                 {"a tap on the other package while closing", Take::TapWhileClosing},
                 {"take both", Take::ByVideo},
                 {"take both, then a tap", Take::VideoThenTap}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelRun run;
        eng::LogCapture log;
        PackageSupportController* pack = PackageSupportController::Instance.Get();
        ASSERT_NE(pack, nullptr);
        ASSERT_EQ(pack->packageSupports.size(), 2u);
        // Makes the offer to take both certain, so the video cases do not depend on chance.
        pack->takeBothChance = 1.0f;
        pack->ShowPanel();
        run.launch.hw.Step();
        ASSERT_TRUE(pack->isOpen());
        // Showing the panel does not mark the package as rewarded; taking one does, as the end of
        // the case checks.
        EXPECT_FALSE(run.game->packageSupportRewarded);
        PackageSupport* heal = pack->packageSupports[0].Get();
        PackageSupport* minorPack = pack->packageSupports[1].Get();
        ASSERT_TRUE(heal->packageHeal);
        // Chosen for the same reason as the gift's skill: it adds 0.15 to speedIncrease, which is
        // easy to read back.
        minorPack->packageId = 2;
        const float speed = run.game->speedIncrease;
        const bool both = c.take == Take::ByVideo || c.take == Take::VideoThenTap;

        if (both) {
            run.launch.fakes.ads.rewarded.loaded = true;
            pack->takeBothButton->Click();
            minorPack->packageButton->Click();
            run.Video();
        } else {
            minorPack->packageButton->Click();
            EXPECT_FALSE(heal->packageButton->interactable());
            EXPECT_FALSE(pack->takeBothButton->interactable());
            if (c.take == Take::DoubleTap) minorPack->packageButton->Click();
        }
        if (c.take == Take::TapWhileClosing || c.take == Take::VideoThenTap) {
            run.launch.hw.Step();
            heal->packageButton->Click();
            minorPack->packageButton->Click();
        }
        run.launch.hw.Step(3);

        // The same in all four cases, because each one takes this package exactly once, alone or
        // as part of both. A second credit would show as 0.30.
        EXPECT_FLOAT_EQ(run.game->speedIncrease, speed + 0.15f);
        EXPECT_EQ(CountLines(log, "package: taken"), 1);
        // Taking both by video still asks for one interstitial, the same as a single take.
        EXPECT_EQ(CountLines(log, "Show interstitial"), 1);
        EXPECT_EQ(DailyQuestData::UseAbilities.Get(), 1);
        EXPECT_TRUE(run.game->packageSupportRewarded);
        EXPECT_FALSE(pack->isOpen());
        // The run screen's controller may be absent from this scene, so control of the ship is
        // checked only when there is one.
        if (GameUIController* ui = GameUIController::Instance.Get()) {
            EXPECT_TRUE(ui->allowMoveControl);
        }
    }
}

}  // namespace
