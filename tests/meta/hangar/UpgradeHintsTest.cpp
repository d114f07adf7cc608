/*
 * Drives the two tutorial hints through their timers, from the main menu to the hangar's upgrade
 * button. Opening a screen arms a delayed hint, frame updates bring it up, and the next player
 * action hides or cancels it. Pressing the upgrade button ends the sequence for good through a
 * saved flag, and the log shows which hints appeared.
 */
#include "meta/hangar/UpgradeHints.h"

#include <gtest/gtest.h>

#include "foundation/save/GameData.h"
#include "tests/support/HangarFixture.h"

namespace {

using hangar::UpgradeHints;
using hangartest::HangarTest;

// Runs whole 60 Hz frames, so the time simulated can overshoot by up to about a frame. The checks
// therefore sit 0.05 s either side of a delay instead of exactly on it.
void Advance(UpgradeHints& h, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) h.Update(1.0f / 60);
}

TEST_F(HangarTest, HintsLeadFromTheMenuToTheFirstPaidLevelUp) {
    UpgradeHints h;
    h.OnSelectMainShip();
    Advance(h, 0.45f);
    EXPECT_FALSE(h.selectShown());
    Advance(h, 0.1f);
    EXPECT_TRUE(h.selectShown());
    h.OnHangarOpened();
    EXPECT_FALSE(h.selectShown());
    Advance(h, 0.75f);
    EXPECT_FALSE(h.upgradeShown());
    Advance(h, 0.1f);
    EXPECT_TRUE(h.upgradeShown());
    h.OnUpgradeButton();
    EXPECT_FALSE(h.upgradeShown());
    EXPECT_EQ(GameData::TutorialUpgradeShip.Get(), 0);
    const auto lines = log.Lines();
    std::vector<std::string> hints;
    for (const auto& l : lines)
        if (l.rfind("hint: ", 0) == 0) hints.push_back(l);
    EXPECT_EQ(hints, (std::vector<std::string>{"hint: select-ship", "hint: upgrade", "hint: done"}));

    // Never again.
    h.OnSelectMainShip();
    h.OnHangarOpened();
    // Two seconds outlasts both delays, so a hint that was still armed would show here.
    Advance(h, 2);
    EXPECT_FALSE(h.selectShown() || h.upgradeShown());
    EXPECT_EQ(log.Count("hint: "), 3);
}

TEST_F(HangarTest, OpeningTheHangarEarlyCancelsThePendingSelectHint) {
    UpgradeHints h;
    h.OnSelectMainShip();
    Advance(h, 0.2f);
    // At 0.2 s the select hint is still waiting; it must not surface later over the hangar.
    h.OnHangarOpened();
    Advance(h, 1);
    EXPECT_FALSE(h.selectShown());
    EXPECT_TRUE(h.upgradeShown());
    EXPECT_FALSE(log.Contains("hint: select-ship"));
}

TEST_F(HangarTest, HintsStayAwayOnceDone) {
    // Zero is the finished value, the same one the upgrade button leaves behind.
    GameData::TutorialUpgradeShip = 0;
    UpgradeHints h;
    h.OnSelectMainShip();
    Advance(h, 1);
    EXPECT_FALSE(h.selectShown());
    h.OnUpgradeButton();
    EXPECT_FALSE(log.Contains("hint: done"));
}

}  // namespace
