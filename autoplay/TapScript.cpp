/*
 * Turns the text of a tap script into a list of steps, or into an error message for the first bad
 * line. ParseTapScript cuts the text into trimmed lines, takes the verb from the front, and hands
 * the remainder to the branch for that verb. The word helpers return views into the caller's text,
 * so nothing is copied until a path is stored in a step.
 */
#include "autoplay/TapScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace autoplay {
namespace {

// The carriage return is included so that lines ending in CR LF parse the same as plain ones.
constexpr std::string_view kSpace = " \t\r";

std::string_view Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(kSpace);
    // A blank string has to leave here: substr throws when its start is npos.
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(kSpace) - a + 1);
}

// Splits off the first word; `rest` is what follows it, trimmed.
std::string_view FirstWord(std::string_view s, std::string_view& rest) {
    const size_t end = s.find_first_of(kSpace);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
    return s.substr(0, end);
}

// Splits off the last word; `rest` is what comes before it, trimmed.
std::string_view LastWord(std::string_view s, std::string_view& rest) {
    // Expects trimmed input; a trailing space would make the last word empty.
    const size_t start = s.find_last_of(kSpace);
    rest = start == std::string_view::npos ? std::string_view{} : Trim(s.substr(0, start));
    return start == std::string_view::npos ? s : s.substr(start + 1);
}

bool Number(std::string_view word, double limit, double& out) {
    if (word.empty() || word.size() > 32) return false;
    // strtod needs a terminated string, which a view does not promise.
    const std::string s(word);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old value would look like a
    // failure.
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // The end test rejects trailing characters, as in "12px", and isfinite rejects "inf" and
    // "nan", which strtod accepts.
    return errno == 0 && end == s.c_str() + s.size() && std::isfinite(out) && std::fabs(out) <= limit;
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseTapScript(std::string_view text, std::string& error) {
    std::vector<ScriptStep> steps;
    int lineNo = 0;
    for (size_t at = 0; at < text.size();) {
        size_t nl = text.find('\n', at);
        // A last line without a newline ends at the text's end; at then becomes size + 1 and stops
        // the loop.
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view line = Trim(text.substr(at, nl - at));
        at = nl + 1;
        // Counted before blank lines and comments are skipped, so the number matches the script
        // file.
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why + ": '" + std::string(line) + "'";
            return std::nullopt;
        };
        ScriptStep step;
        step.line = lineNo;
        std::string_view rest;
        const std::string_view verb = FirstWord(line, rest);
        if (verb == "tap") {
            if (rest.empty()) return fail("tap needs a widget path");
            step.kind = ScriptStep::Kind::Tap;
            step.path = rest;
        } else if (verb == "wait") {
            step.kind = ScriptStep::Kind::Wait;
            // Number limits only the magnitude, so negative seconds need their own test.
            if (!Number(rest, kMaxScriptWaitSeconds, step.seconds) || step.seconds < 0)
                return fail("wait takes seconds from 0 to 86400");
        } else if (verb == "key") {
            if (rest != "escape") return fail("key takes escape");
            step.kind = ScriptStep::Kind::Key;
        } else if (verb == "drag") {
            step.kind = ScriptStep::Kind::Drag;
            // Peeled from the right because the path may hold spaces: "Root/My Button 10 -20"
            // gives dy "-20", then dx "10", and leaves "Root/My Button". With only two words after
            // the verb, beforeDx is empty and the line fails.
            std::string_view beforeDy, beforeDx;
            const std::string_view dy = LastWord(rest, beforeDy);
            const std::string_view dx = LastWord(beforeDy, beforeDx);
            double x = 0, y = 0;
            if (beforeDx.empty() || !Number(dx, kMaxScriptDrag, x) || !Number(dy, kMaxScriptDrag, y))
                return fail("drag takes a widget path, then DX and DY (at most 10000 each)");
            step.path = beforeDx;
            step.dx = static_cast<float>(x);
            step.dy = static_cast<float>(y);
        } else {
            return fail("a step is tap, wait, key or drag");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace autoplay
