#pragma once
// The social-network service: initialisation with an init callback and a hide
// callback (false while the game is hidden, true when it shows again), and
// the app-activation report. Both callbacks come on the main thread.
#include <functional>
#include <string>

namespace services {

class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(const std::string& appId, std::function<void()> onInit,
                      std::function<void(bool isGameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace services
