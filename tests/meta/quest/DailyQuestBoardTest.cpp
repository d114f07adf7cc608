/*
 * Runs the daily quest board through its day check against a controllable clock, a save and a
 * board file on disk. The check compares the saved stamp with the current time and decides whether
 * to keep the board, draw the first one, or reset progress and draw anew. Board ids live in their
 * own file while progress and the stamp live in the save, so the tests damage, restart or move
 * each separately. A bad file costs the player the board but not the progress.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/DateTime.h"
#include "engine/store/Prefs.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/JsonHelper.h"
#include "meta/quest/DailyQuestBoard.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Pass real calendar dates only: the result of FromParts is dereferenced at once.
eng::DateTime At(int y, int mo, int d, int h, int mi, int s = 0) { return *eng::DateTime::FromParts(y, mo, d, h, mi, s); }

// Reads the ids back from disk, so a comparison with the board's memory proves that the draw was
// written.
std::vector<int> FileIds() { return JsonHelper::ReadFile(JsonHelper::kDailyQuestDataFile); }

// Opening the stream truncates the old file, and the temporary closes at the end of the statement,
// so the text is on disk before the next board loads.
void WriteBoardFile(const std::string& text) {
    std::ofstream(eng::DataFolder::PathOf(JsonHelper::kDailyQuestDataFile)) << text;
}

// The world is declared before the log capture, so it is set up first and outlives the capture.
// Its clock starts at 09:30 on 14 March 2026, which the expected stamps below rely on.
class DailyQuestBoardTest : public ::testing::Test {
protected:
    test::HeadlessWorld hw;
    eng::LogCapture log;
};

// Calendar dates decide, not elapsed time: two minutes across midnight is a new day, while almost
// 24 hours within one date is not. The February case is 23 hours long and also crosses a month
// end.
TEST_F(DailyQuestBoardTest, DayCheckCallsOnlyALaterCalendarDayNew) {
    struct Case {
        eng::DateTime stamp, now;
        bool later;
    } cases[] = {
        {At(2026, 3, 13, 23, 59), At(2026, 3, 14, 0, 1), true},
        {At(2026, 3, 14, 0, 1), At(2026, 3, 14, 23, 59), false},
        {At(2026, 3, 14, 12, 0), At(2026, 3, 14, 12, 0), false},
        {At(2017, 12, 20, 12, 0), At(2026, 3, 14, 9, 30), true},
        {At(2026, 2, 28, 8, 0), At(2026, 3, 1, 7, 0), true},
        // A stamp ahead of the clock is never a later day.
        {At(2026, 3, 16, 8, 0), At(2026, 3, 14, 9, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyQuestBoard::IsLaterDay(c.stamp, c.now), c.later)
            << eng::FormatDateTime(c.stamp) << " -> " << eng::FormatDateTime(c.now);
}

// A player may finish runs before the board is first opened. That progress has to count, so the
// first day draws and stamps but must not go through the reset.
TEST_F(DailyQuestBoardTest, FirstVisitDrawsAndStampsButKeepsTheFirstRunsProgress) {
    DailyQuestData::TotalEnemyDestroyed = 150;
    DailyQuestData::Revive = 1;
    DailyQuestBoard board;
    EXPECT_EQ(board.DayCheck(hw.clock().Now()), DailyQuestBoard::Day::FirstDay);

    const std::vector<int> ids = board.data();
    // The second argument is the number of known quests, so valid ids run from 0 to 19.
    EXPECT_TRUE(DailyQuestBoard::IsValidBoard(ids, 20));
    EXPECT_EQ(FileIds(), ids);
    EXPECT_EQ(GameData::DayOnDaily.Get(), "03/14/2026 09:30:00");
    EXPECT_EQ(DailyQuestData::TotalEnemyDestroyed, 150);
    EXPECT_EQ(DailyQuestData::Revive, 1);
    EXPECT_FALSE(log.Contains("quest: reset"));
    EXPECT_TRUE(log.Contains("quest: board ids="));
}

TEST_F(DailyQuestBoardTest, TheSameDayReadsTheSameBoardBackAfterARestart) {
    std::vector<int> first;
    {
        DailyQuestBoard board;
        board.DayCheck(hw.clock().Now());
        first = board.data();
    }
    hw.Step();  // commit
    hw.RestartStore();
    hw.clock().Advance(10 * 3600);  // 19:30, the same day
    // Set after the restart and before the check, so a reset on the same day would wipe it and be
    // noticed.
    DailyQuestData::TotalEnemyDestroyed = 12;

    DailyQuestBoard again;
    EXPECT_EQ(again.DayCheck(hw.clock().Now()), DailyQuestBoard::Day::Today);
    // The second board is a new object over a reloaded store, so equal ids can only have come from
    // the file.
    EXPECT_EQ(again.data(), first);
    EXPECT_EQ(DailyQuestData::TotalEnemyDestroyed, 12);
    // The stamp keeps the morning's time although the clock now reads 19:30: a same-day visit does
    // not write it again.
    EXPECT_EQ(GameData::DayOnDaily.Get(), "03/14/2026 09:30:00");
    EXPECT_TRUE(log.Contains("quest: board ids=" + std::to_string(first[0])));
    EXPECT_TRUE(log.Contains(" loaded"));
}

TEST_F(DailyQuestBoardTest, ANewDayResetsEveryDailyValueAndDrawsAgain) {
    DailyQuestBoard board;
    board.DayCheck(hw.clock().Now());
    DailyQuestData::TotalEnemyDestroyed = 250;
    DailyQuestData::ToltalEnemyDestroyedDone = 1;
    DailyQuestData::DealDamage = 1234.5f;
    // The reset is checked through the best single run, the figure that writing this counter
    // feeds.
    DailyQuestData::DestroyBotInOneRun = 37;
    DailyQuestData::DailyQuestCompleted = 5;
    DailyQuestData::BoxQuestOpened = 1;
    GameData::WatchFreeUpgradeMasteriesCount = 2;
    GameData::TapPlayGame = 9;
    int boxEvents = 0;
    // Subscribed after the values above are set, so the count covers the day check alone. The
    // lambda captures a local by reference and must be removed before the test ends.
    const auto id = DailyQuestData::OnDailyQuestCompleted.AddListener([&] { ++boxEvents; });

    // Less than 15 hours after the first visit, yet past midnight.
    hw.clock().Set(At(2026, 3, 15, 0, 1));
    EXPECT_EQ(board.DayCheck(hw.clock().Now()), DailyQuestBoard::Day::NewDay);
    DailyQuestData::OnDailyQuestCompleted.RemoveListener(id);

    EXPECT_EQ(DailyQuestData::TotalEnemyDestroyed, 0);
    EXPECT_EQ(DailyQuestData::ToltalEnemyDestroyedDone, 0);
    EXPECT_EQ(DailyQuestData::DealDamage, 0.0f);
    EXPECT_EQ(DailyQuestData::MaxBotDestroyedInOneRun, 0);
    EXPECT_EQ(DailyQuestData::DailyQuestCompleted, 0);
    EXPECT_EQ(DailyQuestData::BoxQuestOpened, 0);
    EXPECT_EQ(GameData::WatchFreeUpgradeMasteriesCount, 0);
    EXPECT_EQ(GameData::TapPlayGame, 0);
    // The listeners hear of the reset exactly once, however many values it clears.
    EXPECT_EQ(boxEvents, 1);
    EXPECT_EQ(GameData::DayOnDaily.Get(), "03/15/2026 00:01:00");
    EXPECT_EQ(FileIds(), board.data());
    EXPECT_TRUE(log.Contains("quest: reset"));
}

// A refresh clears progress and draws like a new day but leaves the stamp alone, so the next visit
// on that date still counts as today and loads the refreshed board.
TEST_F(DailyQuestBoardTest, ARefreshKeepsTheStampAndSurvivesARelaunch) {
    DailyQuestBoard board;
    board.DayCheck(hw.clock().Now());
    DailyQuestData::CampaignPlayed = 2;
    // Each refresh draws from an empty board: none ever stalls.
    for (int i = 0; i < 50; ++i) {
        board.Refresh();
        ASSERT_TRUE(DailyQuestBoard::IsValidBoard(board.data(), 20));
    }
    // The last of the 50 boards; the relaunch must find this one and not an earlier draw.
    const std::vector<int> refreshed = board.data();
    EXPECT_EQ(DailyQuestData::CampaignPlayed, 0);
    EXPECT_EQ(GameData::DayOnDaily.Get(), "03/14/2026 09:30:00");
    EXPECT_TRUE(log.Contains("quest: refresh"));

    hw.Step();
    hw.RestartStore();
    DailyQuestBoard relaunched;
    EXPECT_EQ(relaunched.DayCheck(hw.clock().Now()), DailyQuestBoard::Day::Today);
    EXPECT_EQ(relaunched.data(), refreshed);
}

TEST_F(DailyQuestBoardTest, ABoardFileThatIsNotFiveKnownDistinctIdsIsDrawnAgain) {
    const char* files[] = {
        "",                          // empty
        "{\"Items\":[4,17,0,9",      // cut short
        R"({"Items":[4,17,0,9]})",   // four
        R"({"Items":[4,17,0,9,12,3]})",
        R"({"Items":[4,17,4,9,12]})",  // a repeat
        R"({"Items":[4,17,0,9,20]})",  // unknown id
        R"({"Items":[4,17,-1,9,12]})",
        nullptr,                     // missing
    };
    for (const char* text : files) {
        // Gives every pass a valid stamp and file to start from. The first pass is the first day
        // and later ones are the same day, so the second check below is always Today.
        DailyQuestBoard first;
        first.DayCheck(hw.clock().Now());
        DailyQuestData::Revive = 1;
        if (text)
            WriteBoardFile(text);
        else
            std::filesystem::remove(eng::DataFolder::PathOf(JsonHelper::kDailyQuestDataFile));
        // Earlier passes have logged redraws already; without clearing, a stale line could satisfy
        // the check below.
        log.Clear();

        // A new board has no ids in memory and has to face the damaged file.
        DailyQuestBoard board;
        EXPECT_EQ(board.DayCheck(hw.clock().Now()), DailyQuestBoard::Day::Today);
        EXPECT_TRUE(DailyQuestBoard::IsValidBoard(board.data(), 20)) << (text ? text : "missing");
        EXPECT_EQ(FileIds(), board.data());
        EXPECT_TRUE(log.Contains(" redrawn")) << (text ? text : "missing");
        EXPECT_EQ(DailyQuestData::Revive, 1) << "a redraw is not a reset";
    }
    // The counterpart: five distinct ids in range are taken as they stand, in the order written.
    WriteBoardFile(R"({"Items":[4,17,0,9,12]})");
    DailyQuestBoard good;
    good.DayCheck(hw.clock().Now());
    EXPECT_EQ(good.data(), (std::vector<int>{4, 17, 0, 9, 12}));
}

// If the stamp were left at 20 March, no date before the 21st would count as later and the board
// would stand still for days. Pulling it back to the current time keeps today's board and
// progress, and 15 March then rolls over normally.
TEST_F(DailyQuestBoardTest, AStampAheadOfTheClockIsRestampedAndTheNextDayStillRollsOver) {
    DailyQuestBoard board;
    board.DayCheck(hw.clock().Now());
    const std::vector<int> ids = board.data();
    DailyQuestData::TotalEnemyDestroyed = 40;
    GameData::DayOnDaily = "03/20/2026 08:00:00";  // the clock had run ahead

    EXPECT_EQ(board.DayCheck(hw.clock().Now()), DailyQuestBoard::Day::Today);
    EXPECT_EQ(board.data(), ids);
    EXPECT_EQ(DailyQuestData::TotalEnemyDestroyed, 40);
    EXPECT_EQ(GameData::DayOnDaily.Get(), "03/14/2026 09:30:00");
    EXPECT_TRUE(log.Contains("ahead of the clock"));

    // One second into the next date is enough.
    hw.clock().Set(At(2026, 3, 15, 0, 0, 1));
    EXPECT_EQ(board.DayCheck(hw.clock().Now()), DailyQuestBoard::Day::NewDay);
}

// The stamp format needs two-digit months and hours, so this text for the same moment does not
// parse. The default day it falls back to lies in the past, which makes the check a new day:
// progress is reset and a well-formed stamp replaces the damaged one.
TEST_F(DailyQuestBoardTest, ADamagedStampReadsAsTheDefaultDay) {
    DailyQuestBoard board;
    board.DayCheck(hw.clock().Now());
    DailyQuestData::TotalEnemyDestroyed = 40;
    GameData::DayOnDaily = "3/14/2026 9:30:00";
    EXPECT_EQ(board.DayCheck(hw.clock().Now()), DailyQuestBoard::Day::NewDay);
    EXPECT_EQ(DailyQuestData::TotalEnemyDestroyed, 0);
    EXPECT_TRUE(log.Contains("damaged day stamp"));
    EXPECT_EQ(GameData::DayOnDaily.Get(), "03/14/2026 09:30:00");
}

}  // namespace
