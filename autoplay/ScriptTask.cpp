// The scripted player: one step of a tap script at a time, in whatever scene
// is active. A step whose widget does not become reachable in time is given up
// with a warning, and the script goes on.
#include <string>
#include <vector>

#include "autoplay/TapScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"

namespace autoplay {
namespace {

// Moves made after the press: dragFrame_ runs from 1 to 12, so the finger goes 1/12 of the way
// first and reaches the end point on the twelfth call, which also releases it.
constexpr int kDragFrames = 12;
constexpr int kDragFinger = 1;

// Plays the steps through a small state machine: next_ picks the step, started_ tells whether its
// clock is running, and a dragFrame_ above 0 means a drag is in progress. Act returns true for as
// long as steps remain, so waiting for a widget also holds the frame.
class ScriptTask final : public Task {
public:
    explicit ScriptTask(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}
    const char* Name() const override { return "script"; }
    const char* Scene() const override { return nullptr; }
    int FramesAfter() const override { return rest_; }

    bool Act(Gestures& g) override {
        if (next_ >= steps_.size()) return false;
        const double now = eng::World::Current()->unscaledTime();
        // The clock starts at the first call for a step, so time spent on earlier steps does not
        // count against its wait or its timeout.
        if (!started_) {
            started_ = true;
            stepStart_ = now;
            dragFrame_ = 0;
        }
        // Set before the switch because Done may replace it with -1 further down.
        rest_ = 0;  // check again next frame
        const ScriptStep& step = steps_[next_];
        switch (step.kind) {
            case ScriptStep::Kind::Wait:
                if (now - stepStart_ >= step.seconds) Done();
                return true;
            case ScriptStep::Kind::Key:
                g.PressBack();
                eng::Log::Debug("autoplay: key escape");
                Done(-1);
                return true;
            case ScriptStep::Kind::Tap:
            case ScriptStep::Kind::Drag: break;
        }
        // A drag under way skips the widget lookup, so it runs on to its release even if the
        // widget gets covered or goes away.
        if (dragFrame_ > 0) return Drag(g, step);
        eng::Ui* ui = eng::Ui::Current();
        eng::GameObject* widget = ui ? ui->Find(step.path) : nullptr;
        if (!widget || !Gestures::Reachable(*widget)) {
            if (now - stepStart_ >= kScriptStuckSeconds) {
                eng::Log::Warning("autoplay: stuck at " + step.path);
                Done();
            }
            return true;
        }
        if (step.kind == ScriptStep::Kind::Tap) {
            g.TapWidget(*widget);
            Done(-1);
            return true;
        }
        from_ = ui->WindowPointOf(*widget);
        const eng::Vector2 canvas = ui->WindowToCanvas(from_);
        // DY counts downwards in the script but canvas y grows upwards, hence the minus: from
        // canvas y 300, a DY of 100 ends at 200.
        to_ = ui->CanvasToWindow({canvas.x + step.dx, canvas.y - step.dy});
        eng::Log::Debug("autoplay: drag " + step.path);
        g.Press(kDragFinger, from_);
        dragFrame_ = 1;
        return true;
    }

private:
    bool Drag(Gestures& g, const ScriptStep&) {
        const float f = static_cast<float>(dragFrame_) / kDragFrames;
        g.MoveTo(kDragFinger, from_ + (to_ - from_) * f);
        // Compares before it increments: at 11 another move follows, at 12 the drag ends.
        if (dragFrame_++ < kDragFrames) return true;
        g.Release(kDragFinger);
        Done(-1);
        return true;
    }
    // The next step starts on the frame after; rest -1 takes the menu pace.
    void Done(int rest = 0) {
        ++next_;
        started_ = false;
        rest_ = rest;
        // Logged once, since Act returns early when next_ has reached the end.
        if (next_ == steps_.size()) eng::Log::Debug("autoplay: script done");
    }

    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    bool started_ = false;
    double stepStart_ = 0;
    int dragFrame_ = 0;
    eng::Vector2 from_, to_;
    int rest_ = 0;
};

}  // namespace

std::shared_ptr<Task> MakeScriptTask(std::vector<ScriptStep> steps) {
    return std::make_shared<ScriptTask>(std::move(steps));
}

}  // namespace autoplay
