/*
 * Converts integer lists to and from their JSON wrapper and moves them between memory and the data
 * folder. Both readers share the same parsing and wrapper checks and differ only in how they treat
 * a bad item: the strict one gives up the whole list, the lenient one drops the item. Failures end
 * in an empty list, so a caller can't tell a damaged file from an empty one by the result.
 */
#include "foundation/save/JsonHelper.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Json.h"

namespace {

// Returns the empty list so that a strict reader can log and leave in one statement; ItemsOf uses
// it for the log line alone.
std::vector<int> Damaged(std::string_view what, std::string_view why) {
    eng::Log::Error("damaged list in " + std::string(what) + " (" + std::string(why) +
                    "); reading it as empty");
    return {};
}

// The item as a 32-bit integer, or why it is not one.
std::optional<int> ItemOf(const eng::Json& v, const char*& why) {
    // Unsigned has to be tested first, because is_number_integer is also true for unsigned values.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
        why = "value out of range";
    } else if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max()) return static_cast<int>(s);
        why = "value out of range";
    } else {
        // Reals land here too, even whole ones: 3.0 is refused while 3 is accepted.
        why = "an item is not an integer";
    }
    return std::nullopt;
}

// The "Items" array of a wrapper, or nullptr (logged).
const eng::Json* ItemsOf(const std::optional<eng::Json>& j, std::string_view what) {
    if (!j) return nullptr;  // ParseJson logged it
    if (!j->is_object()) {
        Damaged(what, "not an object");
        return nullptr;
    }
    auto it = j->find("Items");
    if (it == j->end() || !it->is_array()) {
        Damaged(what, "no \"Items\" array");
        return nullptr;
    }
    // Points into the caller's parsed document, so it is valid only as long as that document
    // lives.
    return &*it;
}

}  // namespace

std::string JsonHelper::ToJson(std::span<const int> items) {
    eng::Json j = eng::Json::object();
    // Created before the loop so that an empty span still writes [] and the reader finds its
    // array.
    j["Items"] = eng::Json::array();
    for (int v : items) j["Items"].push_back(v);
    return j.dump();
}

std::vector<int> JsonHelper::FromJson(std::string_view text, std::string_view what) {
    const std::optional<eng::Json> j = eng::ParseJson(text, what);  // logs its own failure
    const eng::Json* items = ItemsOf(j, what);
    if (!items) return {};
    std::vector<int> out;
    out.reserve(items->size());
    for (const eng::Json& v : *items) {
        const char* why = "";
        std::optional<int> n = ItemOf(v, why);
        // One bad item discards those already read: [3,"x",12] gives an empty list here, but 3 and
        // 12 in FromJsonItems.
        if (!n) return Damaged(what, why);
        out.push_back(*n);
    }
    return out;
}

std::vector<int> JsonHelper::FromJsonItems(std::string_view text, std::string_view what) {
    const std::optional<eng::Json> j = eng::ParseJson(text, what);
    const eng::Json* items = ItemsOf(j, what);
    if (!items) return {};
    std::vector<int> out;
    out.reserve(items->size());
    // Counted rather than logged one by one, so a badly damaged list costs a single warning.
    size_t skipped = 0;
    for (const eng::Json& v : *items) {
        const char* why = "";
        if (std::optional<int> n = ItemOf(v, why))
            out.push_back(*n);
        else
            ++skipped;
    }
    if (skipped > 0)
        eng::Log::Warning(std::string(what) + ": skipped " + std::to_string(skipped) +
                          " items that are not 32-bit integers");
    return out;
}

bool JsonHelper::WriteFile(std::string_view name, std::span<const int> items) {
    const auto path = eng::DataFolder::PathOf(name);
    if (path.empty()) return false;  // refused and logged by PathOf
    return eng::WriteFileAtomic(path, ToJson(items));
}

std::vector<int> JsonHelper::ReadFile(std::string_view name) {
    const auto path = eng::DataFolder::PathOf(name);
    if (path.empty()) return {};
    std::optional<std::string> text = eng::ReadTextFile(path);  // logs a missing file
    if (!text) return {};
    // The full path serves as the source name, so log lines about damage say which file it was.
    return FromJson(*text, path.string());
}

std::vector<int> JsonHelper::ReadFileItems(std::string_view name) {
    const auto path = eng::DataFolder::PathOf(name);
    if (path.empty()) return {};
    std::optional<std::string> text = eng::ReadTextFile(path);
    if (!text) return {};
    return FromJsonItems(*text, path.string());
}
