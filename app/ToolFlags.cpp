/*
 * Parses the flags for the game's clock, the dump at exit and the tap script. ParseToolFlag first
 * decides whether the flag is its own, then takes the value and converts it into ToolFlags,
 * reporting a bad one through error while still returning true. The tap script is read and parsed
 * right here, so a broken one fails along with the other flags.
 */
#include "app/ToolFlags.h"

#include <charconv>

#include "app/RunFlags.h"
#include "engine/store/AtomicFile.h"

namespace app {
namespace {

bool Whole(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Whole seconds of either sign ("+3600" as well as "-3600").
bool Shift(const std::string& s, int64_t& out) {
    long long v = 0;
    // from_chars takes no plus sign, so one is removed. "+-5" would then become "-5"; since that
    // differs from s, the next line refuses it, while a plain "-5" passes.
    const std::string digits = !s.empty() && s[0] == '+' ? s.substr(1) : s;
    if ((!digits.empty() && digits[0] == '-' && digits != s) || !Whole(digits, v) || v < -eng::GameClock::kMaxShiftSeconds || v > eng::GameClock::kMaxShiftSeconds)
        return false;
    out = v;
    return true;
}

}  // namespace

bool ParseToolFlag(const std::vector<std::string>& args, size_t& i, ToolFlags& f, std::string& error) {
    const std::string& a = args[i];
    // Checked before a value is taken, so i stays put for other flags. The final else below
    // handles --tap-script by elimination, so a flag added here needs its own branch above it.
    if (a != "--clock" && a != "--clock-offset" && a != "--clock-jump" && a != "--dump-saved" &&
        a != "--tap-script")
        return false;
    std::string v;
    if (!TakeFlagValue(args, i, v, error)) return true;
    if (a == "--clock") {
        f.clock.start = eng::ParseDateTime(v);
        if (!f.clock.start) error = "--clock takes \"MM/dd/yyyy HH:mm:ss\", not '" + v + "'";
    } else if (a == "--clock-offset") {
        if (!Shift(v, f.clock.offsetSeconds))
            error = "--clock-offset takes whole seconds, either sign, at most " +
                    std::to_string(eng::GameClock::kMaxShiftSeconds) + ", not '" + v + "'";
    } else if (a == "--clock-jump") {
        const size_t eq = v.find('=');
        long long frame = 0;
        eng::GameClock::Jump jump;
        // The npos test must come first, as the substr calls rely on a real position. "600=-3600"
        // gives frame 600 and one hour back.
        if (eq == std::string::npos || !Whole(v.substr(0, eq), frame) || frame < 1 ||
            !Shift(v.substr(eq + 1), jump.seconds)) {
            error = "--clock-jump takes FRAME=SECONDS (a frame from 1, whole seconds of either sign), not '" +
                    v + "'";
        } else {
            jump.frame = static_cast<uint64_t>(frame);
            f.clock.jumps.push_back(jump);
        }
    } else if (a == "--dump-saved") {
        f.dumpSaved = v;
        if (v.empty()) error = "--dump-saved needs a file name";
    } else {
        f.tapScript = v;
        const eng::FileRead file = eng::ReadRegularFile(v, eng::kMaxTextFileBytes);
        if (file.status != eng::ReadStatus::Ok) {
            error = "--tap-script: cannot read '" + v + "': " + file.error;
        } else if (auto steps = autoplay::ParseTapScript(file.text, error)) {
            f.script = std::move(*steps);
        } else {
            // ParseTapScript has put its reason in error; the file name is set in front of it.
            error = "--tap-script " + v + " " + error;
        }
    }
    return true;
}

std::string ToolFlagsUsage() {
    return "  --clock \"MM/dd/yyyy HH:mm:ss\"  the wall clock starts there and runs with the frames\n"
           "  --clock-offset SECONDS  the wall clock is shifted by SECONDS (either sign)\n"
           "  --clock-jump FRAME=SECONDS  at that frame the wall clock jumps (repeatable)\n"
           "  --dump-saved FILE   at exit, every saved key and data file as one JSON object\n"
           "  --tap-script FILE   the built-in player follows the script's steps\n";
}

}  // namespace app
