/*
 * Answers the resume prompt with its confirm button once the prompt has come in. Act gives way
 * when no prompt is shown and holds the frame while one is.
 */
#include "autoplay/MenuTasks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "meta/menu/GameMenuController.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class ResumePromptTask final : public Task {
public:
    const char* Name() const override { return "resume prompt"; }
    const char* Scene() const override { return scenes::kGameMenu; }
    bool Act(Gestures& g) override {
        const GameMenuController* menu = GameMenuController::Instance.Get();
        if (!menu || !menu->resumePromptShown()) return false;
        eng::Ui* ui = eng::Ui::Current();
        eng::GameObject* confirm = ui ? ui->Find("Menu/ResumePrompt/Confirm") : nullptr;
        // Wait for the prompt to come in before answering.
        if (confirm && Gestures::Reachable(*confirm) && !menu->bgAlertTweenAlpha->isPlaying()) g.TapWidget(*confirm);
        // Also returned when nothing was tapped: the prompt is still up, so the next turn tries
        // again instead of giving the frame away.
        return true;
    }
};

}  // namespace

std::shared_ptr<Task> MakeResumePromptTask() { return std::make_shared<ResumePromptTask>(); }

}  // namespace autoplay
