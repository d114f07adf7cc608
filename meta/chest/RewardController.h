#pragma once
// The full-screen reward overlay every chest opens in.
//
// How a screen opens a chest (the quest and achievement boxes, the daily
// reward's chest, the shop's chests, the timed chests):
//
//   chest::ChestItems got = RewardController::OpenReward(chest::ChestKind::Silver);
//
// It shows the overlay, starts the opening and returns what was granted;
// everything is in the saved values (coins, gems, pieces) when it returns.
// The player closes the overlay (Hide) once the items are revealed. Kinds:
// Free (coins or gems), Silver (drone pieces), Golden (ship pieces), Quest
// (the quest box: a bit of everything). It counts no quest or achievement:
// callers count their own (the timed chests, the shop).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "meta/chest/ChestItem.h"
#include "meta/chest/ChestKind.h"
#include "meta/chest/OpenChest.h"

namespace eng {
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace eng

class RewardController : public eng::Behaviour<RewardController> {
public:
    // The first that wakes while this is empty.
    static inline eng::Handle<RewardController> Instance;

    eng::Handle<OpenChest> openChest;
    eng::Handle<eng::TweenPosition> tweenPosition;
    eng::Handle<eng::TweenAlpha> tweenAlpha;
    eng::Handle<eng::TweenScale> tweenScale;
    eng::Handle<eng::GameObject> rewardFx;  // the glow behind the chest
    // The overlay's content: active from Show until its out animation ends,
    // so a hidden overlay takes no taps.
    eng::Handle<eng::GameObject> panel;

    // Shows the overlay, then opens `kind` in it. Without an overlay in the
    // scene the items are rolled, granted and logged all the same.
    static chest::ChestItems OpenReward(chest::ChestKind kind);

    // Shows the overlay (every opening is preceded by it).
    void Show();
    // The overlay's in (true) and out (false) animation.
    void Active(bool active);
    // The close button: clears the opening and hides the overlay; the menu
    // music goes back to 0.5.
    void Hide();

    // The menu music is lowered while a chest opens and back after the close.
    static constexpr float kOpeningMusicVolume = 0.15f;
    static constexpr float kMenuMusicVolume = 0.5f;
    static void SetMenuMusicVolume(float volume);

    // From Show to Hide, while its content is up.
    bool IsShown() const { return shown_ && (!panel || panel->activeInHierarchy()); }

    void Awake() override;

private:
    void OutFinished();
    bool shown_ = false;
};
