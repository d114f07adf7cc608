/*
 * Opens web links, vibrates the device and asks the world to quit, through one replaceable service
 * object. Current() gives the object last passed to Use(), or a built-in SDL one when that is
 * null. Both OpenURL versions apply the same http/https check, but the recording one only keeps a
 * list and opens nothing.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

bool IsWebUrl(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    bool scheme = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
    if (!scheme) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;  // no spaces or control characters
    return true;
}

SdlPlatform::~SdlPlatform() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (hapticTried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlPlatform::OpenURL(const std::string& url) {
    if (!IsWebUrl(url)) {
        Log::Warning("platform: not opening '" + url + "': only http and https links are opened");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("platform: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlPlatform::Vibrate(int64_t ms) {
    if (ms <= 0) return;
    if (!hapticTried_) {
        // Set before the attempt, so a device without haptics costs one try, not one per call.
        hapticTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
                SDL_HapticClose(haptic_);
                haptic_ = nullptr;
            }
        }
    }
    if (haptic_) {
        // Capped before the narrowing to 32 bits: 60000 ms plays as 10000.
        SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(std::min<int64_t>(ms, 10000)));
        return;
    }
    // A hit may ask for this: no string is made unless the line is printed.
    if (Log::Level() == LogLevel::Debug) Log::Debug("platform: vibrate " + std::to_string(ms) + " ms (no vibrator here)");
}

void SdlPlatform::Quit() {
    if (World* w = World::Current()) w->RequestQuit();
}

bool RecordingPlatform::OpenURL(const std::string& url) {
    // Refused links are recorded too.
    openedUrls.push_back(url);
    return openSucceeds && IsWebUrl(url);
}

namespace Platform {
namespace {
PlatformServices* gInstalled = nullptr;
}
PlatformServices& Current() {
    static SdlPlatform sdl;
    return gInstalled ? *gInstalled : sdl;
}
// Not owned: the object must outlive its use here, or be replaced first.
void Use(PlatformServices* s) { gInstalled = s; }
}  // namespace Platform

}  // namespace eng
