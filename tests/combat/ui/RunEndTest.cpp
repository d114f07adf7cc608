/*
 * Checks how a finished run is paid out: the bonus and rating rules by plain values, then RunEnd
 * objects working on the saved wallet and run tallies. A RunEnd goes from Begin, through
 * RatingClosed when a rating was asked for, to Credit and at most one CreditAgain, while Leave
 * ends an open run unpaid. Each of these calls returns whether it took effect, so the tests make
 * refused calls as well and then look at the balances. The wallet and tallies are shared saved
 * state, which is why the fixture sets them before each of its tests.
 */
#include <gtest/gtest.h>

#include <limits>

#include "combat/ui/RunEnd.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using runend::RunEnd;
using runend::RunResult;

class RunEndTest : public ::testing::Test {
protected:
    // Runs after hw is constructed, so these writes land in the test's own world. The figures give
    // a tally of 120 coins and 4 gems; at multiplier 1 the bonuses add 69 coins and 3 gems.
    void SetUp() override {
        PlayerData::Coin = 1000;
        PlayerData::Gem = 50;
        GameData::NewGame = 0;
        GameData::Chapter = 0;
        GameData::GameWave = 7;
        GameData::BossKilled = 3;
        PlayerData::CoinClear = 120;
        PlayerData::GemClear = 4;
    }
    test::HeadlessWorld hw;
};

TEST(RunEndRules, BonusFormulas) {
    // The expected values fit (chapter + 1) * wave * 10 * multiplier - 1, with the multiplier cut
    // to a whole number first: 1.99 counts as 1 and gives 70 - 1 = 69, while 2.0 gives 139.
    EXPECT_EQ(runend::CoinBonus(0, 7, 1.0f), 69);
    EXPECT_EQ(runend::CoinBonus(0, 7, 1.99f), 69);
    EXPECT_EQ(runend::CoinBonus(0, 7, 2.0f), 139);
    // Chapters count from zero, so chapter 2 triples the bonus: 3 * 40 * 10 * 1 - 1 = 1199.
    EXPECT_EQ(runend::CoinBonus(2, 40, 1.5f), 1199);
    EXPECT_EQ(runend::GemBonus(3, 1.0f), 3);
    // Gems are cut after multiplying, unlike coins: 3 * 1.5 = 4.5 gives 4, and 3 * 1.99 = 5.97
    // gives 5.
    EXPECT_EQ(runend::GemBonus(3, 1.5f), 4);
    EXPECT_EQ(runend::GemBonus(3, 1.99f), 5);
    EXPECT_EQ(runend::GemBonus(3, 2.0f), 6);
    EXPECT_EQ(runend::GemBonus(0, 1.7f), 0);
}

// Damaged figures saturate instead of overflowing (the sanitizer build
// catches an overflow); the credit on top of a full wallet stays full.
TEST(RunEndRules, DamagedFiguresSaturate) {
    // One below the maximum, because the final minus one is still taken from the saturated
    // product.
    EXPECT_EQ(runend::CoinBonus(2147483647, 2147483647, 2.0f), std::numeric_limits<Amount>::max() - 1);
    EXPECT_EQ(runend::GemBonus(2147483647, 1e30f), std::numeric_limits<Amount>::max());
    runend::Rewards r;
    r.coinClear = std::numeric_limits<Amount>::max();
    r.coinBonus = 5;
    EXPECT_EQ(r.coins(), std::numeric_limits<Amount>::max());
}

TEST_F(RunEndTest, ACreditOnAFullWalletKeepsItFull) {
    // Written straight to the store to stand for a damaged balance; reading it as an Amount has to
    // clamp, since infinity has no integer value.
    eng::Prefs::SetFloat("Coin", std::numeric_limits<float>::infinity());
    RunEnd end;
    ASSERT_TRUE(end.Begin(RunResult::Complete, false));
    ASSERT_TRUE(end.Credit(1.5f, 1.5f));
    EXPECT_EQ(PlayerData::Coin.Get(), std::numeric_limits<Amount>::max());
}

TEST(RunEndRules, RatingEveryThirdPlayUntilRated) {
    for (int plays = 0; plays <= 12; ++plays) {
        SCOPED_TRACE(plays);
        // The plays > 0 part matters because 0 % 3 is also 0, and a player with no plays must not
        // be asked.
        EXPECT_EQ(runend::ShowsRating(plays, false), plays > 0 && plays % 3 == 0);
        EXPECT_FALSE(runend::ShowsRating(plays, true));
    }
    // In C++ -3 % 3 is 0 too, so a negative count needs the same guard.
    EXPECT_FALSE(runend::ShowsRating(-3, false));
}

