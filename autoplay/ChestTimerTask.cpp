/*
 * Taps the first of three free-chest buttons that is active and reachable, one per call.
 */
#include "autoplay/ChestTasks.h"

#include "engine/core/GameObject.h"
#include "meta/energy/TimeManager.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class ChestTimerTask final : public Task {
public:
    const char* Name() const override { return "timed chest"; }
    const char* Scene() const override { return scenes::kGameMenu; }
    bool Act(Gestures& g) override {
        TimeManager* tm = TimeManager::Instance.Get();
        if (!tm) return false;
        for (const auto* free : {&tm->regularBoxFreeButton, &tm->droneBoxFreeButton, &tm->veselBoxFreeButton}) {
            eng::GameObject* button = free->Get();
            // Returning after one tap lets the player rest before the next chest. The reachability
            // test keeps a button covered by another panel from being tapped, and lets the loop go
            // on to the next one.
            if (button && button->activeInHierarchy() && Gestures::Reachable(*button)) return g.TapWidget(*button);
        }
        return false;
    }
};

}  // namespace

std::shared_ptr<Task> MakeChestTimerTask() { return std::make_shared<ChestTimerTask>(); }

}  // namespace autoplay
