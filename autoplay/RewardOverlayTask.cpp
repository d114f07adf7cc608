/*
 * Closes the reward overlay in the game menu by tapping the close button of its chest view. As
 * long as the overlay is shown, Act returns true even when it taps nothing, which keeps the frame
 * from the tasks that come after it.
 */
#include "autoplay/ChestTasks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/chest/OpenChest.h"
#include "meta/chest/RewardController.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class RewardOverlayTask final : public Task {
public:
    const char* Name() const override { return "reward overlay"; }
    const char* Scene() const override { return scenes::kGameMenu; }
    bool Act(Gestures& g) override {
        RewardController* overlay = RewardController::Instance.Get();
        if (!overlay || !overlay->IsShown()) return false;
        OpenChest* chests = overlay->openChest.Get();
        // Only an opening still under way holds the tap back; once settled, it falls through to
        // the close button below.
        if (chests && chests->IsOpening() && !chests->IsSettled()) return true;  // the items are on their way
        if (!chests) return true;
        eng::Button* close = chests->closeButton.Get();
        // The null test must come first, since the later tests dereference the button.
        if (!close || !close->interactable() || !Gestures::Reachable(*close->gameObject())) return true;
        g.TapWidget(*close->gameObject());
        return true;
    }
};

}  // namespace

std::shared_ptr<Task> MakeRewardOverlayTask() { return std::make_shared<RewardOverlayTask>(); }

}  // namespace autoplay
