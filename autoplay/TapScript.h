#pragma once
// A tap script (--tap-script FILE): the built-in player follows it step by
// step instead of its own tasks. One step a line:
//   tap PATH           a widget by its object path below any UI root
//   wait SECONDS       real (unscaled) seconds
//   key escape         the back key
//   drag PATH DX DY    press on the widget, move by DX, DY layout pixels
//                      (the 1920 x 1080 reference, x right, y down), release
// Blank lines and lines starting with '#' are skipped. A PATH may hold spaces.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/AutoPlayer.h"

namespace autoplay {

struct ScriptStep {
    enum class Kind { Tap, Wait, Key, Drag };
    Kind kind = Kind::Tap;
    std::string path;     // Tap, Drag
    double seconds = 0;   // Wait
    float dx = 0, dy = 0; // Drag
    int line = 0;         // in the file, for the log
};

constexpr double kMaxScriptWaitSeconds = 86400;
constexpr float kMaxScriptDrag = 10000;
// How long a step waits for its widget to become reachable before it gives up.
constexpr double kScriptStuckSeconds = 10;

// Every step of a script; nullopt (error names the line) for a line that is
// not one of the steps above.
std::optional<std::vector<ScriptStep>> ParseTapScript(std::string_view text, std::string& error);

// The one task of a scripted player: plays the steps in order in every scene.
std::shared_ptr<Task> MakeScriptTask(std::vector<ScriptStep> steps);

}  // namespace autoplay
