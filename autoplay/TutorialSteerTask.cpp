/*
 * Holds one finger on the joystick while the steering hint shows: the first Act call presses on
 * the stick's background, and each later one drags the finger a little further round a circle
 * about that point.
 */
#include "autoplay/TutorialTasks.h"

#include <cmath>

#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "meta/tutorial/TutorialPlayOld.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

constexpr int kFinger = 6;          // its own: the run's steering uses 5
constexpr float kKnobPixels = 110;  // past the stick's dead zone
constexpr float kTurnPerFrame = 0.02f;

class TutorialSteerTask final : public Task {
public:
    const char* Name() const override { return "tutorial steer"; }
    const char* Scene() const override { return scenes::kTutorialOld; }
    int FramesAfter() const override { return 0; }

    bool Act(Gestures& g) override {
        const TutorialPlayOld* t = TutorialPlayOld::Instance.Get();
        const eng::GameObject* hint = t ? t->useJoystickToMove[static_cast<size_t>(t->side())].Get() : nullptr;
        PlayerMovement* move = PlayerMovement::Instance.Get();
        TestJoy* joy = move ? move->ActiveJoystick() : nullptr;
        eng::Ui* ui = eng::Ui::Current();
        // Tested on each call, so the finger lifts once the hint, the stick or the UI goes; left
        // down, it would make the next hint drag about an old press point.
        if (!hint || !hint->activeInHierarchy() || !joy || !joy->bgJoy || !ui || !TestJoy::ControlsOpen()) {
            g.Release(kFinger);
            return false;
        }
        if (!g.IsDown(kFinger)) {
            pressedAt_ = ui->WindowPointOf(*joy->bgJoy->GetComponent<eng::Widget>());
            g.Press(kFinger, pressedAt_);
            return true;
        }
        // The first drag lands about (+110, -2) pixels from the press, and a full turn takes about
        // 314 calls.
        angle_ += kTurnPerFrame;
        g.MoveTo(kFinger, pressedAt_ + eng::Vector2{std::cos(angle_), -std::sin(angle_)} * kKnobPixels);
        return true;
    }

private:
    eng::Vector2 pressedAt_;
    float angle_ = 0;
};

}  // namespace

std::shared_ptr<Task> MakeTutorialSteerTask() { return std::make_shared<TutorialSteerTask>(); }

}  // namespace autoplay
