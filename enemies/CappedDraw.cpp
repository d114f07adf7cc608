#include "enemies/CappedDraw.h"

#include <string>

#include "engine/core/Log.h"

namespace enemies {

void LogDrawCapped(const char* what, int attempts) {
    eng::Log::Warning(std::string("draw: ") + what + " gave up after " + std::to_string(attempts) +
                      " attempts");
}

}  // namespace enemies
