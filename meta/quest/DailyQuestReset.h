#pragma once
// The daily reset: every daily counter and collected flag, the day's box
// count and box flag, then the day's free-mastery offer and play count, back
// to 0 in that order. Each write raises its counter's event as usual.
void ResetDailyQuestCounters();
