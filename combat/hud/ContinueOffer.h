#pragma once
// The continue offer's rule, without widgets: a 10 s countdown that ends in
// exactly one outcome. Paying or a finished video revives; declining, the
// countdown's end or a failed video ends the run. The first outcome stops
// the countdown and every later tap, tick or video event is ignored.
#include <cstdint>

namespace hud {

class ContinueOffer {
public:
    static constexpr float kSeconds = 10.0f;
    static constexpr float kDeclineFrom = 5.0f;  // the decline button shows from here
    static constexpr int64_t kPrice = 20;        // gems

    enum class State { Counting, WatchingVideo, Revived, Ended };
    enum class Outcome { None, Revive, EndRun };

    State state() const { return state_; }
    float timeLeft() const { return timeLeft_; }
    bool resolved() const { return state_ == State::Revived || state_ == State::Ended; }
    // Taps count only while the countdown runs.
    bool buttonsEnabled() const { return state_ == State::Counting; }
    bool declineVisible() const { return timeLeft_ <= kDeclineFrom; }

    // Scaled frame time; the run's pause does not stop it, a shown video does.
    Outcome Tick(float dt);
    // Not enough gems: nothing happens and the countdown goes on.
    Outcome Pay(int64_t gems);
    Outcome Decline();
    // Whether a video may be asked for now.
    bool CanWatch() const { return state_ == State::Counting; }
    // The bridge showed a video: the countdown stops until it reports.
    void VideoShown();
    Outcome VideoCompleted();
    Outcome VideoFailed();

private:
    Outcome Resolve(Outcome o);
    State state_ = State::Counting;
    float timeLeft_ = kSeconds;
};

}  // namespace hud
