/*
 * Picks one step a turn for the open energy panel from the saved energy and the state of the
 * rewarded video. The step is a widget path, and a null path means waiting. While the panel is
 * open and a Ui exists, Act holds the frame.
 */
#include "autoplay/MenuTasks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerData.h"
#include "meta/energy/EnergyRules.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/Scenes.h"
#include "services/AdService.h"
#include "services/Services.h"

namespace autoplay {
namespace {

// A missing ad service counts as no video, so the panel then just waits.
bool VideoReady() {
    services::IAdService* ads = services::Services::Ads();
    return ads && ads->RewardedVideo().IsLoaded();
}

class EnergyTask final : public Task {
public:
    const char* Name() const override { return "energy"; }
    const char* Scene() const override { return scenes::kGameMenu; }
    bool Act(Gestures& g) override {
        const ButtonManager* bm = ButtonManager::Instance.Get();
        if (!bm || !bm->energyBg || !bm->energyBg->activeInHierarchy()) return false;
        eng::Ui* ui = eng::Ui::Current();
        if (!ui) return false;
        // Energy is tested first: with exactly kRunCost the panel is closed even if a video is
        // loaded, and with one point less the video is taken.
        const char* step = PlayerData::Energy >= energy::kRunCost ? "Menu/Energy/Close"
                           : VideoReady()                          ? "Menu/Energy/Window/Content/Watch"
                                                                   : nullptr;
        // Without a video the player waits in the panel for the next point.
        if (!step) return true;
        eng::GameObject* button = ui->Find(step);
        // The tap's result is not used. If the button is out of reach, the next turn chooses the
        // step afresh.
        if (button && Gestures::Reachable(*button)) g.TapWidget(*button);
        return true;
    }
};

}  // namespace

std::shared_ptr<Task> MakeEnergyTask() { return std::make_shared<EnergyTask>(); }

}  // namespace autoplay
