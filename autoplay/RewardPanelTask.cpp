/*
 * Takes one offer from the gift panel or the support package panel during a run. Act looks for an
 * open panel, taps the first button in it that is ready, and holds the frame with true until the
 * panel closes. With neither panel open it returns false and later tasks get their turn.
 */
#include "autoplay/RewardPanelTask.h"

#include "combat/reward/RewardPanels.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class RewardPanelTask final : public Task {
public:
    const char* Name() const override { return "reward panel"; }
    const char* Scene() const override { return scenes::kGamePlay; }
    bool Act(Gestures& g) override {
        if (const SpecialGiftController* gift = SpecialGiftController::Instance.Get(); gift && gift->isOpen()) {
            for (const auto& slot : gift->specialGiftSlots)
                if (slot && TapIfReady(g, slot->button.Get())) return true;
            return true;  // open: wait for its buttons
        }
        // Reached only when no gift is open, so with both panels up the gift is dealt with first.
        if (const PackageSupportController* pack = PackageSupportController::Instance.Get(); pack && pack->isOpen()) {
            for (const auto& p : pack->packageSupports)
                if (p && TapIfReady(g, p->packageButton.Get())) return true;
            return true;
        }
        return false;
    }

private:
    static bool TapIfReady(Gestures& g, const eng::Button* b) {
        // The result includes that of TapWidget, so a tap that was not made lets the caller's loop
        // try the next button.
        return b && b->interactable() && b->gameObject()->activeInHierarchy() && g.TapWidget(*b->gameObject());
    }
};

}  // namespace

std::shared_ptr<Task> MakeRewardPanelTask() { return std::make_shared<RewardPanelTask>(); }

}  // namespace autoplay
