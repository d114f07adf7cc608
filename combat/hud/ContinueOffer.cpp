/*
 * Keeps the state of the continue offer. Every outcome goes through Resolve, which stores the
 * final state and passes the outcome to the caller; after that the guards answer None.
 */
#include "combat/hud/ContinueOffer.h"

namespace hud {

ContinueOffer::Outcome ContinueOffer::Resolve(Outcome o) {
    state_ = o == Outcome::Revive ? State::Revived : State::Ended;
    return o;
}

ContinueOffer::Outcome ContinueOffer::Tick(float dt) {
    if (state_ != State::Counting) return Outcome::None;
    timeLeft_ -= dt;
    if (timeLeft_ > 0) return Outcome::None;
    timeLeft_ = 0;
    return Resolve(Outcome::EndRun);
}

ContinueOffer::Outcome ContinueOffer::Pay(int64_t gems) {
    // The gems are only compared with the price, 20 being enough; taking them is left to the
    // caller.
    if (state_ != State::Counting || gems < kPrice) return Outcome::None;
    return Resolve(Outcome::Revive);
}

ContinueOffer::Outcome ContinueOffer::Decline() {
    if (state_ != State::Counting) return Outcome::None;
    return Resolve(Outcome::EndRun);
}

void ContinueOffer::VideoShown() {
    if (state_ == State::Counting) state_ = State::WatchingVideo;
}

ContinueOffer::Outcome ContinueOffer::VideoCompleted() {
    // Tests for a final state rather than for Counting, since a shown video has already moved the
    // offer to WatchingVideo.
    if (resolved()) return Outcome::None;
    return Resolve(Outcome::Revive);
}

ContinueOffer::Outcome ContinueOffer::VideoFailed() {
    if (resolved()) return Outcome::None;
    return Resolve(Outcome::EndRun);
}

}  // namespace hud
