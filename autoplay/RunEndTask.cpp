#include "autoplay/RunEndTask.h"

#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class RunEndTask final : public Task {
public:
    const char* Name() const override { return "run end"; }
    const char* Scene() const override { return scenes::kGamePlay; }
    bool Act(Gestures& g) override {
        const GameUIController* ui = GameUIController::Instance.Get();
        if (!ui || !ui->runEnd().ended()) return false;
        using Stage = runend::RunEnd::Stage;
        const Stage stage = ui->runEnd().stage();
        if (stage == Stage::Left) return true;  // on the way to the menu
        if (stage == Stage::Rating) {
            eng::Transform* later = ui->ratePanel ? ui->ratePanel->transform().Find("Frame/LaterButton") : nullptr;
            if (later && !Busy(ui->bgRateTweenScale.Get())) g.TapWidget(*later->gameObject());
            return true;
        }
        // The result panel: wait for the strip and the claim button to come in.
        const eng::ScrollView* strip = ui->uIVertical ? ui->uIVertical->scrollView() : nullptr;
        if (strip && strip->isMoving()) return true;
        eng::TweenScale* claim = ui->claimButtonTweenScale.Get();
        if (!claim || Busy(claim)) return true;
        // A boss's gift opened in the frame the run ended lies over the panel
        // (its dim takes the taps): the gift's own task takes it first.
        if (!Gestures::Reachable(*claim->gameObject())) return false;
        g.TapWidget(*claim->gameObject());
        return true;
    }

private:
    // Null counts as not busy, so a rating panel without a scale tween can still be closed.
    static bool Busy(const eng::Tweener* t) { return t && t->isPlaying(); }
};

}  // namespace

std::shared_ptr<Task> MakeRunEndTask() { return std::make_shared<RunEndTask>(); }

}  // namespace autoplay
