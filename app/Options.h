#pragma once
// Command-line flags of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/RunFlags.h"
#include "app/ToolFlags.h"
#include "services/ServiceSettings.h"

namespace app {

constexpr int kMinWindowSide = 160, kMaxWindowSide = 8192;

struct Options {
    bool headless = false;
    long frames = -1;  // quit after this many frames; -1 runs until quit
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::string scene;
    std::string logLevel = "info";
    std::string screenshot;  // PNG of the last frame, written at exit
    int windowWidth = 1280, windowHeight = 720;  // the window, or headless the screenshot's frame
    // With a screenshot: quit this many seconds after the first log line that
    // contains the text (a state reached: "ship: dead", "run: end").
    std::string screenshotAfter;
    double screenshotAfterSeconds = 1.0;
    bool help = false;
    services::ServiceSettings services;  // --ads, --remote-config
    RunFlags run;                        // --chapter, --wave, --autoplay, --invincible, --set
    ToolFlags tools;                     // --clock*, --dump-saved, --tap-script
};

// Parses argv; on a bad flag returns nullopt and sets error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace app
