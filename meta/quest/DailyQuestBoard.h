#pragma once
// The day's five quests and the day they belong to. The ids live in
// "/DailyQuestData.txt" ({"Items":[...]}, row order); the day in "DayOnDaily"
// ("MM/dd/yyyy HH:mm:ss", the time the board was last stamped).
//
// A later calendar day resets the day's counters and draws a new board. Three
// cases are made safe: a stamp never written (a fresh install) draws a board
// without the reset, so the first run's progress counts; a stamp on a later
// day than the clock (a clock set back) is stamped now and keeps the board,
// so the next real day still rolls over; a board file that is missing or
// damaged is drawn again, without the reset.
#include <span>
#include <string>
#include <vector>

#include "engine/store/DateTime.h"
#include "meta/quest/DailyQuestCatalogue.h"

class DailyQuestBoard {
public:
    enum class Day {
        Today,      // the same calendar day: the board was read back
        NewDay,     // a later day: counters reset, a new board
        FirstDay,   // never stamped: a new board, counters kept
    };

    explicit DailyQuestBoard(int catalogueSize = kDailyQuestCount) : catalogueSize_(catalogueSize) {}

    // The day check of the daily tab.
    Day DayCheck(eng::DateTime now);

    // The refresh bought with a video: the whole daily reset and a new board;
    // the day stamp stays.
    void Refresh();

    // Draws five distinct ids and writes the file.
    void ResetDailyQuest();
    // Reads the file; anything but five distinct known ids is drawn again.
    void LoadDailyQuest();

    const std::vector<int>& data() const { return data_; }

    // Five distinct ids in 0..catalogueSize-1.
    static bool IsValidBoard(std::span<const int> ids, int catalogueSize);
    // True when the calendar day of `now` is later than the stamp's.
    static bool IsLaterDay(eng::DateTime stamp, eng::DateTime now);

private:
    void Draw();
    void WriteData();
    void Log(const char* how) const;
    static void Stamp(eng::DateTime now);

    int catalogueSize_;
    std::vector<int> data_;
};
