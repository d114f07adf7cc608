/*
 * Forwards a vibration request to the platform unless the saved setting is 0.
 */
#include "foundation/sound/VibrationController.h"

#include "engine/platform/Platform.h"
#include "foundation/save/PlayerData.h"

void VibrationController::Vibrate(int64_t milliseconds) {
    if (PlayerData::Vibrate == 0) return;
    eng::Platform::Vibrate(milliseconds);
}
