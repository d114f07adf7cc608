/*
 * Converts integer lists to and from their JSON text and moves that text through files in the data
 * folder. Writing serialises the whole list for the atomic writer; reading resolves the path,
 * loads the text and hands it to FromJson. Read failures come back as an empty list, so a caller
 * cannot tell them from a list that was saved empty.
 */
#include "foundation/save/JsonHelper.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Json.h"

namespace {

std::vector<int> Damaged(std::string_view what, std::string_view why) {
    eng::Log::Error("damaged list in " + std::string(what) + " (" + std::string(why) +
                    "); reading it as empty");
    return {};
}

}  // namespace

std::string JsonHelper::ToJson(std::span<const int> items) {
    eng::Json j = eng::Json::object();
    // Created before the loop so that an empty list still has its "Items" array, which FromJson
    // insists on.
    j["Items"] = eng::Json::array();
    for (int v : items) j["Items"].push_back(v);
    return j.dump();
}

std::vector<int> JsonHelper::FromJson(std::string_view text, std::string_view what) {
    std::optional<eng::Json> j = eng::ParseJson(text, what);  // logs its own failure
    if (!j) return {};
    if (!j->is_object()) return Damaged(what, "not an object");
    auto it = j->find("Items");
    if (it == j->end() || !it->is_array()) return Damaged(what, "no \"Items\" array");

    std::vector<int> out;
    out.reserve(it->size());
    for (const eng::Json& v : *it) {
        // Tested first because is_number_integer is also true for unsigned values, and one above
        // the int64 range would wrap in the signed branch. Here 2147483647 is kept and 2147483648
        // is refused.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return Damaged(what, "value out of range");
            out.push_back(static_cast<int>(u));
        } else if (v.is_number_integer()) {
            const auto s = v.get<std::int64_t>();
            if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max())
                return Damaged(what, "value out of range");
            out.push_back(static_cast<int>(s));
        } else {
            // One bad item drops the whole list: 3, 7, 1.5 reads as empty, not as 3 and 7.
            return Damaged(what, "an item is not an integer");
        }
    }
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
    return FromJson(*text, path.string());
}
