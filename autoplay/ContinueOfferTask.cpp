/*
 * Answers the offer on the die panel over several turns: the first turn that finds its buttons
 * enabled taps the watch button, and a later turn that finds them enabled again taps the decline
 * button. Act returns false when there is no panel or counter or the offer is resolved, and
 * otherwise holds the frame, tap or no tap.
 */
#include "autoplay/SkillTasks.h"

#include "combat/hud/DieCounter.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class ContinueOfferTask final : public Task {
public:
    const char* Name() const override { return "continue offer"; }
    const char* Scene() const override { return scenes::kGamePlay; }
    bool Act(Gestures& g) override {
        const GameUIController* ui = GameUIController::Instance.Get();
        eng::GameObject* panel = ui ? ui->diePanel.Get() : nullptr;
        DieCounter* die = panel ? panel->GetComponent<DieCounter>() : nullptr;
        if (!die || die->offer().resolved()) return false;
        if (!die->offer().buttonsEnabled()) return true;  // a video is showing
        // asked_ remembers which counter was asked, not just that one was, so a different
        // DieCounter gets its own try. It is set even when watchButton is null, so the next turn
        // moves on to declining.
        if (asked_ != die) {
            asked_ = die;
            if (die->watchButton) g.TapWidget(*die->watchButton->gameObject());
            return true;
        }
        // No video came: decline once the button is there.
        if (die->noThanksButton && die->noTksButton && die->noTksButton->activeInHierarchy())
            g.TapWidget(*die->noThanksButton->gameObject());
        return true;
    }

private:
    eng::Handle<DieCounter> asked_;
};

}  // namespace

std::shared_ptr<Task> MakeContinueOfferTask() { return std::make_shared<ContinueOfferTask>(); }

}  // namespace autoplay
