#pragma once
// JSON for saved data and config. Files on disk can be hand-edited or cut
// short, so parsing reports a problem instead of throwing into game code.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace eng {

using Json = nlohmann::json;

// 'what' names the source (a file name, a setting) for the log line.
std::optional<Json> ParseJson(std::string_view text, std::string_view what);

}  // namespace eng
