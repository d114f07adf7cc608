/*
 * Turns the argument list into one Options value, or into an error text and no value. ParseOptions
 * walks the list once with an index that the helpers share: a flag with a value moves the index
 * onto it, so the loop then steps to the next flag. What it does not handle itself it offers to
 * the run flags, the tool flags and the service settings, in that order. The caller must pass in
 * an empty error, because for run and tool flags a non-empty text is the only sign of a bad value.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"

namespace app {
namespace {
// The whole string must be the number: "12x" stops at the x and fails, as do "", " 12" and "+12".
// For an unsigned T a minus sign fails too.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// "WIDTHxHEIGHT", a landscape size a phone or a desktop could have.
bool ParseWindowSize(const std::string& s, int& w, int& h) {
    // Splits at the first x, so "1280x720x2" leaves "720x2" for the height and is refused there.
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    if (!ParseNumber(s.substr(0, x), w) || !ParseNumber(s.substr(x + 1), h)) return false;
    // Two limits bound all four ends: with w >= h, the minimum on h also holds for w, and the
    // maximum on w also holds for h. 720x1280 fails as portrait.
    return w >= h && h >= kMinWindowSide && w <= kMaxWindowSide;
}
}  // namespace

// The parts are joined without separators, so each must end in a newline. The defaults named in
// the text are typed by hand and have to follow those in Options.
std::string Usage() {
    return "usage: pulsewing [options]\n"
           "  --headless          run without a window or sound (fixed 1/60 s frames)\n"
           "  --frames N          quit after N frames\n"
           "  --data-dir DIR      folder for saved data (default: the user's data folder)\n"
           "  --seed N            seed the random source\n"
           "  --scene NAME        start in the named scene instead of the boot scene\n"
           "  --screenshot FILE   write a PNG of the last frame at exit (also headless)\n"
           "  --window WxH        the window's size in pixels, landscape (headless: the\n"
           "                      screenshot's size); default 1280x720\n"
           "  --screenshot-after TEXT[@S]  with --screenshot: quit S seconds (default 1)\n"
           "                      after the first log line containing TEXT\n"
           "  --log-level LEVEL   debug, info, warning, error or off (default info)\n"
           "  --help              print this text\n" +
           RunFlagsUsage() + ToolFlagsUsage() +
           services::ServiceSettings::Usage();
}

// A repeated flag overwrites its earlier value, and --help does not stop the parse, so a bad flag
// after it still returns nullopt.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i, but a stays bound to the flag's own string, so later messages and calls can
        // still use it.
        auto value = [&](std::string& out) { return TakeFlagValue(args, i, out, error); };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Negative counts are refused, which keeps -1 free to mean that no limit was given.
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number >= 0, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) {  // would quietly mean the real user folder
                error = "--data-dir needs a folder name";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            if (o.scene.empty()) {  // would quietly mean the boot scene
                error = "--scene needs a scene name";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
            if (o.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!ParseWindowSize(v, o.windowWidth, o.windowHeight)) {
                error = "--window takes WIDTHxHEIGHT, landscape, sides " + std::to_string(kMinWindowSide) +
                        " to " + std::to_string(kMaxWindowSide) + " (e.g. 2400x1080), not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot-after") {
            if (!value(v)) return std::nullopt;
            // The last @ splits, so "a@b@2" waits for "a@b" and then 2 seconds. Without an @,
            // substr runs to the end and the default delay stays.
            const auto at = v.rfind('@');
            o.screenshotAfter = v.substr(0, at);
            if (at != std::string::npos) {
                const std::string s = v.substr(at + 1);
                char* end = nullptr;
                o.screenshotAfterSeconds = std::strtod(s.c_str(), &end);
                // Written as !(x >= 0) so that NaN, which strtod accepts, fails as well. The empty
                // check is needed because strtod on "" stops at the terminator and would pass as
                // 0.
                if (s.empty() || *end != '\0' || !(o.screenshotAfterSeconds >= 0) || o.screenshotAfterSeconds > 3600) {
                    error = "--screenshot-after takes TEXT or TEXT@SECONDS (0 to 3600), not '" + v + "'";
                    return std::nullopt;
                }
            }
            if (o.screenshotAfter.empty()) {
                error = "--screenshot-after needs the text of a log line";
                return std::nullopt;
            }
        } else if (a == "--log-level") {
            if (!value(o.logLevel)) return std::nullopt;
            eng::LogLevel l;
            if (!eng::Log::ParseLevel(o.logLevel, l)) {
                error = "--log-level takes debug, info, warning, error or off, not '" + o.logLevel + "'";
                return std::nullopt;
            }
        } else if (ParseRunFlag(args, i, o.run, error)) {
            if (!error.empty()) return std::nullopt;
        } else if (ParseToolFlag(args, i, o.tools, error)) {
            if (!error.empty()) return std::nullopt;
        } else if (services::ServiceSettings::IsServiceFlag(a)) {
            if (!value(v)) return std::nullopt;
            if (!o.services.ApplyFlag(a, v, error)) return std::nullopt;
        } else {
            error = "unknown flag '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the two flags may come in either order.
    if (!o.screenshotAfter.empty() && o.screenshot.empty()) {
        error = "--screenshot-after needs --screenshot FILE";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
