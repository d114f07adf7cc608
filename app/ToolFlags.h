#pragma once
// The flags that drive and watch the whole game from outside: the clock the
// game reads (--clock, --clock-offset, --clock-jump), a dump of the saved data
// at exit (--dump-saved) and a tap script for the built-in player (--tap-script).
#include <optional>
#include <string>
#include <vector>

#include "autoplay/TapScript.h"
#include "engine/store/GameClock.h"

namespace app {

struct ToolFlags {
    eng::GameClock::Settings clock;
    std::string dumpSaved;  // empty: no dump
    std::string tapScript;  // the file; its steps below
    std::vector<autoplay::ScriptStep> script;
};

// Takes args[i] (and its value) when it is one of these flags. Returns false
// when it is not one; sets error when it is one with a bad value.
bool ParseToolFlag(const std::vector<std::string>& args, size_t& i, ToolFlags& flags, std::string& error);
std::string ToolFlagsUsage();

}  // namespace app
