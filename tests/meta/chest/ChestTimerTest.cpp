/*
 * Runs the chest timers against a test clock that moves only when a test moves it. A claim or a
 * first start saves the current ticks as text; GetTimeLeftChest turns that stamp and the clock
 * into remaining ticks, and Label turns those into the words on the chest. Reading can also write:
 * a stamp that lies in the future or can't be parsed is replaced and logged by the read itself, so
 * the next read finds a good one.
 */
#include "meta/chest/ChestTimer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/DateTime.h"
#include "meta/chest/ChestTimerData.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using chest::ChestTimer;
using eng::DateTime;

class ChestTimerTest : public ::testing::Test {
protected:
    test::HeadlessWorld w;
    int64_t Now() { return w.clock().Now().ticks; }
};

TEST_F(ChestTimerTest, AFreshInstallHasTheFreeChestOpenAndStampsTheOthersAtTheFirstStart) {
    // The free chest's default stamp is tick 1, so its period ran out long ago and it opens
    // without SetTimeForFirstTime.
    EXPECT_LE(ChestTimer::GetTimeLeftChest(ChestTimer::kFree), 0);
    ChestTimer::SetTimeForFirstTime();
    EXPECT_EQ(ChestTimerData::LastTimeRegularChest.Get(), "1");
    EXPECT_EQ(ChestTimerData::LastTimeDroneChest.Get(), eng::FormatTicks(Now()));
    EXPECT_EQ(ChestTimerData::LastTimeVeselChest.Get(), eng::FormatTicks(Now()));
    EXPECT_EQ(ChestTimer::GetTimeLeftChest(ChestTimer::kDrone), 3 * DateTime::TicksPerDay);
    // Seven days are 7 * 24 = 168 hours; the label has no day part.
    EXPECT_EQ(ChestTimer::Label(ChestTimer::GetTimeLeftChest(ChestTimer::kVessel)), "Free in: 168:00:00");
    w.clock().Advance(1);
    EXPECT_EQ(ChestTimer::Label(ChestTimer::GetTimeLeftChest(ChestTimer::kVessel)), "Free in: 167:59:59");

    // A later start keeps the stamps.
    w.clock().AdvanceDays(1);
    // The clock has moved on by a day, so a second stamping would change this text and restart the
    // wait.
    const std::string drone = ChestTimerData::LastTimeDroneChest.Get();
    ChestTimer::SetTimeForFirstTime();
    EXPECT_EQ(ChestTimerData::LastTimeDroneChest.Get(), drone);
}

TEST_F(ChestTimerTest, ADroneChestClaimedNowIsFreeSeventyTwoHoursLater) {
    ChestTimer::SetNewTimeChest(ChestTimer::kDrone);
    w.clock().Advance(1);
    EXPECT_EQ(ChestTimer::Label(ChestTimer::GetTimeLeftChest(ChestTimer::kDrone)), "Free in: 71:59:59");
    // With the second already passed this makes 72 * 3600 - 1, leaving exactly one second.
    w.clock().Advance(72 * 3600 - 2);
    EXPECT_EQ(ChestTimer::Label(ChestTimer::GetTimeLeftChest(ChestTimer::kDrone)), "Free in: 00:00:01");
    w.clock().Advance(1);
    EXPECT_EQ(ChestTimer::GetTimeLeftChest(ChestTimer::kDrone), 0);
    EXPECT_EQ(ChestTimer::Label(0), "Free Open!");
}

