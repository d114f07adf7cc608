/*
 * Presses the placeholder button in the tutorial scene whenever it can be found and reached. It
 * keeps no state between calls: without a UI, a button or a clear way to it, Act returns false and
 * the next call looks again.
 */
#include "autoplay/TutorialTasks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class TutorialPlaceholderTask final : public Task {
public:
    const char* Name() const override { return "tutorial placeholder"; }
    const char* Scene() const override { return scenes::kTutorialOld; }
    bool Act(Gestures& g) override {
        eng::Ui* ui = eng::Ui::Current();
        eng::GameObject* next = ui ? ui->Find(scenes::kPlaceholderButton) : nullptr;
        // Covered while the fader runs, so one press is made.
        return next && Gestures::Reachable(*next) && g.TapWidget(*next);
    }
};

}  // namespace

std::shared_ptr<Task> MakeTutorialPlaceholderTask() { return std::make_shared<TutorialPlaceholderTask>(); }

}  // namespace autoplay
