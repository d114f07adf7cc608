/*
 * Works the open daily panel with at most one tap a turn: the claim button comes first, then the
 * wait for a pending claim, then the close button. Act returns false while the panel is closed or
 * when neither button can be tapped, which leaves the frame to others.
 */
#include "autoplay/DailyRewardTask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "meta/daily/DayManager.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class DailyRewardTask final : public Task {
public:
    const char* Name() const override { return "daily reward"; }
    const char* Scene() const override { return scenes::kGameMenu; }
    bool Act(Gestures& g) override {
        const ButtonManager* bm = ButtonManager::Instance.Get();
        const DayManager* day = DayManager::Instance.Get();
        if (!bm || !day || !bm->daily || !bm->daily->activeInHierarchy()) return false;
        const eng::Button* claim = day->claim.Get();
        if (claim && claim->interactable() && Gestures::Reachable(*claim->gameObject()))
            return g.TapWidget(*claim->gameObject());
        // This test must stay ahead of the close step, or the panel would be closed while the
        // claim is still pending.
        if (day->claimPending()) return true;  // a doubled claim's video is on
        eng::Ui* ui = eng::Ui::Current();
        eng::GameObject* close = ui ? ui->Find("Menu/Daily/Close") : nullptr;
        if (close && Gestures::Reachable(*close)) return g.TapWidget(*close);
        return false;
    }
};

}  // namespace

std::shared_ptr<Task> MakeDailyRewardTask() { return std::make_shared<DailyRewardTask>(); }

}  // namespace autoplay
