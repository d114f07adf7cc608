/*
 * Taps the active skill button while the tutorial's hint for it is showing. The hint comes from
 * the tutorial and the button from the player's movement controls, and both must be there before
 * Act starts counting towards the tap.
 */
#include "autoplay/TutorialTasks.h"

#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerMovement.h"
#include "engine/core/GameObject.h"
#include "meta/tutorial/TutorialPlayOld.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class TutorialSkillTask final : public Task {
public:
    const char* Name() const override { return "tutorial skill"; }
    const char* Scene() const override { return scenes::kTutorialOld; }

    bool Act(Gestures& g) override {
        const TutorialPlayOld* t = TutorialPlayOld::Instance.Get();
        // There is one hint per side, and side() picks the one to watch.
        const eng::GameObject* hint = t ? t->tapToUseSkill[static_cast<size_t>(t->side())].Get() : nullptr;
        const PlayerMovement* move = PlayerMovement::Instance.Get();
        const MoveButton* button = move ? move->ActiveSkillButton() : nullptr;
        if (!hint || !hint->activeInHierarchy() || !button) return false;
        // A person reads the hint before tapping.
        if (++seen_ < kReadFrames) return false;
        // If the button is covered, the count stays past the limit, so the tap is tried again on
        // the next call that sees the hint.
        return Gestures::Reachable(*button->gameObject()) && g.TapWidget(*button->gameObject());
    }

private:
    static constexpr int kReadFrames = 45;
    int seen_ = 0;
};

}  // namespace

std::shared_ptr<Task> MakeTutorialSkillTask() { return std::make_shared<TutorialSkillTask>(); }

}  // namespace autoplay
