/*
 * Writes the log line for a draw that ran out of attempts, as a debug message or a warning.
 */
#include "enemies/CappedDraw.h"

#include <string>

#include "engine/core/Log.h"

namespace enemies {

void LogDrawCapped(const char* what, int attempts, bool quiet) {
    const std::string line = std::string("draw: ") + what + " gave up after " + std::to_string(attempts) + " attempts";
    if (quiet)
        eng::Log::Debug(line);
    else
        eng::Log::Warning(line);
}

}  // namespace enemies
