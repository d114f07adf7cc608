#pragma once
// The house advert on screen: a full-screen panel above everything that says
// it is an advertisement, a countdown on real time (it runs while the game is
// paused) and a close button. A rewarded video earns its reward when the
// countdown ends; closing before that earns nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "services/offline/OfflineAds.h"

namespace eng {
class Label;
}

namespace services {

class AdOverlay : public eng::Behaviour<AdOverlay> {
public:
    static constexpr int kSortingOrder = 1 << 19;
    // The overlay on screen (the built-in player closes it); empty when none.
    static inline eng::Handle<AdOverlay> showing;

    // Builds the overlay as a persistent UI root and returns its object.
    static eng::GameObject* Open(OfflineAdService& service, std::shared_ptr<OfflineAdService::Ad> ad);

    float remaining = 0;  // real seconds
    eng::Handle<eng::GameObject> closeButton;

    void Update() override;
    void Close();
    bool countdownDone() const { return remaining <= 0; }

private:
    void Refresh();

    OfflineAdService* service_ = nullptr;
    std::shared_ptr<OfflineAdService::Ad> ad_;
    eng::Handle<eng::Label> countdown_;
    bool closed_ = false;
};

}  // namespace services
