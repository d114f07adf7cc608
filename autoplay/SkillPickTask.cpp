#include "autoplay/SkillTasks.h"

#include "combat/GameController.h"
#include "combat/skills/SelectSkillController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

bool Moving(const eng::CenterOnChild* c) {
    const eng::ScrollView* s = c ? c->scrollView() : nullptr;
    return s && s->isMoving();
}

class SkillPickTask final : public Task {
public:
    const char* Name() const override { return "skill pick"; }
    const char* Scene() const override { return scenes::kGamePlay; }
    bool Act(Gestures& g) override {
        const GameUIController* ui = GameUIController::Instance.Get();
        const GameController* game = GameController::Instance.Get();
        // isLevelUp: the panel was opened (a new run's reels may spin before that).
        if (!ui || !game || !ui->isSelectKillPanel || !ui->isLevelUp) return false;
        const SelectSkillController* column = game->selectSkillControllers[0].Get();
        if (!column) return false;
        // Wait for the strip to bring the roulette in and the reel to land.
        if (Moving(ui->uIVertical.Get()) || Moving(column->uiCenterOnChild.Get())) return true;
        eng::GameObject* card = column->landedCard();
        if (!card) return true;
        // A panel opened over the roulette (the support package of the next
        // wave) goes first: let its task have the frame.
        if (!Gestures::Reachable(*card)) return false;
        g.TapWidget(*card);
        return true;
    }
};

}  // namespace

std::shared_ptr<Task> MakeSkillPickTask() { return std::make_shared<SkillPickTask>(); }

}  // namespace autoplay
