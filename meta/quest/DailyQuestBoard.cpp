/*
 * Decides whether the saved board still belongs to the current day, then reads it back or draws
 * another. On a new day DayCheck clears the counters, draws, writes the file and stamps the day;
 * on the same day it loads the file and redraws if the ids fail validation. data_ keeps the ids in
 * row order, as last drawn or read.
 */
#include "meta/quest/DailyQuestBoard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "foundation/save/GameData.h"
#include "foundation/save/JsonHelper.h"
#include "meta/quest/DailyQuestReset.h"

namespace {

// "3,7,12": built by appending, as a chain of + trips a false overlap warning in release builds.
std::string JoinIds(std::span<const int> ids) {
    std::string out;
    for (int id : ids) {
        if (!out.empty()) out += ',';
        out += std::to_string(id);
    }
    return out;
}

}  // namespace

bool DailyQuestBoard::IsValidBoard(std::span<const int> ids, int catalogueSize) {
    if (ids.size() != static_cast<size_t>(kDailyQuestsPerBoard)) return false;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] < 0 || ids[i] >= catalogueSize) return false;
        // Searches only the ids before i, so an id does not match itself and a repeat is caught at
        // its second place.
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) !=
            ids.begin() + static_cast<std::ptrdiff_t>(i))
            return false;
    }
    return true;
}

// A stamp of 23:50 and a clock of 00:10 the next day are 24 h 10 min from the stamp's midnight,
// which gives 1: later. At 23:59 on the stamp's own day the result is 0.
bool DailyQuestBoard::IsLaterDay(eng::DateTime stamp, eng::DateTime now) {
    // Whole days from the stamp's midnight, truncated toward zero.
    return (now - stamp.Date()) / eng::DateTime::TicksPerDay > 0;
}

DailyQuestBoard::Day DailyQuestBoard::DayCheck(eng::DateTime now) {
    const std::string& key = GameData::DayOnDaily.Key();
    // Tests for the key rather than its text, so a first run is told apart from a damaged stamp.
    if (!eng::Prefs::HasKey(key)) {
        ResetDailyQuest();
        Stamp(now);
        return Day::FirstDay;
    }

    const std::string text = GameData::DayOnDaily;
    std::optional<eng::DateTime> stamp = eng::ParseDateTime(text);
    if (!stamp) {
        eng::Log::Warning("quest: damaged day stamp \"" + text + "\"; reading it as " +
                          GameData::DayOnDaily.Default());
        stamp = eng::ParseDateTime(GameData::DayOnDaily.Default());
    }

    if (stamp && IsLaterDay(*stamp, now)) {
        eng::Log::Info("quest: reset");
        ResetDailyQuestCounters();
        ResetDailyQuest();
        Stamp(now);
        return Day::NewDay;
    }
    // Dates are compared without their times, so a stamp from a later hour of today is left as it
    // is.
    if (stamp && stamp->Date() > now.Date()) {
        // Left alone, this stamp would hold today's board until its own day.
        eng::Log::Warning("quest: day stamp " + text + " is ahead of the clock; stamped now");
        Stamp(now);
    }
    LoadDailyQuest();
    return Day::Today;
}

void DailyQuestBoard::Refresh() {
    eng::Log::Info("quest: refresh");
    ResetDailyQuestCounters();
    ResetDailyQuest();
}

void DailyQuestBoard::ResetDailyQuest() {
    Draw();
    WriteData();
    Log("drawn");
}

void DailyQuestBoard::LoadDailyQuest() {
    std::vector<int> ids = JsonHelper::ReadFile(JsonHelper::kDailyQuestDataFile);
    if (!IsValidBoard(ids, catalogueSize_)) {
        eng::Log::Warning("quest: board file holds [" + JoinIds(ids) + "], not five distinct quests; drawing again");
        Draw();
        WriteData();
        Log("redrawn");
        return;
    }
    data_ = std::move(ids);
    Log("loaded");
}

void DailyQuestBoard::Draw() {
    data_.clear();
    // The cap lets the loop below end: with fewer than five ids to choose from, it would run out
    // of unused ones and draw forever.
    const int rows = std::min(kDailyQuestsPerBoard, catalogueSize_);
    while (static_cast<int>(data_.size()) < rows) {
        const int id = eng::Random::Range(0, catalogueSize_);
        if (std::find(data_.begin(), data_.end(), id) == data_.end()) data_.push_back(id);
    }
}

void DailyQuestBoard::WriteData() { JsonHelper::WriteFile(JsonHelper::kDailyQuestDataFile, data_); }

void DailyQuestBoard::Stamp(eng::DateTime now) { GameData::DayOnDaily = eng::FormatDateTime(now); }

void DailyQuestBoard::Log(const char* how) const {
    eng::Log::Info("quest: board ids=" + JoinIds(data_) + " " + how);
}
