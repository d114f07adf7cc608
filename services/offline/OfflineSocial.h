#pragma once
// The desktop social service: initialisation succeeds at once, and the hide
// callback follows the window being hidden or minimised and shown again
// (AppVisibility). Main thread only.
#include <cstdint>
#include <functional>

#include "services/SocialService.h"

namespace services {

class OfflineSocial final : public ISocialService {
public:
    OfflineSocial();
    ~OfflineSocial() override;
    OfflineSocial(const OfflineSocial&) = delete;
    OfflineSocial& operator=(const OfflineSocial&) = delete;

    bool IsInitialized() const override { return initialized_; }
    void Init(const std::string& appId, std::function<void()> onInit,
              std::function<void(bool isGameShown)> onHide) override;
    void ActivateApp() override { ++activations_; }
    int activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHide_;
    uint64_t listener_ = 0;
};

}  // namespace services
