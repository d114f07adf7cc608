/*
 * Works out the stage of the table step afresh on each Act call from what is showing: the table
 * hint, then the guided slots, then continue. Progress is read from the tutorial itself; only the
 * wait on the first hint is counted here.
 */
#include "autoplay/TutorialTasks.h"

#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "meta/tutorial/TutorialPlayOld.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

bool Showing(const eng::Handle<eng::GameObject>& h) { return h && h->activeInHierarchy(); }

// False when the button is missing, disabled or out of reach, so a later call can try again.
bool TapButton(Gestures& g, const eng::Button* b) {
    return b && b->interactable() && Gestures::Reachable(*b->gameObject()) && g.TapWidget(*b->gameObject());
}

class TutorialTableTask final : public Task {
public:
    const char* Name() const override { return "tutorial table"; }
    const char* Scene() const override { return scenes::kTutorialOld; }

    bool Act(Gestures& g) override {
        const TutorialPlayOld* t = TutorialPlayOld::Instance.Get();
        const GameUIController* ui = GameUIController::Instance.Get();
        if (!t || !ui) return false;
        if (Showing(t->tapToPulseTable)) {
            // A person reads the hint before tapping.
            return ++seen_ >= kReadFrames && TapButton(g, t->pulseTableButton.Get());
        }
        if (!ui->pulseTableBg || !ui->pulseTableBg->activeInHierarchy()) return false;
        // Taps land where the player sees the widgets: wait for the slide-in.
        for (auto& tw : ui->pulseTableTweenPosition)
            if (tw && tw->isPlaying()) return true;
        if (!t->guidedDone()) {
            // The slot under the hand that shows.
            const auto i = static_cast<size_t>(t->tapCount);
            // One index picks both the hand and its button, so both sizes are checked: at tapCount
            // 3, handTuts[3] must show before dotButtonsForTut[3] is tapped.
            if (i < t->handTuts.size() && Showing(t->handTuts[i]) && i < t->dotButtonsForTut.size())
                return TapButton(g, t->dotButtonsForTut[i].Get());
            return false;
        }
        if (Showing(t->handTapToContinue)) return TapButton(g, t->continueButton.Get());
        return false;
    }

private:
    // The first 44 calls that see the hint only wait; the count is not reset, so a failed tap is
    // retried without a new wait.
    static constexpr int kReadFrames = 45;
    int seen_ = 0;
};

}  // namespace

std::shared_ptr<Task> MakeTutorialTableTask() { return std::make_shared<TutorialTableTask>(); }

}  // namespace autoplay
