/*
 * Gives the ship's stick one tap when the ship is not finding targets by itself and nobody is
 * touching the stick. Act gathers the ship, game, UI and joystick state anew on each call and
 * gives the frame to later tasks unless all of it allows a tap.
 */
#include "autoplay/AimTask.h"

#include "combat/GameController.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

class AimTask final : public Task {
public:
    const char* Name() const override { return "aim"; }
    explicit AimTask(const char* scene) : scene_(scene) {}
    const char* Scene() const override { return scene_; }
    bool Act(Gestures& g) override {
        // Counts calls to Act, not frames: the player asks no task while it rests. With the
        // default rest of 6, a tap is followed by 6 resting updates and 30 counted calls, so the
        // next try comes on the 37th update at the earliest.
        if (wait_ > 0) {
            --wait_;
            return false;
        }
        const PlayerController* ship = PlayerController::Instance.Get();
        const GameController* game = GameController::Instance.Get();
        const GameUIController* ui = GameUIController::Instance.Get();
        PlayerMovement* movement = PlayerMovement::Instance.Get();
        TestJoy* joy = movement ? movement->ActiveJoystick() : nullptr;
        if (!ship || ship->autoFindTarget || !game || game->isPausing || !ui || ui->runEnd().ended() || !joy ||
            joy->isTouching || !TestJoy::ControlsOpen() || !joy->bgJoy)
            return false;
        // A tap on the stick's centre: no direction, only the press and the release.
        wait_ = kFramesBetweenTries;
        return g.TapWidget(*joy->bgJoy.Get());
    }

private:
    const char* scene_;
    static constexpr int kFramesBetweenTries = 30;
    int wait_ = 0;
};

}  // namespace

std::shared_ptr<Task> MakeAimTask(const char* scene) { return std::make_shared<AimTask>(scene); }

}  // namespace autoplay