TEST_F(RunEndTest, ReachedTwiceFromTwoPathsCreditsOnce) {
    RunEnd end;
    ASSERT_TRUE(end.Begin(RunResult::Complete, false));
    EXPECT_FALSE(end.Begin(RunResult::Declined, false));  // the continue offer runs out later
    ASSERT_TRUE(end.Credit(1.0f, 1.0f));
    EXPECT_FALSE(end.Begin(RunResult::Dead, false));
    EXPECT_FALSE(end.Credit(1.0f, 1.0f));
    // The first result stands; the refused calls must not overwrite it.
    EXPECT_EQ(end.result(), RunResult::Complete);
    EXPECT_EQ(PlayerData::Coin.Get(), 1000 + 120 + 69);
    EXPECT_EQ(PlayerData::Gem.Get(), 50 + 4 + 3);
    // The line still shows 120 + 69 coins and 4 + 3 gems after the credit, so the amounts come
    // from the RunEnd's own rewards and not from the saved tallies, which Credit clears.
    EXPECT_EQ(end.LogLine(7), "run: end result=complete wave=7 coins=189 gems=7");
}

TEST_F(RunEndTest, CreditFinishesTheSavedRunSoAKillAndRelaunchCreditNothing) {
    {
        RunEnd end;
        ASSERT_TRUE(end.Begin(RunResult::Dead, false));
        ASSERT_TRUE(end.Credit(1.0f, 1.0f));
    }
    EXPECT_EQ(GameData::NewGame.Get(), 1);
    EXPECT_EQ(PlayerData::CoinClear.Get(), 0);
    EXPECT_EQ(PlayerData::GemClear.Get(), 0);
    // Taken before the store reopens, so that the checks below measure only what the second RunEnd
    // adds.
    const Amount coin = PlayerData::Coin, gem = PlayerData::Gem;
    // The process dies on the result panel; the next launch reopens the store.
    hw.RestartStore();
    EXPECT_EQ(GameData::NewGame.Get(), 1);
    RunEnd relaunched;
    ASSERT_TRUE(relaunched.Begin(RunResult::Dead, false));
    ASSERT_TRUE(relaunched.Credit(1.0f, 1.0f));
    // Only the wave bonus of a fresh run: no tallies of the old one again.
    EXPECT_EQ(relaunched.rewards().coinClear, 0);
    EXPECT_EQ(relaunched.rewards().gemClear, 0);
    EXPECT_EQ(PlayerData::Gem.Get(), gem + 3);
    EXPECT_EQ(PlayerData::Coin.Get(), coin + 69);
}

TEST_F(RunEndTest, DoubleRewardCreditsTheSameAmountsOnceMore) {
    RunEnd end;
    EXPECT_FALSE(end.CreditAgain());  // nothing credited yet
    // The second argument asks for the rating panel, which puts a stage between Begin and Credit.
    ASSERT_TRUE(end.Begin(RunResult::Declined, true));
    EXPECT_EQ(end.stage(), RunEnd::Stage::Rating);
    EXPECT_FALSE(end.Credit(1.0f, 1.0f));  // not before the rating panel closes
    ASSERT_TRUE(end.RatingClosed());
    // Different multipliers show that coins and gems are worked out separately: 69 coins at 1.0
    // and 3 * 2 = 6 gems at 2.0.
    ASSERT_TRUE(end.Credit(1.0f, 2.0f));
    ASSERT_TRUE(end.CreditAgain());
    EXPECT_FALSE(end.CreditAgain());
    // Both credits include the tally as well as the bonus: 2 * 189 coins and 2 * 10 gems.
    EXPECT_EQ(PlayerData::Coin.Get(), 1000 + 2 * (120 + 69));
    EXPECT_EQ(PlayerData::Gem.Get(), 50 + 2 * (4 + 6));
}

TEST_F(RunEndTest, LeavingAnOpenRunCreditsNothingAndEndsIt) {
    RunEnd end;
    // True means this call ended the run. The 120 coins and 4 gems collected so far are dropped,
    // as the zero amounts in the log line show.
    EXPECT_TRUE(end.Leave());
    EXPECT_EQ(end.result(), RunResult::Home);
    EXPECT_FALSE(end.Begin(RunResult::Dead, false));
    EXPECT_FALSE(end.Credit(1.0f, 1.0f));
    EXPECT_FALSE(end.CreditAgain());
    EXPECT_EQ(PlayerData::Coin.Get(), 1000);
    EXPECT_EQ(end.LogLine(7), "run: end result=home wave=7 coins=0 gems=0");

    RunEnd after;  // leaving the result panel is not a second end
    ASSERT_TRUE(after.Begin(RunResult::Dead, false));
    ASSERT_TRUE(after.Credit(1.0f, 1.0f));
    EXPECT_FALSE(after.Leave());
}

}  // namespace
