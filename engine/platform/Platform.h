#pragma once
// Device odds and ends behind one small interface: opening a web page, the
// vibrator, quitting. The desktop build uses SdlPlatform; tests install a
// RecordingPlatform and read back what was asked.
#include <cstdint>
#include <string>
#include <vector>

struct _SDL_Haptic;

namespace eng {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    // Only http and https links are opened. True when the system took it.
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Quit() = 0;
};

// SDL_OpenURL, SDL haptics where a device has one (otherwise logged), and the world's quit.
class SdlPlatform : public PlatformServices {
public:
    ~SdlPlatform() override;
    bool OpenURL(const std::string& url) override;
    void Vibrate(int64_t milliseconds) override;
    void Quit() override;

private:
    bool hapticTried_ = false;
    _SDL_Haptic* haptic_ = nullptr;
};

class RecordingPlatform : public PlatformServices {
public:
    bool OpenURL(const std::string& url) override;
    void Vibrate(int64_t milliseconds) override { vibrations.push_back(milliseconds); }
    void Quit() override { ++quits; }

    bool openSucceeds = true;
    std::vector<std::string> openedUrls;
    std::vector<int64_t> vibrations;
    int quits = 0;
};

// The link schemes the game may hand to the system.
bool IsWebUrl(const std::string& url);

namespace Platform {
// The services in use; an SdlPlatform unless one was installed.
PlatformServices& Current();
// Installs services (nullptr: back to the default); the caller keeps ownership.
void Use(PlatformServices* services);
inline bool OpenURL(const std::string& url) { return Current().OpenURL(url); }
inline void Vibrate(int64_t milliseconds) { Current().Vibrate(milliseconds); }
inline void Quit() { Current().Quit(); }
}  // namespace Platform

}  // namespace eng
