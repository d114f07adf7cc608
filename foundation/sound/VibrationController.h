#pragma once
// Short device vibrations, gated by the player's "Vibrate" setting. The device
// handle is the platform layer's: it opens the vibrator on first use and keeps it.
#include <cstdint>

class VibrationController {
public:
    VibrationController() = delete;
    // Nothing at all when the setting is 0, whatever the duration.
    static void Vibrate(int64_t milliseconds);
};
