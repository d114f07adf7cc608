#include "engine/store/Json.h"

#include "engine/core/Log.h"

namespace eng {

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // The parser's message quotes the text it stopped at.
        Log::Error("malformed JSON in " + std::string(what) + ": " + Log::Quoted(e.what(), 160));
        return std::nullopt;
    }
}

}  // namespace eng
