/*
 * Turns text into a JSON value; malformed input is logged with its source and gives an empty
 * optional.
 */
#include "engine/store/Json.h"

#include "engine/core/Log.h"

namespace eng {

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        Log::Error("malformed JSON in " + std::string(what) + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace eng
