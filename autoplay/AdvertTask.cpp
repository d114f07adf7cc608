// The built-in player at an advert on screen (the windowed default): it waits
// out the countdown, so a rewarded video earns its reward, then closes it.
#include "autoplay/AdvertTask.h"

#include "engine/core/GameObject.h"
#include "services/offline/AdOverlay.h"

namespace autoplay {
namespace {

class AdvertTask final : public Task {
public:
    const char* Name() const override { return "advert"; }
    const char* Scene() const override { return nullptr; }
    bool Act(Gestures& g) override {
        const services::AdOverlay* ad = services::AdOverlay::showing.Get();
        if (!ad) return false;
        if (ad->countdownDone())
            if (const eng::GameObject* close = ad->closeButton.Get()) g.TapWidget(*close);
        return true;  // nothing under the advert can be touched meanwhile
    }
};

}  // namespace

std::shared_ptr<Task> MakeAdvertTask() { return std::make_shared<AdvertTask>(); }

}  // namespace autoplay
