/*
 * Checks the HUD's rules on plain values, without a scene. The continue offer counts down until a
 * payment, a video, a refusal or the time itself settles it, and each path is then handed to
 * ExpectSettled, which sends every input once more. The damage number tests cover the style chosen
 * for a hit, the rounding of its amount and its place on the UI.
 */
#include "combat/hud/ContinueOffer.h"
#include "combat/hud/DamageNumberStyle.h"

#include <gtest/gtest.h>

namespace {

using hud::ContinueOffer;
using O = ContinueOffer::Outcome;
using S = ContinueOffer::State;

// Every later input after the first outcome must change nothing.
void ExpectSettled(ContinueOffer& offer, S state) {
    EXPECT_EQ(offer.state(), state);
    EXPECT_TRUE(offer.resolved());
    EXPECT_FALSE(offer.buttonsEnabled());
    EXPECT_FALSE(offer.CanWatch());
    // The time left differs by path, 0 after a timeout and more after a payment, so it is compared
    // with itself and not with a fixed value.
    const float left = offer.timeLeft();
    EXPECT_EQ(offer.Tick(20), O::None);
    EXPECT_EQ(offer.Pay(1000), O::None);
    EXPECT_EQ(offer.Decline(), O::None);
    EXPECT_EQ(offer.VideoCompleted(), O::None);
    EXPECT_EQ(offer.VideoFailed(), O::None);
    // VideoShown returns no outcome, so the state and time are read again to show that it changed
    // nothing.
    offer.VideoShown();
    EXPECT_EQ(offer.state(), state);
    EXPECT_EQ(offer.timeLeft(), left);
}

TEST(ContinueOfferRule, EachOutcomeResolvesOnce) {
    {
        SCOPED_TRACE("pay");
        ContinueOffer o;
        // The price is 20. One short changes nothing, and the offer can still be paid afterwards.
        EXPECT_EQ(o.Pay(19), O::None);
        EXPECT_EQ(o.state(), S::Counting);
        EXPECT_EQ(o.Pay(20), O::Revive);
        ExpectSettled(o, S::Revived);
    }
    {
        SCOPED_TRACE("video");
        ContinueOffer o;
        o.VideoShown();
        // 30 s is longer than the whole countdown, so this would end the run if time still
        // counted.
        EXPECT_EQ(o.Tick(30), O::None);  // the countdown stops while it shows
        EXPECT_FALSE(o.buttonsEnabled());
        EXPECT_EQ(o.Pay(100), O::None);
        EXPECT_EQ(o.VideoCompleted(), O::Revive);
        ExpectSettled(o, S::Revived);
    }
    {
        SCOPED_TRACE("failed video");
        ContinueOffer o;
        o.VideoShown();
        EXPECT_EQ(o.VideoFailed(), O::EndRun);
        ExpectSettled(o, S::Ended);
    }
    {
        SCOPED_TRACE("decline");
        ContinueOffer o;
        EXPECT_EQ(o.Decline(), O::EndRun);
        ExpectSettled(o, S::Ended);
    }
    {
        SCOPED_TRACE("timeout");
        ContinueOffer o;
        EXPECT_FALSE(o.declineVisible());
        EXPECT_EQ(o.Tick(4.9f), O::None);
        EXPECT_FALSE(o.declineVisible());
        EXPECT_EQ(o.Tick(0.2f), O::None);
        EXPECT_TRUE(o.declineVisible());
        // 4.9 + 0.2 + 5.0 = 10.1 s runs past the end; the time left is then exactly 0, not -0.1.
        EXPECT_EQ(o.Tick(5.0f), O::EndRun);
        EXPECT_EQ(o.timeLeft(), 0.0f);
        ExpectSettled(o, S::Ended);
    }
    {
        SCOPED_TRACE("pay with a moment left, then the countdown runs out");
        ContinueOffer o;
        o.Tick(9.9f);
        EXPECT_EQ(o.Pay(20), O::Revive);
        EXPECT_EQ(o.Tick(1.0f), O::None);
        ExpectSettled(o, S::Revived);
    }
}

// Rows set several flags at once to fix their order of precedence: the first has its second and
// third flags up and still reads as a heal. A size of 0 means the style sets none;
// ShowDamageTest.cpp has a plain 14 at its template's 34.
TEST(DamageNumbers, StyleByTheFirstRuleThatApplies) {
    using hud::HitKind;
    struct Case {
        HitKind kind;
        int damage;
        const char* text;
        float size;
        bool vibrate;
    } cases[] = {
        {{false, true, true, false, false, false}, 12, "+12", 30, false},  // a heal wins over all
        {{true, true, true, true, false, false}, 100, "-100", 50, true},
        {{true, false, true, true, false, false}, 80, "Head Shot", 50, false},
        {{true, false, true, false, false, false}, 7, "-7", 30, false},
        {{true, false, false, false, true, false}, 9, "-9", 0, false},
        {{true, false, false, false, false, true}, 9, "-9", 0, false},
        {{true, false, false, false, false, false}, 14, "-14", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        hud::DamageStyle s = hud::StyleDamage(c.damage, c.kind);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.fontSize, c.size);
        EXPECT_EQ(s.vibrate, c.vibrate);
    }
    EXPECT_EQ(hud::StyleDamage(5, {true, false, false, false, true, false}).color, eng::Color::Hex(0xCD00CD));
}

TEST(DamageNumbers, RoundingAndPlacement) {
    // Halves go to the even neighbour, so 12.5 falls to 12 while 13.5 rises to 14. Amounts too
    // large for an int stop at its greatest value.
    EXPECT_EQ(hud::RoundDamage(12.5f), 12);
    EXPECT_EQ(hud::RoundDamage(13.5f), 14);
    EXPECT_EQ(hud::RoundDamage(13.4f), 13);
    EXPECT_EQ(hud::RoundDamage(1e12f), 2147483647);

    // The centre of the screen is the UI origin; y grows upwards.
    EXPECT_EQ(hud::ScreenToReference({640, 360}, 1280, 720), eng::Vector2(0, 0));
    // The corner is 640 right of and 360 above the centre, and 1920 / 1280 = 1.5 turns that into
    // 960 and 540.
    EXPECT_EQ(hud::ScreenToReference({1280, 0}, 1280, 720), eng::Vector2(960, 540));
    // Wider and narrower screens scale both axes alike, as the UI does.
    EXPECT_EQ(hud::ScreenToReference({2400, 0}, 2400, 1080), eng::Vector2(1200, 540));
    // The larger of the two ratios is used for both axes: 1920 / 1024 = 1.875 gives 512 * 1.875 =
    // 960 and 384 * 1.875 = 720.
    EXPECT_EQ(hud::ScreenToReference({1024, 0}, 1024, 768), eng::Vector2(960, 720));
    // Odd sizes: the half is rounded down before it is taken off.
    EXPECT_EQ(hud::ScreenToReference({0, 101}, 101, 101, 101, 101), eng::Vector2(-50, -50));
}

}  // namespace