TEST_F(ChestTimerTest, LabelsPadToTwoDigitsAndNeverWrapHours) {
    struct Case {
        int64_t left;
        const char* text;
    } cases[] = {
        {DateTime::TicksPerSecond, "Free in: 00:00:01"},
        {DateTime::TicksPerSecond / 2, "Free in: 00:00:00"},  // under a second still locked
        {25 * DateTime::TicksPerHour + 61 * DateTime::TicksPerSecond, "Free in: 25:01:01"},
        {0, "Free Open!"},
        {-DateTime::TicksPerDay, "Free Open!"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChestTimer::Label(c.left), c.text) << c.left;
}

TEST_F(ChestTimerTest, AClockSetBackTenYearsAfterAClaimWaitsNoLongerThanThePeriod) {
    for (int id : {ChestTimer::kFree, ChestTimer::kDrone, ChestTimer::kVessel}) {
        ChestTimer::SetNewTimeChest(id);
        const int64_t period = ChestTimer::PeriodDays(id) * DateTime::TicksPerDay;
        // The stamp is now about ten years ahead. Taken as it stands, it would add those years to
        // the wait.
        w.clock().Set(DateTime(Now() - 3652 * DateTime::TicksPerDay));
        eng::LogCapture log;
        EXPECT_EQ(ChestTimer::GetTimeLeftChest(id), period);
        EXPECT_TRUE(log.Contains(std::string("chest: stamp reset kind=") + ChestTimer::TimerName(id) + " reason=future"));
        // It counts down from there and opens one period later.
        w.clock().Advance(60);
        // This holds only if the read above saved the new stamp. A read that merely capped its
        // result would still return the whole period here.
        EXPECT_EQ(ChestTimer::GetTimeLeftChest(id), period - 60 * DateTime::TicksPerSecond);
        w.clock().AdvanceDays(ChestTimer::PeriodDays(id));
        EXPECT_LE(ChestTimer::GetTimeLeftChest(id), 0);
        // The capture is made anew for each chest, so the count is one reset per chest, although
        // three reads followed the clock change.
        EXPECT_EQ(log.Count("reason=future"), 1);
    }
}

TEST_F(ChestTimerTest, ADamagedStampReadsAsItsDefaultOnceAndLogged) {
    // The long one has twenty digits, more than an int64_t can hold; the others break the
    // digits-only form.
    for (const char* bad : {"", "12ab", " 5", "+5", "99999999999999999999", "1.5"}) {
        ChestTimerData::LastTimeRegularChest = bad;
        ChestTimerData::LastTimeDroneChest = bad;
        eng::LogCapture log;
        EXPECT_LE(ChestTimer::GetTimeLeftChest(ChestTimer::kFree), 0) << bad;
        EXPECT_EQ(ChestTimerData::LastTimeRegularChest.Get(), "1");
        // The defaults differ by chest: the free one falls back to "1" and is open, the drone one
        // to now and waits its full three days.
        EXPECT_EQ(ChestTimer::GetTimeLeftChest(ChestTimer::kDrone), 3 * DateTime::TicksPerDay) << bad;
        EXPECT_EQ(ChestTimerData::LastTimeDroneChest.Get(), eng::FormatTicks(Now()));
        EXPECT_TRUE(log.Contains("chest: stamp reset kind=free reason=damaged"));
        EXPECT_TRUE(log.Contains("chest: stamp reset kind=drone reason=damaged"));
        ChestTimer::GetTimeLeftChest(ChestTimer::kDrone);
        // One line for each chest; the extra read just above finds a repaired stamp and adds none.
        EXPECT_EQ(log.Count("reason=damaged"), 2);
    }
}

TEST_F(ChestTimerTest, UnknownIdsDoNothing) {
    ChestTimer::SetNewTimeChest(3);
    ChestTimer::SetNewTimeChest(-1);
    EXPECT_EQ(ChestTimer::GetTimeLeftChest(3), 0);
    EXPECT_EQ(ChestTimerData::LastTimeRegularChest.Get(), "1");
    // "-1" is the drone stamp before any claim or first start.
    EXPECT_EQ(ChestTimerData::LastTimeDroneChest.Get(), "-1");
}

TEST_F(ChestTimerTest, AStampAtTheEndOfTimeNeitherOverflowsNorLocksForever) {
    // Adding seven days to this stamp would overflow. It counts as a future stamp, so the wait
    // restarts from now.
    ChestTimerData::LastTimeVeselChest = eng::FormatTicks(INT64_MAX);
    EXPECT_EQ(ChestTimer::GetTimeLeftChest(ChestTimer::kVessel), 7 * DateTime::TicksPerDay);
    // At this end it is now minus the stamp that would not fit in an int64_t, yet the chest has to
    // read as open.
    ChestTimerData::LastTimeVeselChest = eng::FormatTicks(INT64_MIN);
    EXPECT_LE(ChestTimer::GetTimeLeftChest(ChestTimer::kVessel), 0);
}

}  // namespace
