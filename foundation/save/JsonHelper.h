#pragma once
// The small JSON form of an integer list used by the game's two files:
// {"Items":[3,7,12]}, no spaces; an empty list is {"Items":[]}.
#include <span>
#include <string>
#include <string_view>
#include <vector>

class JsonHelper {
public:
    JsonHelper() = delete;

    struct Wrapper {
        std::vector<int> Items;
    };

    // Names inside the persistent data folder.
    static constexpr const char* kStoryInfoFile = "/StoryInfo.txt";
    static constexpr const char* kDailyQuestDataFile = "/DailyQuestData.txt";

    static std::string ToJson(std::span<const int> items);
    // Text that is not such a wrapper of 32-bit integers (empty, cut short,
    // edited) reads as an empty list and is logged; never throws. 'what'
    // names the source in the log line.
    static std::vector<int> FromJson(std::string_view text, std::string_view what = "JSON list");

    // The whole file, written atomically: readers see the old list or the new
    // one, never a mix. False (logged) when it could not be written.
    static bool WriteFile(std::string_view name, std::span<const int> items);
    // A missing, unreadable or damaged file reads as an empty list (logged).
    static std::vector<int> ReadFile(std::string_view name);

    // Item by item, for a list whose good items are worth keeping: the items
    // that are not 32-bit integers are skipped (one log line), not the whole
    // list. A text that is not a wrapper at all still reads as empty.
    static std::vector<int> FromJsonItems(std::string_view text, std::string_view what);
    static std::vector<int> ReadFileItems(std::string_view name);
};
