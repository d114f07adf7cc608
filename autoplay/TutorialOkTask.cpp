/*
 * Taps the tutorial's OK button after it has been showing for a while. Act counts the calls that
 * find the button active and returns false until the count is reached, leaving those frames to
 * other tasks.
 */
#include "autoplay/TutorialTasks.h"

#include "engine/core/GameObject.h"
#include "meta/tutorial/TutorialPlayOld.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class TutorialOkTask final : public Task {
public:
    const char* Name() const override { return "tutorial ok"; }
    const char* Scene() const override { return scenes::kTutorialOld; }

    bool Act(Gestures& g) override {
        const TutorialPlayOld* t = TutorialPlayOld::Instance.Get();
        const eng::GameObject* ok = t ? t->okButton.Get() : nullptr;
        if (!ok || !ok->activeInHierarchy()) {
            // Each new showing of the button starts its count from zero.
            seen_ = 0;
            return false;
        }
        // A person reads the panel before tapping.
        if (++seen_ < kReadFrames) return false;
        return Gestures::Reachable(*ok) && g.TapWidget(*ok);
    }

private:
    // The first 89 calls only count; the tap is tried from the 90th on.
    static constexpr int kReadFrames = 90;
    int seen_ = 0;
};

}  // namespace

std::shared_ptr<Task> MakeTutorialOkTask() { return std::make_shared<TutorialOkTask>(); }

}  // namespace autoplay
